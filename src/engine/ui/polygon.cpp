/*
 * Holds the corners in order round the outline, which Cut relies on as it walks from each to the
 * next. Position, picture coordinates and colour are cut together, so the picture stays in place;
 * Transform moves only the positions.
 */
#include "engine/ui/polygon.h"

Polygon::Polygon(const Box& box, const Box& uv, Color bottom, Color top) {
  corners[0] = {box.min, uv.min, bottom};
  corners[1] = {{box.max.x, box.min.y}, {uv.max.x, uv.min.y}, bottom};
  corners[2] = {box.max, uv.max, top};
  corners[3] = {{box.min.x, box.max.y}, {uv.min.x, uv.max.y}, top};
}

void Polygon::Cut(Vec2 point, Vec2 normal) {
  const auto depth = [&](const Corner& corner) { return glm::dot(corner.at - point, normal); };
  if (std::all_of(begin(), end(), [&](const Corner& corner) { return depth(corner) >= 0; })) return;

  // The corners are overwritten while the old ones are still being read.
  const Polygon whole = *this;
  count = 0;
  const auto keep = [this](const Corner& corner) {
    if (count < kMostCorners) corners[count++] = corner;
  };
  for (int i = 0; i < whole.count; ++i) {
    const Corner& from = whole.corners[i];
    const Corner& to = whole.corners[(i + 1) % whole.count];
    if (depth(from) > 0) keep(from);
    if ((depth(from) > 0) == (depth(to) > 0)) continue;

    // One depth is above 0 and the other isn't, so the divisor can't be 0. Depths of 3 and -1 give
    // 0.75 of the way.
    const float t = depth(from) / (depth(from) - depth(to));
    keep({Lerp(from.at, to.at, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
  }
}

void Polygon::CutTo(const Box& box) {
  Cut(box.min, {1, 0});
  Cut(box.min, {0, 1});
  Cut(box.max, {-1, 0});
  Cut(box.max, {0, -1});
}

void Polygon::Transform(const Affine& transform) {
  for (int i = 0; i < count; ++i) corners[i].at = transform(corners[i].at);
}
