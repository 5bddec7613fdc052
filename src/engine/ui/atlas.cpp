/*
 * Shrinks sprites, borders them and the glyph fields, and places them on shelves of shared pages,
 * uploading a picture when it is first asked for. Later requests are answered from the maps until
 * BeginFrame drops the entry. BeginFrame has to come before a frame's first Find, since it sets
 * the time that marks entries as used and may delete the pages behind older regions. `shelves`
 * describes the last page only; earlier pages are still drawn from but take nothing new.
 */
#include "engine/ui/atlas.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "engine/ui/fonts.h"

namespace {

constexpr int kPageSide = 2048;
/// A bigger picture gets a texture of its own.
constexpr int kLargestPacked = 520;
constexpr int kMostHalvings = 6;
constexpr double kPatienceSeconds = 10;

void BindNew(gl::Name& texture) {
  glBindTexture(GL_TEXTURE_2D, texture.Get());
  SetSampling(false, false);
}

/// Premultiplied before averaging, so that the colour of transparent pixels leaves no fringe. No row or column of an
/// odd size is dropped, which would cut into a frame's outline.
Bitmap Shrunk(Texture& texture, int halvings) {
  Bitmap whole = Bitmap::Premultiplied(texture.width, texture.height, texture.Pixels());
  if (halvings == 0) return whole;

  const glm::ivec2 from{whole.width, whole.height};
  // At least one pixel stays: 3 x 200 halved twice is 1 x 50, not 0 x 50.
  const glm::ivec2 to = glm::max(from >> halvings, 1);
  Bitmap small{to.x, to.y};
  for (int i = 0; i < to.x * to.y; ++i) {
    const glm::ivec2 at{i % to.x, i / to.x};
    // Neighbouring blocks share their bounds, so each source pixel counts once. A width of 5
    // halved to 2 gives columns 0 to 1 and 2 to 4.
    const glm::ivec2 first = at * from / to;
    const glm::ivec2 end = (at + 1) * from / to;
    glm::uvec4 sum{0};
    for (int y = first.y; y < end.y; ++y) {
      for (int x = first.x; x < end.x; ++x) sum += whole.pixels[y * from.x + x];
    }
    // The half makes the truncation to bytes round to nearest.
    small.pixels[i] = Vec4(sum) / static_cast<float>((end.x - first.x) * (end.y - first.y)) + 0.5f;
  }
  return small;
}

/// With its outermost pixels repeated once, so that sampling at an edge never reaches a neighbour.
Bitmap Bordered(const Bitmap& bitmap) {
  Bitmap bordered{bitmap.width + 2, bitmap.height + 2};
  for (int y = 0; y < bordered.height; ++y) {
    for (int x = 0; x < bordered.width; ++x) bordered.pixels[y * bordered.width + x] = bitmap.At(x - 1, y - 1);
  }
  return bordered;
}

}  // namespace

Atlas::Key::Key(const Sprite& sprite, int size)
    : name(sprite->IsFromFile() ? sprite->name : ""), made(sprite->IsFromFile() ? nullptr : sprite), size(size) {}

// Ordered by name, then by the identity of the weak reference, then by size. `owner_before`
// compares owners, not pointers, so the order in the map holds even after a picture has expired.
// File pictures all have an empty reference and go straight on to the size.
bool Atlas::Key::operator<(const Key& other) const {
  if (name != other.name) return name < other.name;
  if (made.owner_before(other.made)) return true;
  return !other.made.owner_before(made) && size < other.size;
}

void Atlas::BeginFrame() {
  // Patience is counted in seconds, so that a game that is drawn seldom keeps pages no longer than one drawn always.
  now = Time::RealNow();
  // A second page splits batches; what is still in use is packed anew.
  if (pages.size() > 1 && now - clearedAt > kPatienceSeconds) {
    // The shelves stay behind; Allocate ignores them while there is no page.
    pages.clear();
    glyphs.clear();
    // Packed entries go with their pages, while a picture with its own texture is unaffected and
    // stays.
    std::erase_if(spritesByHalvings, [](const auto& each) { return !each.second.ownTexture.Exists(); });
    clearedAt = now;
  }

  if (now - sweptAt < kPatienceSeconds) return;
  sweptAt = now;
  std::erase_if(spritesByHalvings, [this](const auto& each) {
    // A packed file picture is not dropped for its age, because its place on a shelf could not be
    // given back singly.
    return each.first.IsGone() || (each.second.ownTexture.Exists() && now - each.second.lastUsed > kPatienceSeconds);
  });
  std::erase_if(middlesBySlice, [](const auto& each) { return each.first.IsGone(); });
}

AtlasRegion Atlas::Find(const Sprite& sprite, float shrinking) {
  // The quarter moves the switch down to a shrinking of about 1.68: 1.6 gives 0.93 and stays
  // whole, 1.7 gives 1.02 and is halved once. Enlarged sprites have a negative logarithm and are
  // clamped to 0.
  const int halvings = std::clamp(std::log2(shrinking) + 0.25f, 0.0f, static_cast<float>(kMostHalvings));
  const auto [found, isNew] = spritesByHalvings.try_emplace({sprite, halvings});
  Entry& entry = found->second;
  entry.lastUsed = now;
  if (!isNew) return entry.region;

  const Bitmap bitmap = Shrunk(*sprite, halvings);
  // The size after shrinking decides: 1000 pixels halved once are 500 and still go on a page.
  if (std::max(bitmap.width, bitmap.height) <= kLargestPacked) return entry.region = Pack(bitmap);

  BindNew(entry.ownTexture);
  bitmap.Upload();
  return entry.region = {entry.ownTexture.Get(), {{0, 1}, {1, 0}}};
}

AtlasRegion Atlas::Find(const Glyph& glyph) {
  // Keyed by code alone, as one field serves every font size.
  const auto [found, isNew] = glyphs.try_emplace(glyph.code);
  if (isNew) {
    const DistanceField& field = Fonts::Get().FieldOf(glyph);
    found->second =
        Pack({field.width, field.height, std::vector<glm::u8vec4>(field.values.begin(), field.values.end())});
  }
  return found->second;
}

std::optional<Color> Atlas::PlainMiddle(const Sprite& sprite, int slice) {
  // The new entry starts out as nullopt, so the early return below leaves "no plain middle"
  // remembered.
  const auto [found, isNew] = middlesBySlice.try_emplace({sprite, slice});
  if (!isNew) return found->second;

  const auto bytes = sprite->Pixels();
  const auto pixelAt = [&](int x, int y) { return Color(glm::make_vec4(&bytes[4 * (y * sprite->width + x)])); };
  const Color center = pixelAt(sprite->width / 2, sprite->height / 2);
  for (int y = slice; y < sprite->height - slice; ++y) {
    for (int x = slice; x < sprite->width - slice; ++x) {
      if (pixelAt(x, y) != center) return std::nullopt;
    }
  }
  // From bytes to the range 0 to 1, and not premultiplied.
  return found->second = center / 255.0f;
}

AtlasRegion Atlas::Pack(const Bitmap& bitmap) {
  const Bitmap bordered = Bordered(bitmap);
  const glm::ivec2 corner = Allocate({bordered.width, bordered.height});
  // Only after Allocate, which may have added the page that is now the last.
  glBindTexture(GL_TEXTURE_2D, pages.back().Get());
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bordered.width, bordered.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  bordered.pixels.data());

  // Skips the border. A 100 x 50 picture at corner (0, 0) gets u from 1 to 101 and v from 51 at
  // its bottom to 1 at its top, all over 2048.
  const Vec2 topLeft = Vec2(corner + 1) / float{kPageSide};
  const Vec2 size = Vec2(bitmap.width, bitmap.height) / float{kPageSide};
  return {pages.back().Get(), {topLeft + Vec2(0, size.y), topLeft + Vec2(size.x, 0)}};
}

glm::ivec2 Atlas::Allocate(glm::ivec2 size) {
  constexpr int kShelfStep = 12;
  // Rounded up to a multiple of 12, so that pictures of similar height share a shelf: 30 and 35
  // both become 36.
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  if (!pages.empty()) {
    for (Shelf& shelf : shelves) {
      if (shelf.height != height || shelf.used + size.x > kPageSide) continue;
      return {std::exchange(shelf.used, shelf.used + size.x), shelf.top};
    }
  }

  // Without a page the top counts as the page's end, which forces a new page below and keeps
  // `shelves.back()` from being read.
  int top = pages.empty() ? kPageSide : shelves.back().top + shelves.back().height;
  if (top + height > kPageSide) {
    BindNew(pages.emplace_back(gl::Kind::Texture));
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, kPageSide, kPageSide);
    shelves.clear();
    top = 0;
  }
  shelves.push_back({top, height, size.x});
  return {0, top};
}
