#include "platform/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <fstream>
#include <system_error>

#include "platform/log.h"

namespace fs = std::filesystem;

namespace platform {

std::optional<std::string> ReadFile(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) return {};

  std::string bytes(size, '\0');
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), size)) return {};
  return bytes;
}

void ReplaceFile(const fs::path& file, std::string_view bytes) {
  const fs::path beside = file.string() + ".new";
  const int descriptor = open(beside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  bool isGood = descriptor >= 0;
  while (isGood && !bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    isGood = written > 0 || errno == EINTR;
    bytes.remove_prefix(std::max<ssize_t>(written, 0));
  }
  if (descriptor >= 0 && close(descriptor) != 0) isGood = false;
  if (isGood && std::rename(beside.c_str(), file.c_str()) == 0) return;

  const int reason = errno;
  unlink(beside.c_str());
  throw std::system_error(reason, std::generic_category(), "cannot write " + file.string());
}

bool IsDiskFull(const fs::path& folder) {
  // More than any one change of the save needs.
  constexpr size_t kProbeBytes = 256 << 10;
  const fs::path probe = folder / "probe";
  try {
    ReplaceFile(probe, std::string(kProbeBytes, ' '));
    unlink(probe.c_str());
    return false;
  } catch (const std::system_error& error) {
    const int reason = error.code().value();
    return reason == ENOSPC || reason == EDQUOT || reason == EFBIG;
  }
}

void SetAside(const fs::path& file) {
  std::error_code error;
  fs::path aside = file.string() + ".damaged";
  for (int number = 2; fs::exists(aside, error); ++number) aside = fmt::format("{}.damaged{}", file.string(), number);
  fs::rename(file, aside, error);
  WriteLog(Severity::Warning, fmt::format("{} is damaged and the defaults apply; {}", file.string(),
                                          error ? "it could not be moved" : "it is kept as " + aside.string()));
}

std::optional<fs::path> FindAsset(std::string_view name) {
  static const fs::path beside = fs::canonical("/proc/self/exe").parent_path();
  for (const char* folder : {"assets", "built-assets"}) {
    std::error_code error;
    if (fs::path file = beside / folder / name; fs::is_regular_file(file, error)) return file;
  }
  return {};
}

}  // namespace platform
