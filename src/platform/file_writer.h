#pragma once

#include <condition_variable>
#include <exception>
#include <filesystem>
#include <functional>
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
  /// What the files follow, made to last: it runs on the writer's thread before each file is replaced, and in
  /// `Finish`. The files can then never be newer on disk than it. Throws when it fails; the file then waits no longer.
  void SetBarrier(std::function<void()> makeLasting);
  /// While held, which nests, nothing is replaced: the files then follow a change that is not yet complete.
  void Hold();
  void Release();
  /// What the file will hold once written, while it waits or is being written; none otherwise.
  std::optional<std::string> Waiting(const std::filesystem::path& file) const;
  /// Waits until everything is written and the barrier has run, then throws the first failure since the last check.
  /// A hold does not keep it waiting.
  void Finish();
  /// Throws the first failure since the last check, without waiting.
  void ThrowFailure();

 private:
  struct Change {
    std::string bytes;
    /// Counts the changes of the file, so that a newer one is not taken for written.
    uint64_t number = 0;
  };

  void StartWorker();
  bool CanWrite() const;
  void Work();

  mutable std::mutex mutex;
  std::condition_variable changed;
  std::condition_variable written;
  std::map<std::filesystem::path, Change> waiting;
  uint64_t changes = 0;
  std::exception_ptr failure;
  bool isEnding = false;
  std::function<void()> barrier;
  int holds = 0;
  /// Callers of `Finish` that wait, for whom a hold does not count.
  int finishing = 0;
  /// `Finish` asks for the barrier once more, after the last write.
  bool wantsBarrier = false;
  /// Started by the first change.
  std::thread worker;
};

}  // namespace platform
