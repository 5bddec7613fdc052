#pragma once

#include <condition_variable>
#include <exception>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace platform {

/// Replaces files on a thread of its own, so that flushing them costs the caller nothing. Of the changes of one file
/// that wait, only the newest is written, and each file is replaced whole as `ReplaceFile` does.
class FileWriter {
 public:
  FileWriter() = default;
  /// Waits until everything is written.
  ~FileWriter();
  FileWriter(const FileWriter&) = delete;

  void Replace(const std::filesystem::path& file, std::string bytes);
  /// What the file will hold once written, while it waits or is being written; none otherwise.
  std::optional<std::string> Waiting(const std::filesystem::path& file) const;
  /// Waits until everything is written, then throws the first failure since the last check.
  void Finish();
  /// Throws the first failure since the last check, without waiting.
  void ThrowFailure();

 private:
  struct Change {
    std::string bytes;
    /// Counts the changes of the file, so that a newer one is not taken for written.
    uint64_t number = 0;
  };

  void Work();

  mutable std::mutex mutex;
  std::condition_variable changed;
  std::condition_variable written;
  std::map<std::filesystem::path, Change> waiting;
  uint64_t changes = 0;
  std::exception_ptr failure;
  bool isEnding = false;
  /// Started by the first change.
  std::thread worker;
};

}  // namespace platform
