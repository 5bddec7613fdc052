/*
 * Runs a piece of work in a forked child under ptrace and turns the system calls it makes into
 * short names, so that a test can check the order of writes, flushes and renames, or cut the work
 * off at a chosen call. The public functions differ in the callback they hand to `Trace`, which
 * steps each thread from stop to stop and has `CallOf` decode its registers, named as on x86-64.
 * The work changes only the child's copy of memory, so the caller sees nothing of it but the
 * files.
 */
#include "support/system_calls.h"

#include <gtest/gtest.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <csignal>
#include <fstream>
#include <map>
#include <optional>
#include <set>

namespace {

const std::map<long, std::string> kNames{
    {SYS_fsync, "fsync"},     {SYS_fdatasync, "fsync"},  {SYS_sync_file_range, "fsync"}, {SYS_rename, "rename"},
    {SYS_renameat, "rename"}, {SYS_renameat2, "rename"}, {SYS_syncfs, "fsync"},
};

const std::map<long, std::string> kWrites{
    {SYS_write, "write"}, {SYS_pwrite64, "write"}, {SYS_writev, "write"}, {SYS_pwritev, "write"}};

/// Those that change which files stand, besides renames.
const std::map<long, std::string> kChanges{
    {SYS_link, "link"}, {SYS_linkat, "link"}, {SYS_unlink, "unlink"}, {SYS_unlinkat, "unlink"}};

bool ChangesWhichFilesStand(const FileCall& call) { return call.name == "link" || call.name == "unlink"; }

user_regs_struct Registers(pid_t thread) {
  user_regs_struct registers{};
  ptrace(PTRACE_GETREGS, thread, nullptr, &registers);
  return registers;
}

std::string FileOfDescriptor(pid_t thread, unsigned long long descriptor) {
  std::error_code error;
  return std::filesystem::read_symlink(fmt::format("/proc/{}/fd/{}", thread, descriptor), error).filename().string();
}

std::string TextAt(pid_t thread, unsigned long long address) {
  std::string text(4096, '\0');
  std::ifstream memory(fmt::format("/proc/{}/mem", thread), std::ios::binary);
  memory.seekg(static_cast<std::streamoff>(address));
  memory.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A read that comes back short leaves zeros in the rest of the buffer, which still end the text.
  // Without a zero in all 4096 bytes the name comes out empty.
  text.resize(text.find('\0') == std::string::npos ? 0 : text.find('\0'));
  return std::filesystem::path(text).filename().string();
}

std::optional<FileCall> CallOf(pid_t thread, bool withWrites) {
  const user_regs_struct registers = Registers(thread);
  // At the entry of a call rax is already overwritten, so the number is taken from orig_rax.
  const auto number = static_cast<long>(registers.orig_rax);
  if (const auto write = kWrites.find(number); withWrites && write != kWrites.end()) {
    return FileCall{write->second, FileOfDescriptor(thread, registers.rdi)};
  }
  if (const auto change = kChanges.find(number); change != kChanges.end()) return FileCall{change->second, ""};
  const auto name = kNames.find(number);
  if (name == kNames.end()) return {};
  if (!withWrites) return FileCall{name->second, ""};
  if (number == SYS_rename) return FileCall{name->second, TextAt(thread, registers.rsi)};
  // These take a folder before each path, which puts the new path fourth, in r10; plain rename has
  // it second, in rsi.
  if (number == SYS_renameat || number == SYS_renameat2) return FileCall{name->second, TextAt(thread, registers.r10)};
  return FileCall{name->second, FileOfDescriptor(thread, registers.rdi)};
}

/// Runs `work` in a traced child and shows `seen` each call that flushes, renames, links or unlinks a file as it is
/// made, and each write when `withWrites`, then with the file of each. When `seen` answers true the child is killed
/// there. Answers whether it was.
bool Trace(const std::function<void()>& work, bool withWrites, const std::function<bool(const FileCall&)>& seen) {
  const pid_t child = fork();
  if (child == 0) {
    ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    // Holds the child until the parent has set its options, so that no call of the work goes by
    // unseen.
    raise(SIGSTOP);
    work();
    // Leaves without the exit handlers and static destructors that the child inherited from the
    // test program.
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
  // `inCall` holds the threads between the entry and the return of a call, `started` those whose
  // first stop has been seen.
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
      // A thread stops twice for each call. When there is nothing to erase this is the entry, and
      // the call is looked at; the second stop only clears the mark.
      if (inCall.erase(thread) == 0) {
        inCall.insert(thread);
        const std::optional<FileCall> call = CallOf(thread, withWrites);
        if (call && !isKilled && seen(*call)) {
          kill(child, SIGKILL);
          isKilled = true;
        }
      }
    } else if (signal == SIGSTOP && started.insert(thread).second) {
      // A new thread's first stop.
    } else if (signal != SIGTRAP) {
      // The work's own signals are handed back to it on resuming. Plain SIGTRAP stops, such as the
      // one that announces a clone, are swallowed.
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
  std::vector<std::string> names;
  Trace(work, false, [&](const FileCall& call) {
    if (!ChangesWhichFilesStand(call)) names.push_back(call.name);
    return false;
  });
  return names;
}

std::vector<FileCall> FileCallsOf(const std::function<void()>& work) {
  std::vector<FileCall> calls;
  Trace(work, true, [&](const FileCall& call) {
    if (!ChangesWhichFilesStand(call)) calls.push_back(call);
    return false;
  });
  return calls;
}

bool KilledAtCall(const std::function<void()>& work, int call) {
  int made = 0;
  return Trace(work, false, [&](const FileCall&) { return ++made == call; });
}

bool FlushesAroundEveryRename(const std::vector<std::string>& calls) {
  bool hasFlushed = false;
  // Fsync, rename, fsync, fsync, rename, fsync passes; with a single fsync between the renames it
  // fails, as that one belongs to the first. A list without renames passes.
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

// For "a.json" the folder is "a.json.new", and a folder cannot be opened as a file to write.
RefusedWrite::RefusedWrite(std::filesystem::path file) : blocker(file.string() + ".new") {
  std::filesystem::create_directory(blocker);
}

RefusedWrite::~RefusedWrite() { std::filesystem::remove(blocker); }
