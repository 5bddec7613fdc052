#include "engine/render/decals.h"

#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace {

/// The shortest piece of a trail, as a share of its width: shorter ones would fold over in a turn.
constexpr float kPieceLength = 0.5f;

}  // namespace

void TrailRenderer::LateUpdate() {
  const float delta = Time::Delta();
  for (Point& point : points) point.age += delta;

  // One point is kept past its time, so that the tail shortens smoothly.
  const auto firstAlive = std::ranges::find_if(points, [this](const Point& point) { return point.age < seconds; });
  if (firstAlive == points.end()) {
    points.clear();
  } else if (firstAlive != points.begin()) {
    points.erase(points.begin(), firstAlive - 1);
  }

  if (isEmitting) Extend();
  wasEmitting = isEmitting;
}

void TrailRenderer::Extend() {
  Vec3 position = object.Position();
  position.y = height.value_or(position.y);

  if (points.empty() || !wasEmitting) {
    points.push_back({.position = position, .startsRibbon = true});
    return;
  }

  // The newest point follows the object until it is a whole piece from the one before.
  const bool isPieceWhole = points.size() < 2 || points.back().startsRibbon ||
                            glm::distance(points.back().position, points[points.size() - 2].position) >=
                                kPieceLength * std::max(startWidth, endWidth);
  if (isPieceWhole) points.emplace_back();
  points.back() = {.position = position};
}

void TrailRenderer::OnDisable() {
  Listed::OnDisable();
  Clear();
}
