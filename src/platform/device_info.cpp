/*
 * Gathers a description of the machine from uname, the locale and two system files, with a plain
 * fallback where a file gives no answer. The install's ID is drawn once, and read back from the
 * data folder from then on.
 */
#include "platform/device_info.h"

#include <sys/utsname.h>

#include <fstream>
#include <random>

#include "platform/files.h"
#include "platform/system_state.h"

namespace platform {
namespace {

/// What follows `prefix` on the first line that starts with it.
std::optional<std::string> LineAfter(const char* file, std::string_view prefix) {
  // A file that can't be opened fails the first read, so the caller's fallback applies.
  std::ifstream stream(file);
  for (std::string line; std::getline(stream, line);) {
    if (line.starts_with(prefix)) return line.substr(prefix.size());
  }
  return {};
}

std::string UniqueId(const std::filesystem::path& file) {
  constexpr size_t kDigits = 32;
  const auto kept = ReadFile(file);
  // Anything but 32 lowercase hexadecimal digits, such as a file cut short, is replaced by a new
  // ID.
  if (kept && kept->size() == kDigits && kept->find_first_not_of("0123456789abcdef") == std::string::npos) return *kept;

  std::random_device entropy;
  // Four draws of eight digits, padded with zeros, make the 32 that the check above expects.
  std::string id = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
  try {
    ReplaceFile(file, id);
    return id;
  } catch (const std::runtime_error&) {
    // An ID that can't be kept would change at each launch, so a fixed one is given.
    return "0";
  }
}

}  // namespace

DeviceInfo DeviceInfo::Read(const std::filesystem::path& dataFolder) {
  utsname system{};
  uname(&system);
  return {
      .uniqueId = UniqueId(dataFolder / "device_id"),
      .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
      .model = LineAfter("/sys/class/dmi/id/product_name", "").value_or("PC"),
      .processor = LineAfter("/proc/cpuinfo", "model name\t: ").value_or(system.machine),
      .country = SystemCountry(),
  };
}

}  // namespace platform
