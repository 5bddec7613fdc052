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
  /// "fsync", "rename", "write", "link" or "unlink".
  std::string name;
  /// The name of the file written or flushed, or of the file that a rename replaces.
  std::string file;
};
/// The same, with writes, and with the file of each.
std::vector<FileCall> FileCallsOf(const std::function<void()>& work);

/// Runs `work` in a traced child as that does, and kills the child as it makes its `call`-th call that flushes a file
/// or changes which files stand (a rename, link or unlink), counting from 1. Answers false when the work ended first.
bool KilledAtCall(const std::function<void()>& work, int call);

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
