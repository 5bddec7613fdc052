#pragma once

#include "data/database/data_service.h"

/// The open catalogue and player databases. They close when the game quits.
class DatabaseManager {
 public:
  /// Opens both files on the first call; "DomainId" must be drawn by then. Throws, with a line fit for the player,
  /// when one of them is unusable, so the launch should make that call outside any handler.
  static DatabaseManager& sharedManager();
  /// The same; the flag decides whether the first call replaces the catalogue, in place of CanReplaceDBFile.
  static DatabaseManager& sharedManager(bool replaceDBFile);

  /// Whether the application is newer than the installed catalogue. It stays so until a copy has succeeded.
  static bool CanReplaceDBFile();
  /// The version of the installed catalogue, "0" before the first.
  static std::string InstalledVersion();

  explicit DatabaseManager(bool replaceDBFile);

  /// The catalogue of this install's domain, which is only read.
  DataService dataServiceLocal;
  /// The player's file.
  DataService dataService;

  /// Replaces the last good copy of the player's file, after a quick check. Throws when it is damaged or cannot be
  /// copied.
  void KeepGoodCopy();

  /// Logs a line, and adds it to DebugText for whoever wants to show it.
  void ToConsole(std::string_view msg);
  std::string DebugText;

  SQLite::Database& databaseBinary() { return dataServiceLocal.Connection(); }
  SQLite::Database& databaseDocument() { return dataService.Connection(); }
};
