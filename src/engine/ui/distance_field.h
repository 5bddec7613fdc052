#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/ui/geometry.h"

struct Edge {
  Vec2 from, to;
};

/// The distance to a glyph's edge, from which the glyph and any outline of it are drawn sharp at any size.
struct DistanceField {
  static constexpr float kPixelsPerEm = 64;
  /// In ems: a value of 0 lies this far outside the edge, 255 this far inside.
  static constexpr float kOutside = 0.21f;
  static constexpr float kInside = 0.07f;

  /// What the field of a glyph with those bounds covers, in ems.
  static Box AreaAround(const Box& bounds) {
    const Box needed = bounds.Grown(Vec2(kOutside));
    return {glm::floor(needed.min * kPixelsPerEm) / kPixelsPerEm, glm::ceil(needed.max * kPixelsPerEm) / kPixelsPerEm};
  }

  int width = 0;
  int height = 0;
  /// Top row first.
  std::vector<uint8_t> values;
};

/// `edges` are closed contours within `bounds`, in ems, filled by the non-zero rule.
DistanceField MakeDistanceField(std::span<const Edge> edges, const Box& bounds);
