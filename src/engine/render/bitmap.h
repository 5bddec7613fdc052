#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/scene/math.h"

/// Pixels on their way to OpenGL, top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<glm::u8vec4> pixels = std::vector<glm::u8vec4>(width * height);

  /// From straight-alpha RGBA.
  static Bitmap Premultiplied(int width, int height, std::span<const uint8_t> rgba);
  /// `paint` answers the colour at a point, from (0, 0) at the top left corner to (1, 1).
  template <class Paint>
  static Bitmap Painted(int width, int height, Paint paint) {
    Bitmap bitmap{width, height};
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const Color color = paint(Vec2((x + 0.5f) / width, (y + 0.5f) / height));
        bitmap.pixels[y * width + x] = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
      }
    }
    return bitmap;
  }

  /// Beyond the edge, the nearest pixel.
  glm::u8vec4 At(int x, int y) const {
    return pixels[std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1)];
  }
  Bitmap Halved() const;
  /// Becomes that level of the bound texture.
  void Upload(int level = 0) const;
};

/// Makes the bound texture bilinear. A mipmapped one reads a single level, which costs half as much as mixing two.
void SetSampling(bool isMipmapped, bool repeats);
