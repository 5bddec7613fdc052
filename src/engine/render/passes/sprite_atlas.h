#pragma once

#include <string>
#include <unordered_map>

#include "engine/render/bitmap.h"
#include "engine/render/gl.h"
#include "engine/resources/resources.h"

/// One texture that collects the world's small pictures as they are first drawn.
class SpriteAtlas {
 public:
  struct Region {
    /// Null for the atlas. A picture that is large, changes or finds no room stays in its own texture.
    Texture* texture = nullptr;
    Vec2 topLeft{0};
    Vec2 size{1};

    /// The line of pixels at that share of the width.
    Region Column(float share) const { return {texture, topLeft + Vec2(size.x * share, 0), {0, size.y}}; }
  };

  SpriteAtlas();

  /// The dot for none. May change the bound texture.
  Region Find(const Sprite& sprite);
  Region Dot() const { return dot; }
  Region White() const { return {nullptr, dot.topLeft + dot.size * 0.5f, Vec2(0)}; }
  void Bind(Texture* texture);

 private:
  std::optional<Region> Add(const Bitmap& picture);

  gl::Name atlas{gl::Kind::Texture};
  std::unordered_map<std::string, std::optional<Region>> regionsByName;
  glm::ivec2 cursor{0};
  int shelfHeight = 0;
  Region dot;
};
