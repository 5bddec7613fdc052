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

/// What each kind of cache does on ReleaseUnused.
struct Releasers {
  std::vector<std::function<void()>> each;
};

template <class T>
struct Cache {
  struct Entry {
    std::shared_ptr<T> resource;
    /// Since the last ReleaseUnused.
    bool isAsked = true;
  };

  Cache() {
    ProcessState<Releasers>().each.emplace_back([this] {
      for (auto entry = byPath.begin(); entry != byPath.end();) {
        Entry& each = entry->second;
        const bool isForgotten = each.resource && !std::exchange(each.isAsked, false) && !IsInUse(each.resource);
        entry = isForgotten ? byPath.erase(entry) : std::next(entry);
      }
    });
  }
  Cache(const Cache&) = delete;
  Cache& operator=(const Cache&) = delete;

  std::map<std::string, Entry, std::less<>> byPath;

  /// Whether something besides the cache holds it, or lends a part of it, as objects made from a model do.
  static bool IsInUse(const std::shared_ptr<T>& resource) {
    if constexpr (requires { resource->LendsParts(); }) {
      if (resource->LendsParts()) return true;
    }
    return resource.use_count() > 1;
  }
};

/// The T at a path, made by `read` from its file unless it is cached. No file, or a null answer, is reported as
/// missing, once a run.
template <class T, class Read>
std::shared_ptr<T> LoadCached(std::string_view path, Extensions extensions, Read read) {
  auto& byPath = ProcessState<Cache<T>>().byPath;
  if (const auto known = byPath.find(path); known != byPath.end()) {
    known->second.isAsked = true;
    return known->second.resource;
  }

  const auto file = FindFile(path, extensions);
  std::shared_ptr<T> resource = file ? read(*file) : nullptr;
  if (!resource) Engine::Current().ReportMissing(path);
  byPath[std::string(path)] = {resource};
  return resource;
}

}  // namespace Resources
