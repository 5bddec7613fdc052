/*
 * Reads files whole, and replaces them by writing a new file beside the old one, flushing it and
 * renaming it over the old. The helpers at the top answer errno values or throw through `Fail`,
 * and the public functions build on them. Damaged files are moved to a free name, and good copies
 * lie beside their file with their date held as the modification time.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <system_error>

#include "platform/log.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

[[noreturn]] void Fail(int reason, const fs::path& file) {
  throw std::system_error(reason, std::generic_category(), "cannot write " + file.string());
}

/// Answers errno, or 0.
int Flush(const fs::path& path, int flags) {
  const int descriptor = open(path.c_str(), flags | O_CLOEXEC);
  if (descriptor < 0) return errno;
  // Taken before `close`, which may change errno.
  const int reason = fsync(descriptor) == 0 ? 0 : errno;
  close(descriptor);
  return reason;
}

/// A new file of its own at `beside`: never one that was there, nor one that a link there points to. What a kill left
/// behind, or what someone planted there, is unlinked first, and whatever it points to is left untouched.
int CreateBeside(const fs::path& beside) {
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int descriptor = open(beside.c_str(), kFlags, 0644);
  // O_EXCL makes `open` fail on whatever already has the name, a link included. The second try is
  // the last: if the name is taken again meanwhile, the caller gets -1 and EEXIST.
  if (descriptor < 0 && errno == EEXIST && unlink(beside.c_str()) == 0) descriptor = open(beside.c_str(), kFlags, 0644);
  return descriptor;
}

/// The rename itself is only lasting once the folder is.
void RenameAndFlushFolder(const fs::path& beside, const fs::path& file) {
  if (std::rename(beside.c_str(), file.c_str()) != 0) {
    // Kept first, as `unlink` may overwrite errno.
    const int reason = errno;
    unlink(beside.c_str());
    Fail(reason, file);
  }
  // A bare name such as "a.json" has an empty parent path, which cannot be opened; its folder is
  // the current one.
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  if (const int folderReason = Flush(folder, O_RDONLY | O_DIRECTORY)) Fail(folderReason, file);
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file, size_t mostBytes) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  // The size is checked before the string is made, so a huge file costs no memory.
  if (error || size > mostBytes) return {};

  std::string bytes(size, '\0');
  // Reading fewer than `size` bytes counts as a failure, so a file that shrank meanwhile gives
  // none rather than a tail of zeros.
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), size)) return {};
  return bytes;
}

std::optional<std::string> ReadExistingFile(const fs::path& file) {
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0 && errno == ENOENT) return {};
  std::string bytes;
  int reason = descriptor < 0 ? errno : 0;
  // Does not run at all when `open` failed. A read of 0 bytes is the end of the file, and one that
  // a signal interrupted is simply tried again.
  for (char block[1 << 16]; reason == 0;) {
    const ssize_t got = read(descriptor, block, sizeof block);
    if (got == 0) break;
    if (got > 0) bytes.append(block, got);
    if (got < 0 && errno != EINTR) reason = errno;
  }
  if (descriptor >= 0) close(descriptor);
  if (reason != 0) throw std::system_error(reason, std::generic_category(), "Cannot read " + file.string());
  return bytes;
}

void ReplaceFile(const fs::path& file, std::string_view bytes) {
  const fs::path beside = file.string() + ".new";
  const int descriptor = CreateBeside(beside);
  if (descriptor < 0) Fail(errno, file);
  int reason = 0;
  while (reason == 0 && !bytes.empty()) {
    // `write` may take only a part: if it takes 4 of 10 bytes, the next round offers the other 6.
    // After an interruption it answers -1, nothing is removed and the same bytes are offered
    // again. An answer of 0 becomes EIO, as the loop would otherwise never end.
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) reason = errno;
    if (written == 0) reason = EIO;
    bytes.remove_prefix(std::max<ssize_t>(written, 0));
  }
  // Without the flush a power cut can leave the renamed file empty.
  if (reason == 0 && fsync(descriptor) != 0) reason = errno;
  // Closing can be the first to report a failed write. An earlier reason is kept, and the
  // descriptor is closed in either case.
  if (close(descriptor) != 0 && reason == 0) reason = errno;
  if (reason != 0) {
    unlink(beside.c_str());
    Fail(reason, file);
  }
  RenameAndFlushFolder(beside, file);
}

void CreateEmpty(const fs::path& file) {
  const int descriptor = CreateBeside(file);
  if (descriptor < 0) Fail(errno, file);
  close(descriptor);
}

void FlushAndRename(const fs::path& beside, const fs::path& file) {
  // The bytes must be on disk before the rename makes them visible under the final name. A link at
  // `beside` fails here instead of being followed.
  if (const int reason = Flush(beside, O_RDONLY | O_NOFOLLOW)) {
    unlink(beside.c_str());
    Fail(reason, file);
  }
  RenameAndFlushFolder(beside, file);
}

bool FlushToDisk(const fs::path& fileOrFolder) {
  const int reason = Flush(fileOrFolder, O_RDONLY | O_NOFOLLOW);
  if (reason == ENOENT) return false;
  if (reason != 0) throw std::system_error(reason, std::generic_category(), "cannot flush " + fileOrFolder.string());
  return true;
}

bool IsDiskFull(const fs::path& folder) {
  // More than any one change of the save needs.
  constexpr size_t kProbeBytes = 256 << 10;
  const fs::path probe = folder / "probe";
  try {
    // `ReplaceFile` flushes, so a lack of room that shows only when the bytes reach the disk is
    // found too.
    ReplaceFile(probe, std::string(kProbeBytes, ' '));
    unlink(probe.c_str());
    return false;
  } catch (const std::system_error& error) {
    const int reason = error.code().value();
    // No space, a used-up quota and the file size limit count as full. Other failures, such as a
    // missing right to write, answer false.
    return reason == ENOSPC || reason == EDQUOT || reason == EFBIG;
  }
}

fs::path FreeAsideName(const fs::path& file) {
  std::error_code error;
  fs::path aside = file.string() + ".damaged";
  // Tries "save.damaged", then "save.damaged2", "save.damaged3" and so on. When `exists` fails it
  // answers false, which ends the search with that name.
  for (int number = 2; fs::exists(aside, error); ++number) aside = fmt::format("{}.damaged{}", file.string(), number);
  return aside;
}

std::optional<fs::path> SetAside(const fs::path& file) {
  std::error_code error;
  const fs::path aside = FreeAsideName(file);
  fs::rename(file, aside, error);
  WriteLog(Severity::Warning, fmt::format("{} is damaged; {}", file.string(),
                                          error ? "it could not be moved" : "it is kept as " + aside.string()));
  if (error) return {};
  return aside;
}

fs::path GoodCopyOf(const fs::path& file) { return file.string() + ".good"; }

void KeepGoodCopy(const fs::path& file, std::string_view bytes, double moment) {
  const fs::path copy = GoodCopyOf(file);
  // Replacing comes before dating, as the replacement is a new file with a modification time of
  // its own.
  ReplaceFile(copy, bytes);
  SetMoment(copy, moment);
}

std::optional<GoodCopy> ReadGoodCopy(const fs::path& file) {
  const std::optional<double> moment = GoodCopyMoment(file);
  std::optional<std::string> bytes = moment ? ReadFile(GoodCopyOf(file)) : std::nullopt;
  if (!bytes) return {};
  return GoodCopy{std::move(*bytes), *moment};
}

std::optional<double> GoodCopyMoment(const fs::path& file) {
  struct stat status {};
  if (stat(GoodCopyOf(file).c_str(), &status) != 0) return {};
  return static_cast<double>(status.st_mtim.tv_sec) + status.st_mtim.tv_nsec * 1e-9;
}

void SetMoment(const fs::path& file, double moment) {
  // Rounding down keeps the nanoseconds from being negative: 12.5 gives 12 s and 500000000 ns, and
  // -1.25 gives -2 s and 750000000 ns.
  const double seconds = std::floor(moment);
  const timespec when{.tv_sec = static_cast<time_t>(seconds), .tv_nsec = static_cast<long>((moment - seconds) * 1e9)};
  const timespec both[2]{when, when};
  utimensat(AT_FDCWD, file.c_str(), both, 0);
}

std::optional<fs::path> FindAsset(std::string_view name) {
  // Looked up once, at the first call, and based on the program's own folder, so the working
  // directory does not matter.
  static const fs::path beside = fs::canonical("/proc/self/exe").parent_path();
  // A file in "assets" wins over one of the same name in "built-assets".
  for (const char* folder : {"assets", "built-assets"}) {
    std::error_code error;
    if (fs::path file = beside / folder / name; fs::is_regular_file(file, error)) return file;
  }
  return {};
}

}  // namespace platform
