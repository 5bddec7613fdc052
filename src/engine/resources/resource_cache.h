#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/engine.h"

namespace Resources {

using Extensions = std::initializer_list<std::string_view>;

/// The packaged file at that path with the first of the extensions that there is.
std::optional<std::filesystem::path> FindFile(std::string_view path, Extensions extensions);

/// What each kind of cache does on ReleaseUnused: it forgets what only it still holds.
struct Releasers {
  std::vector<std::function<void()>> each;
};

template <class T>
struct Cache {
  Cache() {
    ProcessState<Releasers>().each.emplace_back(
        [this] { std::erase_if(byPath, [](const auto& entry) { return entry.second && !IsInUse(entry.second); }); });
  }
  Cache(const Cache&) = delete;
  Cache& operator=(const Cache&) = delete;

  std::map<std::string, std::shared_ptr<T>, std::less<>> byPath;

  /// Whether something besides the cache holds it, or lends a part of it, as objects made from a model do.
  static bool IsInUse(const std::shared_ptr<T>& resource) {
    if constexpr (requires { resource->LendsParts(); }) {
      if (resource->LendsParts()) return true;
    }
    return resource.use_count() > 1;
  }
};

/// The T at a path, made once a run by `read` from its file. No file, or a null answer, is reported as missing.
template <class T, class Read>
std::shared_ptr<T> LoadCached(std::string_view path, Extensions extensions, Read read) {
  auto& byPath = ProcessState<Cache<T>>().byPath;
  if (const auto known = byPath.find(path); known != byPath.end()) return known->second;

  const auto file = FindFile(path, extensions);
  std::shared_ptr<T> resource = file ? read(*file) : nullptr;
  if (!resource) Engine::Current().ReportMissing(path);
  return byPath[std::string(path)] = resource;
}

}  // namespace Resources
