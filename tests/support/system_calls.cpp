#include "support/system_calls.h"

#include <gtest/gtest.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <map>
#include <set>

namespace {

const std::map<long, std::string> kNames{
    {SYS_fsync, "fsync"},     {SYS_fdatasync, "fsync"},  {SYS_sync_file_range, "fsync"}, {SYS_rename, "rename"},
    {SYS_renameat, "rename"}, {SYS_renameat2, "rename"}, {SYS_syncfs, "fsync"},
};

/// Those that change which files stand, besides renames.
const std::map<long, std::string> kChanges{
    {SYS_link, "link"}, {SYS_linkat, "link"}, {SYS_unlink, "unlink"}, {SYS_unlinkat, "unlink"}};

long CallNumber(pid_t thread) {
  user_regs_struct registers{};
  ptrace(PTRACE_GETREGS, thread, nullptr, &registers);
  return static_cast<long>(registers.orig_rax);
}

/// Runs `work` in a traced child and shows `seen` the name of each call of kNames as it is made, and of those that
/// change which files stand. When `seen` answers true the child is killed there. Answers whether it was.
bool Trace(const std::function<void()>& work, const std::function<bool(const std::string&)>& seen) {
  const pid_t child = fork();
  if (child == 0) {
    ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    raise(SIGSTOP);
    work();
    _exit(0);
  }

  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFSTOPPED(status) ||
      ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_TRACECLONE | PTRACE_O_EXITKILL) != 0) {
    ADD_FAILURE() << "the child cannot be traced";
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return false;
  }

  bool isKilled = false;
  std::set<pid_t> inCall, started{child};
  ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
  for (pid_t thread; (thread = waitpid(-1, &status, __WALL)) > 0;) {
    if (WIFEXITED(status) || WIFSIGNALED(status)) {
      if (thread == child) break;
      continue;
    }
    int passOn = 0;
    const int signal = WSTOPSIG(status);
    if (signal == (SIGTRAP | 0x80)) {
      if (inCall.erase(thread) == 0) {
        inCall.insert(thread);
        const long number = CallNumber(thread);
        const auto name = kNames.find(number);
        const auto change = kChanges.find(number);
        const std::string called = name != kNames.end() ? name->second : change != kChanges.end() ? change->second : "";
        if (!called.empty() && !isKilled && seen(called)) {
          kill(child, SIGKILL);
          isKilled = true;
        }
      }
    } else if (signal == SIGSTOP && started.insert(thread).second) {
      // A new thread's first stop.
    } else if (signal != SIGTRAP) {
      passOn = signal;
    }
    ptrace(PTRACE_SYSCALL, thread, nullptr, passOn);
  }
  if (!isKilled) {
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the traced work failed";
  }
  return isKilled;
}

}  // namespace

std::vector<std::string> FileSystemCallsOf(const std::function<void()>& work) {
  std::vector<std::string> calls;
  Trace(work, [&](const std::string& name) {
    if (name != "link" && name != "unlink") calls.push_back(name);
    return false;
  });
  return calls;
}

bool KilledAtCall(const std::function<void()>& work, int call) {
  int made = 0;
  return Trace(work, [&](const std::string&) { return ++made == call; });
}

bool FlushesAroundEveryRename(const std::vector<std::string>& calls) {
  bool hasFlushed = false;
  for (size_t i = 0; i < calls.size(); ++i) {
    if (calls[i] != "rename") {
      hasFlushed = true;
      continue;
    }
    // The flush of the folder after this rename does not count for the next.
    if (!hasFlushed || i + 1 == calls.size() || calls[++i] != "fsync") return false;
    hasFlushed = false;
  }
  return true;
}

RefusedWrite::RefusedWrite(std::filesystem::path file) : blocker(file.string() + ".new") {
  std::filesystem::create_directory(blocker);
}

RefusedWrite::~RefusedWrite() { std::filesystem::remove(blocker); }
