#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

/// One database file in the data folder, copied from the package when it is missing, and its connection.
class DataService {
 public:
  enum class Role {
    Catalogue,  ///< holds nothing of the player's, so a damaged one is copied again
    Player,     ///< never replaced
  };

  /// Throws, with a line that names the file, when it cannot be used; the file is then left as it was. A damaged player
  /// file, or one that lacks what the game reads of it, is kept aside and replaced by its last good copy, or else by
  /// the packaged one.
  DataService(std::string_view DatabaseName, Role role, bool replaceDBFile);
  ~DataService();

  const std::filesystem::path filepath;

  SQLite::Database& Connection() { return *connection; }
  /// The statement for that text, compiled once.
  SQLite::Statement& Prepare(const std::string& sql);
  /// Whether the file was taken from the package in this run.
  bool IsFreshCopy() const { return isFreshCopy; }
  /// Checks the player's file quickly and, when it is whole, replaces its last good copy with it, dated at `moment`.
  /// Throws when it is not, or when the copy cannot be written; no part of a copy is then left.
  void KeepGoodCopy(double moment);

 private:
  void OpenCatalogue(bool replaceDBFile);
  void OpenPlayerFile();
  void CopyFromPackage();
  void RestorePlayerFile();
  void Open(Role role);
  /// Where the packaged copy of the file lies.
  std::filesystem::path PackagedCopy() const;

  bool isFreshCopy = false;
  std::unique_ptr<SQLite::Database> connection;
  std::unordered_map<std::string, std::unique_ptr<SQLite::Statement>> statements;
};
