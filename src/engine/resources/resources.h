#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class AnimationClip;
class AudioClip;
class Model;
class Texture;

using TextureRef = std::shared_ptr<Texture>;
/// Any texture can be shown in a canvas.
using Sprite = TextureRef;
using SoundRef = std::shared_ptr<AudioClip>;

/// Packaged content by its path under assets/, without the extension, cached while it is in use (see ReleaseUnused).
/// A missing or broken file is reported once and answers null, which every component accepts. Pixels and samples are
/// decoded on first use.
namespace Resources {

/// .png or .jpg
TextureRef LoadTexture(std::string_view path);
inline Sprite LoadSprite(std::string_view path) { return LoadTexture(path); }
/// .glb
std::shared_ptr<Model> LoadModel(std::string_view path);
/// The first animation of a .glb. It drives the bones of the same names in any model.
std::shared_ptr<AnimationClip> LoadClip(std::string_view path);
/// .ogg
SoundRef LoadSound(std::string_view path);
/// .csv, .json or .txt
std::optional<std::string> LoadText(std::string_view path);
/// Whether there is a resource of any kind at the path. Reports nothing.
bool Exists(std::string_view path);
/// Forgets every resource that nothing outside the caches holds and that nobody asked for since the last call, so that
/// a long run keeps what its last levels used and not all that it has ever shown. Each level load ends with it; what is
/// asked for again is read again.
void ReleaseUnused();

}  // namespace Resources
