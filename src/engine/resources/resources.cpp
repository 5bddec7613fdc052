/*
 * Turns asset paths without extension into packaged files and loads textures and text through one
 * cache for each resource type. The first request for a path reads the file; later ones get the
 * cached answer, even a null one.
 */
#include "engine/resources/resources.h"

#include "engine/render/texture.h"
#include "engine/resources/resource_cache.h"
#include "platform/files.h"

namespace Resources {

std::optional<std::filesystem::path> FindFile(std::string_view path, Extensions extensions) {
  // The order decides between files of the same name: with both a.png and a.jpg present,
  // LoadTexture("a") takes the png.
  for (std::string_view extension : extensions) {
    if (auto file = platform::FindAsset(std::string(path).append(extension))) return file;
  }
  return std::nullopt;
}

TextureRef LoadTexture(std::string_view path) {
  return LoadCached<Texture>(path, {".png", ".jpg"},
                             [path](const auto& file) { return Texture::FromFile(std::string(path), file); });
}

std::optional<std::string> LoadText(std::string_view path) {
  const auto text = LoadCached<std::string>(path, {".csv", ".json", ".txt"}, [](const auto& file) {
    auto bytes = platform::ReadFile(file);
    return bytes ? std::make_shared<std::string>(std::move(*bytes)) : nullptr;
  });
  // The caller gets a copy, so holding the text does not keep the cache entry in use.
  return text ? std::optional(*text) : std::nullopt;
}

void ReleaseUnused() {
  for (const auto& release : ProcessState<Releasers>().each) release();
}

bool Exists(std::string_view path) {
  return FindFile(path, {".png", ".jpg", ".glb", ".ogg", ".ogv", ".csv", ".json", ".txt"}).has_value();
}

}  // namespace Resources
