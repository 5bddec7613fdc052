/*
 * Packs small pictures into one mipmapped texture, so that sprites which use them can share a draw
 * call. Find looks a picture up by name and adds it on first sight; Add places it on shelves,
 * filling a row from left to right and then starting another below the tallest cell. Nothing is
 * ever removed, and a picture that found no room is remembered as such and not tried again.
 */
#include "engine/render/passes/sprite_atlas.h"

#include "engine/render/passes/patterns.h"
#include "engine/render/texture.h"

namespace {

constexpr int kSide = 2048;
constexpr int kLargestPicture = 512;
constexpr int kLevels = 4;
/// One pixel of the smallest level. Pictures stand on a grid of these, with one as a margin.
constexpr int kBlock = 1 << (kLevels - 1);

}  // namespace

SpriteAtlas::SpriteAtlas() {
  Bind(nullptr);
  glTexStorage2D(GL_TEXTURE_2D, kLevels, GL_RGBA8, kSide, kSide);
  SetSampling(true, false);
  dot = *Add(patterns::Dot());
}

SpriteAtlas::Region SpriteAtlas::Find(const Sprite& sprite) {
  if (!sprite) return dot;
  Region whole{sprite.get()};
  if (!sprite->IsFromFile() || std::max(sprite->width, sprite->height) > kLargestPicture) return whole;

  const auto [entry, isNew] = regionsByName.try_emplace(sprite->name);
  if (isNew) entry->second = Add(Bitmap::Premultiplied(sprite->width, sprite->height, sprite->Pixels()));
  return entry->second.value_or(whole);
}

void SpriteAtlas::Bind(Texture* texture) { texture ? texture->Bind() : glBindTexture(GL_TEXTURE_2D, atlas.Get()); }

std::optional<SpriteAtlas::Region> SpriteAtlas::Add(const Bitmap& picture) {
  const glm::ivec2 size(picture.width, picture.height);
  // Rounds up to whole blocks and adds a margin on both sides: 100 by 50 pixels take a cell of 120
  // by 72. Multiples of 8 keep the cell's place and size whole at each level, 15 by 9 at the
  // smallest, where the margin is still one pixel wide and keeps filtering from reaching the
  // neighbours.
  const glm::ivec2 cell = (size + kBlock - 1) / kBlock * kBlock + 2 * kBlock;
  if (cursor.x + cell.x > kSide) cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
  if (cursor.y + cell.y > kSide) return std::nullopt;

  Bitmap framed{cell.x, cell.y};
  for (int y = 0; y < cell.y; ++y) {
    for (int x = 0; x < cell.x; ++x) framed.pixels[y * cell.x + x] = picture.At(x - kBlock, y - kBlock);
  }
  Bind(nullptr);
  for (int level = 0; level < kLevels; ++level) {
    if (level > 0) framed = framed.Halved();
    glTexSubImage2D(GL_TEXTURE_2D, level, cursor.x >> level, cursor.y >> level, framed.width, framed.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, framed.pixels.data());
  }

  // The region leaves out the margin and is given in shares of the atlas's side.
  Region region{nullptr, Vec2(cursor + kBlock) / Vec2(kSide), Vec2(size) / Vec2(kSide)};
  cursor.x += cell.x;
  shelfHeight = std::max(shelfHeight, cell.y);
  return region;
}
