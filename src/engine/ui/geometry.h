#pragma once

#include "engine/scene/math.h"

/// An upright rectangle.
struct Box {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.0f; }
  /// The point at those fractions of the width and the height.
  Vec2 PointAt(Vec2 fraction) const { return min + fraction * Size(); }
  bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  bool Contains(const Box& other) const { return Contains(other.min) && Contains(other.max); }
  Box Within(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  Box Grown(Vec2 margin) const { return {min - margin, max + margin}; }
  bool operator==(const Box&) const = default;
};

/// A map from one plane to another, given by where it takes the two axes and the origin.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0};

  /// The matrix as seen along z.
  static Affine Of(const Mat4& matrix) { return {Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3])}; }

  Vec2 operator()(Vec2 point) const { return origin + x * point.x + y * point.y; }
  /// The least box around the image of `box`.
  Box operator()(const Box& box) const {
    const Vec2 center = (*this)(box.Center());
    return Box{center, center}.Grown((glm::abs(x) * box.Size().x + glm::abs(y) * box.Size().y) / 2.0f);
  }
  float AreaScale() const { return std::abs(x.x * y.y - x.y * y.x); }
  bool IsUpright() const { return std::abs(x.y) + std::abs(y.x) < 1e-4f; }
  /// Whether the point lies in the image of `box`.
  bool Covers(const Box& box, Vec2 point) const {
    return AreaScale() > 0 && box.Contains(glm::inverse(glm::mat2(x, y)) * (point - origin));
  }
};
