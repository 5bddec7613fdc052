#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The file's bytes, or none when it is absent or cannot be read whole.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Writes beside the file and renames, so that a kill leaves it whole, old or new. Throws when that fails.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

/// Whether a small file can no longer be written in the folder for lack of room. Finds out by trying.
bool IsDiskFull(const std::filesystem::path& folder);

/// Moves a damaged file to a free name beside it, and says so in the log.
void SetAside(const std::filesystem::path& file);

/// Where the packaged file with that relative name (extension included) lies, if there is one.
std::optional<std::filesystem::path> FindAsset(std::string_view name);

}  // namespace platform
