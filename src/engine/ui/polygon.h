#pragma once

#include <array>

#include "engine/ui/geometry.h"

/// A rectangle with a picture and colours on it, and what is left of that after a few straight cuts.
class Polygon {
 public:
  struct Corner {
    Vec2 at;
    Vec2 uv;
    Color color;
  };
  /// The rectangle's four and one more for each cut: two for a fill amount and four for a mask.
  static constexpr int kMostCorners = 10;

  Polygon(const Box& box, const Box& uv, Color bottom, Color top);

  /// Keeps the side of the line through `point` to which `normal` points.
  void Cut(Vec2 point, Vec2 normal);
  void CutTo(const Box& box);
  void Transform(const Affine& transform);

  bool IsEmpty() const { return count < 3; }
  const Corner* begin() const { return corners.data(); }
  const Corner* end() const { return corners.data() + count; }

 private:
  std::array<Corner, kMostCorners> corners;
  int count = 4;
};
