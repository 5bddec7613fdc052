#include "engine/ui/atlas.h"

#include <GLES3/gl3.h>

#include "engine/render/texture.h"
#include "engine/ui/fonts.h"

namespace {

using Pixel = glm::u8vec4;

constexpr int kPageSide = 2048;
/// A bigger picture gets a texture of its own.
constexpr int kLargestPacked = 520;
constexpr int kMostHalvings = 6;
constexpr long kPatienceFrames = 600;

GLuint MakeTexture(glm::ivec2 size) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

/// Reads as transparent when the file turned out to be broken.
class Picture {
 public:
  explicit Picture(Texture& texture) : size(texture.width, texture.height), bytes(texture.Pixels()) {}

  const glm::ivec2 size;

  glm::uvec4 At(int x, int y) const {
    const size_t i = 4 * (y * size.x + x);
    return i + 3 < bytes.size() ? glm::uvec4(bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]) : glm::uvec4(0);
  }

  /// Premultiplied before averaging, so that the colour of transparent pixels leaves no fringe.
  std::vector<Pixel> Shrunk(glm::ivec2 to) const {
    std::vector<Pixel> pixels(to.x * to.y);
    for (int y = 0; y < to.y; ++y) {
      const int top = y * size.y / to.y;
      const int bottom = (y + 1) * size.y / to.y;
      for (int x = 0, left = 0; x < to.x; ++x) {
        const int right = (x + 1) * size.x / to.x;
        pixels[y * to.x + x] = Average({left, top}, {right, bottom});
        left = right;
      }
    }
    return pixels;
  }

 private:
  Pixel Average(glm::ivec2 from, glm::ivec2 to) const {
    glm::uvec4 sum{0};
    for (int y = from.y; y < to.y; ++y) {
      for (int x = from.x; x < to.x; ++x) {
        const glm::uvec4 pixel = At(x, y);
        sum += glm::uvec4(pixel.r, pixel.g, pixel.b, 255) * pixel.a;
      }
    }
    return Pixel(Vec4(sum) * (1 / (255.0f * (to.x - from.x) * (to.y - from.y))) + 0.5f);
  }

  std::span<const uint8_t> bytes;
};

/// With its outermost pixels repeated once, so that sampling at an edge never reaches a neighbour.
std::vector<Pixel> Bordered(glm::ivec2 size, std::span<const Pixel> pixels) {
  std::vector<Pixel> bordered;
  bordered.reserve((size.x + 2) * (size.y + 2));
  for (int y = -1; y <= size.y; ++y) {
    const auto row = pixels.subspan(std::clamp(y, 0, size.y - 1) * size.x, size.x);
    bordered.push_back(row.front());
    bordered.insert(bordered.end(), row.begin(), row.end());
    bordered.push_back(row.back());
  }
  return bordered;
}

}  // namespace

void Atlas::BeginFrame() {
  ++frame;
  // A second page splits batches; what is still in use is packed anew.
  if (pages.size() > 1 && frame - clearedAt > kPatienceFrames) Clear();

  if (frame % kPatienceFrames != 0) return;
  std::erase_if(spritesByHalvings, [this](const auto& each) {
    const Entry& entry = each.second;
    const bool isStale = entry.ownsTexture && frame - entry.lastUsed > kPatienceFrames;
    if (isStale) glDeleteTextures(1, &entry.region.texture);
    return isStale;
  });
}

void Atlas::Clear() {
  for (const auto& [key, entry] : spritesByHalvings) {
    if (entry.ownsTexture) glDeleteTextures(1, &entry.region.texture);
  }
  glDeleteTextures(pages.size(), pages.data());
  pages.clear();
  spritesByHalvings.clear();
  glyphs.clear();
  clearedAt = frame;
}

AtlasRegion Atlas::Find(const Sprite& sprite, float shrinking) {
  const int halvings = std::clamp(std::log2(shrinking) + 0.25f, 0.0f, static_cast<float>(kMostHalvings));
  const auto [found, isNew] = spritesByHalvings.try_emplace({sprite, halvings});
  Entry& entry = found->second;
  if (isNew) {
    const Picture picture(*sprite);
    const glm::ivec2 size = glm::max(picture.size >> halvings, 1);
    entry = Store(size, picture.Shrunk(size));
  }
  entry.lastUsed = frame;
  return entry.region;
}

AtlasRegion Atlas::Find(const Glyph& glyph) {
  const auto [found, isNew] = glyphs.try_emplace(glyph.code);
  if (isNew) {
    const DistanceField& field = Fonts::Get().FieldOf(glyph);
    const std::vector<Pixel> pixels(field.values.begin(), field.values.end());
    found->second = Store({field.width, field.height}, pixels).region;
  }
  return found->second;
}

std::optional<Color> Atlas::PlainMiddle(const Sprite& sprite, int slice) {
  const auto [found, isNew] = middlesBySlice.try_emplace({sprite, slice});
  if (!isNew) return found->second;

  const Picture picture(*sprite);
  const glm::uvec4 center = picture.At(picture.size.x / 2, picture.size.y / 2);
  for (int y = slice; y < picture.size.y - slice; ++y) {
    for (int x = slice; x < picture.size.x - slice; ++x) {
      if (picture.At(x, y) != center) return std::nullopt;
    }
  }
  return found->second = Color(center) / 255.0f;
}

Atlas::Entry Atlas::Store(glm::ivec2 size, std::span<const Pixel> pixels) {
  if (std::max(size.x, size.y) > kLargestPacked) {
    const GLuint texture = MakeTexture(size);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return {{texture, {{0, 1}, {1, 0}}}, true};
  }

  const glm::ivec2 corner = Allocate(size + 2);
  glBindTexture(GL_TEXTURE_2D, pages.back());
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x + 2, size.y + 2, GL_RGBA, GL_UNSIGNED_BYTE,
                  Bordered(size, pixels).data());
  const Vec2 topLeft = Vec2(corner + 1) / float{kPageSide};
  const Vec2 bottomRight = Vec2(corner + 1 + size) / float{kPageSide};
  return {{pages.back(), {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}}};
}

glm::ivec2 Atlas::Allocate(glm::ivec2 size) {
  constexpr int kShelfStep = 12;
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  if (!pages.empty()) {
    for (Shelf& shelf : shelves) {
      if (shelf.height != height || shelf.used + size.x > kPageSide) continue;
      return {std::exchange(shelf.used, shelf.used + size.x), shelf.top};
    }
  }

  int top = pages.empty() ? kPageSide : shelves.back().top + shelves.back().height;
  if (top + height > kPageSide) {
    pages.push_back(MakeTexture(glm::ivec2(kPageSide)));
    shelves.clear();
    top = 0;
  }
  shelves.push_back({top, height, size.x});
  return {0, top};
}
