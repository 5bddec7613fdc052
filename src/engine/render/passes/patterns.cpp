/*
 * Paints the water, caustics, cloud and dot pictures on the CPU from fixed seeds, so that each
 * comes out the same on every run. Water and Caustics combine Lattices, grids of random values
 * whose indices wrap around, which is what makes the pictures tile. Clouds stamps overlapping
 * puffs into a bitmap that wraps sideways.
 */
#include "engine/render/passes/patterns.h"

#include <random>

namespace patterns {
namespace {

constexpr float kCornerRounding = 0.45f;

// Keeps the upper 24 of 32 bits, as many as a float holds exactly, so the result stays below 1 and
// is never rounded up to it.
float Fraction(std::mt19937& random) { return (random() >> 8) / static_cast<float>(1 << 24); }

/// Random values on a square grid that repeats with the unit square.
class Lattice {
 public:
  Lattice(int side, unsigned seed) : side(side) {
    std::mt19937 random(seed);
    for (int i = 0; i < side * side; ++i) values.push_back({Fraction(random), Fraction(random)});
  }

  /// Two smooth noises, 0 to 1.
  Vec2 Noise(Vec2 point) const {
    const auto [cell, within] = Locate(point);
    // Smooths the weights so that their slope is 0 at the grid lines, where plain interpolation
    // would show creases: 0.25 becomes about 0.16, and 0.5 stays.
    const Vec2 share = within * within * (3.0f - 2.0f * within);
    return glm::mix(glm::mix(At(cell.x, cell.y), At(cell.x + 1, cell.y), share.x),
                    glm::mix(At(cell.x, cell.y + 1), At(cell.x + 1, cell.y + 1), share.x), share.y);
  }

  /// With a seed in each square: 0 on the borders between the seeds' cells, whose corners are rounded.
  float DistanceFromBorder(Vec2 point) const {
    const auto [cell, within] = Locate(point);
    std::array nearest{9.0f, 9.0f, 9.0f};
    for (int y = -1; y <= 1; ++y) {
      for (int x = -1; x <= 1; ++x) {
        // Seeds keep 0.1 away from the sides of their square, which evens out the cells. The
        // squares around the point's own are searched too, as the nearest seed may lie across a
        // side.
        float distance = glm::length(Vec2(x, y) + 0.1f + 0.8f * At(cell.x + x, cell.y + y) - within);
        // Keeps the three smallest in rising order, each displaced value moving on to the next
        // place: 2 put into 1, 3, 9 leaves 1, 2, 3.
        for (float& known : nearest) {
          if (distance < known) std::swap(distance, known);
        }
      }
    }
    const float second = nearest[1] - nearest[0];
    const float third = nearest[2] - nearest[0];
    // Near a corner the third seed is almost as close as the second. The overlap then nears 1 and
    // takes up to 0.45 / 4 = 0.11 off the distance, which rounds the corner.
    const float overlap = Clamp01(1 - (third - second) / kCornerRounding);
    return std::max(second - overlap * overlap * kCornerRounding / 4, 0.0f);
  }

 private:
  std::pair<glm::ivec2, Vec2> Locate(Vec2 point) const {
    // Conversion to int cuts towards zero, so adding 1 keeps slightly negative points positive.
    // With a side of 8, -0.01 becomes 7.92: cell 7, 0.92 within. It also lets At be asked for the
    // cell before without a negative remainder.
    const Vec2 scaled = (point + 1.0f) * static_cast<float>(side);
    const glm::ivec2 cell = scaled;
    return {cell, scaled - Vec2(cell)};
  }
  Vec2 At(int x, int y) const { return values[y % side * side + x % side]; }

  int side;
  std::vector<Vec2> values;
};

struct Puff {
  /// In pixels from the left and from the horizon.
  Vec2 centre;
  float radius;
  /// The height of its cloud's flat underside.
  float base;
};

void PaintPuff(const Puff& puff, Bitmap& bitmap) {
  constexpr float kEdgePixels = 3;
  const int reach = puff.radius + kEdgePixels + 1;
  const glm::ivec2 centre = puff.centre;
  // `y` counts upwards from the horizon while the bitmap's rows run the other way, hence the flip
  // below. The first and last rows stay empty.
  for (int y = std::max(centre.y - reach, 1); y <= std::min(centre.y + reach, bitmap.height - 2); ++y) {
    for (int x = centre.x - reach; x <= centre.x + reach; ++x) {
      // The nearer of the round edge and the flat base decides. The cover is a half on the edge
      // and runs from 0 to 1 between 3 pixels outside and 3 inside.
      const float inside = std::min(puff.radius - glm::distance(Vec2(x, y), puff.centre), y - puff.base);
      const float cover = Clamp01(0.5f + inside / (2 * kEdgePixels));
      if (cover == 0) continue;

      // Columns wrap, so a cloud across the seam continues on the other side: in a width of 1024,
      // x = -5 lands in column 1019.
      glm::u8vec4& pixel = bitmap.pixels[(bitmap.height - 1 - y) * bitmap.width + (x + bitmap.width) % bitmap.width];
      const float fromLight = glm::distance(Vec2(x, y), puff.centre + Vec2(-0.15f, 0.4f) * puff.radius);
      const float sunlit = Clamp01((puff.radius - fromLight) * 0.4f + 0.6f) * Clamp01((y - puff.base) / 5);
      // The maximum merges overlapping puffs into one cloud, where adding would show their
      // outlines and could overflow the byte.
      pixel.r = std::max<int>(pixel.r, cover * 255);
      pixel.g = std::max<int>(pixel.g, sunlit * 255);
    }
  }
}

}  // namespace

Bitmap Water() {
  const Lattice cells(8, 1), swell(9, 2), ripples(21, 3), chop(128, 4);
  return Bitmap::Painted(256, 256, [&](Vec2 point) {
    const Vec2 small = ripples.Noise(point);
    // The swell borrows some of the ripples, and the foam cells are bent by them by at most 0.007,
    // so that their borders are not quite straight.
    const Vec2 swells = glm::mix(swell.Noise(point), small, 0.3f);
    return Color(cells.DistanceFromBorder(point + (small - 0.5f) * 0.014f), swells, chop.Noise(point).x);
  });
}

Bitmap Caustics() {
  const Lattice cells(4, 5), bends(9, 6);
  return Bitmap::Painted(128, 128, [&](Vec2 point) {
    // Light is full on a cell's border and gone at a distance of 1 / 3.5, about 0.29; squaring it
    // thins the lines.
    const float light = Clamp01(1 - 3.5f * cells.DistanceFromBorder(point + (bends.Noise(point) - 0.5f) * 0.07f));
    return Color(Vec3(light * light * 0.3f), 1);
  });
}

Bitmap Clouds(float amount) {
  constexpr int kMostClouds = 22;
  constexpr int kPuffs = 5;
  constexpr float kGoldenRatio = 0.618f;
  Bitmap bitmap{1024, 192};
  std::mt19937 random(7);
  // An amount of 0.5 paints 11 clouds, 0 none. As the random sequence is the same each time, a
  // greater amount adds clouds to those already there instead of rearranging them.
  for (int cloud = 0; cloud < amount * kMostClouds; ++cloud) {
    // Those near the horizon are far away, and so small.
    const float nearness = glm::fract(cloud * 0.382f * kGoldenRatio + 0.1f);
    const float size = 11 + 14 * nearness + 5 * Fraction(random);
    const float base = 9 + 125 * nearness * nearness;
    // Steps of the golden ratio spread the clouds without clumps for any count: the first three
    // sit near columns 0, 633 and 242.
    const float middle = glm::fract(cloud * kGoldenRatio) * bitmap.width;
    for (int puff = 0; puff < kPuffs; ++puff) {
      const float offset = puff - (kPuffs - 1) / 2.0f;
      // The middle puff is the largest and the outer two have 0.46 of its base radius, which gives
      // the cloud its dome.
      const float radius = size * (1 - 0.27f * std::abs(offset)) * (0.8f + 0.35f * Fraction(random));
      PaintPuff({{middle + offset * size * 0.85f, base + radius * 0.55f}, radius, base}, bitmap);
    }
  }
  return bitmap;
}

// Opaque up to 0.2 from the centre and gone at 0.48, just before the picture's sides at 0.5, so no
// square outline shows.
Bitmap Dot() {
  return Bitmap::Painted(
      32, 32, [](Vec2 point) { return Color(1 - glm::smoothstep(0.2f, 0.48f, glm::distance(point, Vec2(0.5f)))); });
}

}  // namespace patterns
