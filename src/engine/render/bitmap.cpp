/*
 * Turns straight-alpha bytes into premultiplied pixels, averages them down to half size, and hands
 * them to the texture bound at GL_TEXTURE_2D.
 */
#include "engine/render/bitmap.h"

#include "engine/render/gl.h"

Bitmap Bitmap::Premultiplied(int width, int height, std::span<const uint8_t> rgba) {
  Bitmap bitmap{width, height};
  for (size_t i = 0; i < bitmap.pixels.size(); ++i) {
    const uint8_t* pixel = &rgba[i * 4];
    // Adding 127 rounds the division to nearest: 200 at alpha 128 gives 25727 / 255 = 100.
    const auto scaled = [pixel](int channel) { return (pixel[channel] * pixel[3] + 127) / 255; };
    bitmap.pixels[i] = {scaled(0), scaled(1), scaled(2), pixel[3]};
  }
  return bitmap;
}

Bitmap Bitmap::Halved() const {
  Bitmap half{std::max(width / 2, 1), std::max(height / 2, 1)};
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      // Widened to 32 bits because four bytes can sum to 1020. At clamps, so a side one pixel long
      // reads that pixel twice; an odd last column is left out, as 5 wide becomes 2.
      const auto corner = [&](int right, int down) { return glm::uvec4(At(2 * x + right, 2 * y + down)); };
      half.pixels[y * half.width + x] = (corner(0, 0) + corner(1, 0) + corner(0, 1) + corner(1, 1) + 2u) / 4u;
    }
  }
  return half;
}

void Bitmap::Upload(int level) const {
  glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

void SetSampling(bool isMipmapped, bool repeats) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, isMipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}
