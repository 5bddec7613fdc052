#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

/// Runs `work` in a child process that is traced as a debugger traces it, threads included, and answers the names of
/// the system calls that change how lasting files are: "fsync", "rename" and the like, in the order they were made.
/// Empty, with a failure, when the child cannot be traced.
std::vector<std::string> FileSystemCallsOf(const std::function<void()>& work);

struct FileCall {
  /// "fsync", "rename" or "write".
  std::string name;
  /// The name of the file written or flushed, or of the file that a rename replaces.
  std::string file;
};
/// The same, with writes, and with the file of each.
std::vector<FileCall> FileCallsOf(const std::function<void()>& work);

/// Whether every rename of the calls has a flush since the one before, and a flush right after it.
bool FlushesAroundEveryRename(const std::vector<std::string>& calls);

/// While this lives, replacing the file fails: a folder stands where its new copy would be written. Make it while no
/// write of the file waits.
class RefusedWrite {
 public:
  explicit RefusedWrite(std::filesystem::path file);
  ~RefusedWrite();
  RefusedWrite(const RefusedWrite&) = delete;

 private:
  std::filesystem::path blocker;
};
