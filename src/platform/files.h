#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The file's bytes, or none when it is absent, cannot be read whole or holds more than `mostBytes`. Only a regular
/// file is read, so that no device or pipe holds up the caller.
std::optional<std::string> ReadFile(const std::filesystem::path& file, size_t mostBytes = SIZE_MAX);
/// The file's bytes, or none when there is no file. Throws, with a line that names it, when there is one that cannot
/// be read, as without the right to: that is no file to start afresh over.
std::optional<std::string> ReadExistingFile(const std::filesystem::path& file);

/// Writes beside the file, flushes, renames and flushes the folder, so that neither a kill nor a power cut leaves it
/// anything but whole, old or new. The copy beside is always a new file, made as `CreateEmpty` makes it. Throws when
/// that fails; the old file then stays.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);
/// Makes an empty file of its own at `file`, to be written by other means: never through a link, and never into a file
/// that is there, which is unlinked first. Throws when that fails.
void CreateEmpty(const std::filesystem::path& file);
/// The last steps of that, for a file already written at `beside`.
void FlushAndRename(const std::filesystem::path& beside, const std::filesystem::path& file);

/// Makes what has been written to the file, or to the folder, last through a power cut. Answers false when there is
/// none; throws when it cannot be flushed.
bool FlushToDisk(const std::filesystem::path& fileOrFolder);

/// Whether a small file can no longer be written in the folder for lack of room. Finds out by trying.
bool IsDiskFull(const std::filesystem::path& folder);

/// Moves a damaged file to a free name beside it, and says so in the log. Answers that name, or none when it could not
/// be moved.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file);
/// The first name beside the file under which no damaged file is kept yet.
std::filesystem::path FreeAsideName(const std::filesystem::path& file);

/// Where the last good copy of a save file lies.
std::filesystem::path GoodCopyOf(const std::filesystem::path& file);
/// Replaces the last good copy of the file with these bytes, dated at `moment` in Unix seconds.
void KeepGoodCopy(const std::filesystem::path& file, std::string_view bytes, double moment);
struct GoodCopy {
  std::string bytes;
  /// Unix seconds.
  double moment = 0;
};
/// The last good copy of the file, if there is one.
std::optional<GoodCopy> ReadGoodCopy(const std::filesystem::path& file);
/// The date of the last good copy, in Unix seconds; none when there is none.
std::optional<double> GoodCopyMoment(const std::filesystem::path& file);
/// Dates a file, in Unix seconds.
void SetMoment(const std::filesystem::path& file, double moment);

/// Where the packaged file with that relative name (extension included) lies, if there is one.
std::optional<std::filesystem::path> FindAsset(std::string_view name);

}  // namespace platform
