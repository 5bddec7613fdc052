#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/render/bitmap.h"
#include "engine/render/gl.h"
#include "engine/resources/resources.h"
#include "engine/ui/geometry.h"

struct Glyph;

/// Where a picture lies in an OpenGL texture. `uv.min` is its bottom left corner.
struct AtlasRegion {
  unsigned texture = 0;
  Box uv;
};

/// The glyphs and file pictures that the canvases show, premultiplied and packed into one texture as they are first
/// drawn. A picture is stored at about the size at which it shows, so that one bilinear sample is enough.
class Atlas {
 public:
  /// Ends the regions that were handed out, and frees what has long been out of use.
  void BeginFrame();
  /// `shrinking` is the sprite's pixels to one of the frame's.
  AtlasRegion Find(const Sprite& sprite, float shrinking);
  /// Its distance field, in all four channels.
  AtlasRegion Find(const Glyph& glyph);
  /// The one colour of all that lies more than `slice` pixels from the sprite's edges, if there is one.
  std::optional<Color> PlainMiddle(const Sprite& sprite, int slice);

 private:
  struct Entry {
    AtlasRegion region;
    /// Only for a picture too big for a page.
    gl::Name ownTexture{gl::Kind::Texture};
    /// Seconds of the real clock.
    double lastUsed = 0;
  };
  struct Shelf {
    int top, height, used;
  };
  /// The atlas keeps no picture alive. A picture from a file goes by its name, so that it is found again when it has
  /// been read again; any other by a weak reference, and what was kept for it is swept once it is gone.
  struct Key {
    Key(const Sprite& sprite, int size);

    std::string name;
    std::weak_ptr<Texture> made;
    int size;

    bool IsGone() const { return name.empty() && made.expired(); }
    bool operator<(const Key& other) const;
  };

  AtlasRegion Pack(const Bitmap& bitmap);
  /// On the last page, which may be a new one.
  glm::ivec2 Allocate(glm::ivec2 size);

  std::deque<gl::Name> pages;
  std::vector<Shelf> shelves;
  std::map<Key, Entry> spritesByHalvings;
  std::map<Key, std::optional<Color>> middlesBySlice;
  std::unordered_map<char32_t, AtlasRegion> glyphs;
  double now = 0;
  double clearedAt = 0;
  double sweptAt = 0;
};
