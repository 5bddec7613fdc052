#pragma once

#include <filesystem>

namespace platform {

/// tidecrown/ in the XDG data home.
std::filesystem::path DefaultDataFolder();

/// Makes the folder and keeps other copies of the game out of it.
class DataFolderLock {
 public:
  /// Throws, with a line fit for the player, when the folder is unusable or in use.
  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;

 private:
  int descriptor = -1;
};

}  // namespace platform
