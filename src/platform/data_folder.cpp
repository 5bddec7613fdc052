/*
 * Picks the folder for the game's data, and holds a lock on a file in it for as long as a
 * DataFolderLock lives.
 */
#include "platform/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

namespace platform {

std::filesystem::path DefaultDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && dataHome[0] == '/') return std::filesystem::path(dataHome) / "tidecrown";

  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local/share/tidecrown";
}

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // `O_CLOEXEC` keeps programs started by the game from inheriting the descriptor, and with it the
  // lock.
  if (!error) descriptor = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor < 0) {
    throw std::runtime_error(fmt::format("cannot use the data folder {}: {}", folder.string(),
                                         error ? error.message() : std::strerror(errno)));
  }

  // `LOCK_NB` fails at once instead of waiting for the other copy. The system drops the lock when
  // its process ends, so a crash leaves the file but not the lock.
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    // The destructor doesn't run when the constructor throws.
    close(descriptor);
    throw std::runtime_error(fmt::format("another copy of the game is using the data folder {}", folder.string()));
  }
}

DataFolderLock::~DataFolderLock() { close(descriptor); }

}  // namespace platform
