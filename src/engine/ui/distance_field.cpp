/*
 * Turns a glyph's edges into a field of bytes by giving every pixel its distance to the nearest
 * edge and a sign from the winding number. Each edge goes through Measure and Cross, which gather
 * both in a Grid; the last loop merges them.
 */
#include "engine/ui/distance_field.h"

namespace {

constexpr float kReach = DistanceField::kOutside * DistanceField::kPixelsPerEm;

/// In a space where pixel centres lie on whole numbers.
struct Grid {
  int width, height;
  // Starts at the reach of 0.21 * 64 = 13.44 pixels, the farthest distance that is stored outside
  // the edge.
  std::vector<float> squaredDistances = std::vector<float>(width * height, std::pow(kReach, 2.0f));
  /// Summed along a row, the winding number.
  std::vector<int> crossings = std::vector<int>(width * height);

  void Measure(Vec2 from, Vec2 to) {
    const Vec2 run = to - from;
    // The floor keeps an edge of no length from dividing by 0; it is then measured as a point.
    const Vec2 share = run / std::max(glm::dot(run, run), 1e-12f);
    const glm::ivec2 first = glm::max(glm::ivec2(glm::min(from, to) - kReach), 0);
    const glm::ivec2 last = glm::min(glm::ivec2(glm::max(from, to) + kReach), {width - 1, height - 1});
    for (int y = first.y; y <= last.y; ++y) {
      float* row = &squaredDistances[y * width];
      for (int x = first.x; x <= last.x; ++x) {
        const Vec2 point = Vec2(x, y) - from;
        const Vec2 away = point - run * std::min(std::max(glm::dot(point, share), 0.0f), 1.0f);
        row[x] = std::min(row[x], glm::dot(away, away));
      }
    }
  }

  void Cross(Vec2 from, Vec2 to) {
    // The upper end is excluded, so a corner shared by two edges counts once: y from 1 to 3
    // crosses rows 1 and 2, and the next edge takes row 3. Level edges cross none, which avoids a
    // division by 0.
    for (int y = std::ceil(std::min(from.y, to.y)); y < std::max(from.y, to.y); ++y) {
      const int x = std::ceil(from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y));
      crossings.at(y * width + x) += to.y > from.y ? 1 : -1;
    }
  }
};

}  // namespace

DistanceField MakeDistanceField(std::span<const Edge> edges, const Box& bounds) {
  constexpr float kScale = DistanceField::kPixelsPerEm;
  const Box area = DistanceField::AreaAround(bounds);
  const Box pixels{area.min * kScale, area.max * kScale};
  Grid grid{static_cast<int>(pixels.Size().x), static_cast<int>(pixels.Size().y)};
  // Flips y, as rows run downwards, and moves pixel centres to whole numbers.
  const Affine toGrid{{kScale, 0}, {0, -kScale}, Vec2(-pixels.min.x, pixels.max.y) - 0.5f};
  for (const auto& [from, to] : edges) {
    grid.Measure(toGrid(from), toGrid(to));
    grid.Cross(toGrid(from), toGrid(to));
  }

  DistanceField field{grid.width, grid.height};
  int winding = 0;
  for (size_t i = 0; i < grid.crossings.size(); ++i) {
    // Never reset between rows, since the crossings of closed contours add up to 0 on each row.
    winding += grid.crossings[i];
    const float inwards = std::sqrt(grid.squaredDistances[i]) / (winding != 0 ? kScale : -kScale);
    // The edge itself lies at 0.21 / 0.28 = 0.75, stored as 191.
    const float value = (inwards + DistanceField::kOutside) / (DistanceField::kOutside + DistanceField::kInside);
    field.values.push_back(255 * Clamp01(value) + 0.5f);
  }
  return field;
}
