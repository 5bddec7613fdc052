#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/files.h"

namespace platform {

/// The save files found damaged and put back from their last good copies. What is under way and what the player has
/// yet to be told is kept in a small file of the data folder, so that a kill at any moment of a restoration leaves a
/// file in place, the next launch finishes what was begun, and the player is told once all the same.
class Restorations {
 public:
  struct Restoration {
    std::filesystem::path file;
    /// Of the good copy, in Unix seconds.
    double moment = 0;
  };

  /// Reads what the folder's record holds.
  explicit Restorations(std::filesystem::path folder);

  /// Whether a restoration of the file was begun and not finished. Whatever the file holds, it must be done again.
  bool IsUnfinished(const std::filesystem::path& file) const;
  /// Keeps the damaged file aside under a free name and puts the copy in its place: the damaged one stays in place
  /// until the copy replaces it whole. The `companions`, files named after it with these endings that belong to it
  /// (a database's log), go aside with it and are removed before the copy comes. Throws when a step fails.
  void Restore(const std::filesystem::path& file, const GoodCopy& copy, std::span<const char* const> companions = {});
  /// The file now holds its copy and has passed its checks: logs it, and keeps it for whoever tells the player.
  void Finish(const std::filesystem::path& file);
  /// The copy proved damaged too, so the file started afresh, and there is nothing to tell.
  void Abandon(const std::filesystem::path& file);
  /// The restorations finished since the player was last told, which are then forgotten.
  std::vector<Restoration> Take();

 private:
  struct Entry {
    double moment = 0;
    /// Where the damaged file is kept, within the folder.
    std::string aside;
    bool isFinished = false;
  };

  void Store() const;

  std::filesystem::path folder;
  std::filesystem::path record;
  /// By file name.
  std::map<std::string, Entry, std::less<>> entries;
};

}  // namespace platform
