/*
 * Builds punches and shakes as lists of turning points, which Swing plays as one tween of a wobble
 * component. Punch and Shake differ only in how they choose the points; the public functions pick
 * position, degrees or scale. AppliedOffset remembers what was added, so the motion can be taken
 * back at any moment.
 */
#include "engine/motion/timeline.h"
#include "engine/scene/random.h"

namespace tween {
namespace {

using Offsetter = Vec3 Wobble::*;

/// The offset that a swinging tween has applied. It is taken back when the tween is dropped half-way.
struct AppliedOffset {
  ~AppliedOffset() { Set(Vec3(0)); }
  void Set(Vec3 now) {
    if (!target) return;
    Wobble change;
    // Only the change since the last call is added, so several swings and other wobbles can act on
    // the same object.
    change.*offsetter = now - offset;
    offset = now;
    target->AddWobble(change);
  }

  Ref<Object> target;
  Offsetter offsetter = nullptr;
  Vec3 offset{0};
};

/// From rest through each of the turning points and back to rest.
Tween Swing(Ref<Object> target, Offsetter offsetter, std::vector<Vec3> points, float seconds) {
  if (!target) return {};
  points.insert(points.begin(), Vec3(0));
  points.emplace_back(0);

  const auto begin = [=]() -> Timeline::Apply {
    // The offset is shared because copies of the function must not each take it back on
    // destruction. `begin` keeps its own points and can therefore begin again.
    return [points, applied = std::make_shared<AppliedOffset>(target, offsetter)](float t) {
      const float along = Clamp01(t) * (points.size() - 1);
      // Four turning points and two rests make five stretches. Half-way, `along` is 2.5, between
      // points 2 and 3; at the end the limit keeps `from` at 4, so the swing lands on rest.
      const size_t from = std::min(static_cast<size_t>(along), points.size() - 2);
      applied->Set(glm::mix(points[from], points[from + 1], Eased(Ease::OutQuad, along - from)));
    };
  };
  // Linear, since each stretch is already eased above and the default ease would distort their
  // even timing.
  return Tween(Timeline::Make({.object = target}, seconds, Timeline::Channel::None, begin)).SetEase(Ease::Linear);
}

// One second at a vibrato of 10 gives 9 turning points, hence 10 stretches. There is at least one
// point, however short the time.
int SwingCount(float seconds, int vibrato) { return std::max(static_cast<int>(vibrato * seconds), 2) - 1; }

Tween Punch(Ref<Object> target, Offsetter offsetter, Vec3 punch, float seconds, int vibrato, float elasticity) {
  std::vector<Vec3> points(SwingCount(seconds, vibrato));
  for (size_t i = 0; i < points.size(); ++i) {
    // With four points and an elasticity of 1 the factors are 1, -0.75, 0.5 and -0.25; an
    // elasticity of 0 returns to rest between swings.
    points[i] = punch * (1 - static_cast<float>(i) / points.size()) * (i % 2 ? -Clamp01(elasticity) : 1);
  }
  return Swing(target, offsetter, std::move(points), seconds);
}

Tween Shake(Ref<Object> target, Offsetter offsetter, Vec3 strength, float seconds, ShakeOptions options) {
  std::vector<Vec3> points(SwingCount(seconds, options.vibrato));
  Vec3 direction = Random::OnUnitSphere();
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec3 axis = Random::OnUnitSphere();
    // Each swing reverses the one before and then strays by a random angle; with a randomness of 0
    // it goes straight back and forth.
    direction = AngleAxis(Random::Range(0.0f, options.randomness), axis) * -direction;
    points[i] = direction * strength * (options.fadesOut ? 1 - static_cast<float>(i) / points.size() : 1);
  }
  return Swing(target, offsetter, std::move(points), seconds);
}

}  // namespace

Tween PunchRotation(Ref<Object> target, Vec3 degrees, float seconds, int vibrato, float elasticity) {
  return Punch(target, &Wobble::degrees, degrees, seconds, vibrato, elasticity);
}

Tween PunchScale(Ref<Object> target, float punch, float seconds, int vibrato, float elasticity) {
  return Punch(target, &Wobble::scale, Vec3(punch), seconds, vibrato, elasticity);
}

Tween ShakePosition(Ref<Object> target, Vec3 strength, float seconds, ShakeOptions options) {
  return Shake(target, &Wobble::position, strength, seconds, options);
}

Tween ShakeRotation(Ref<Object> target, Vec3 degrees, float seconds, ShakeOptions options) {
  return Shake(target, &Wobble::degrees, degrees, seconds, options);
}

Tween ShakeScale(Ref<Object> target, float strength, float seconds, ShakeOptions options) {
  return Shake(target, &Wobble::scale, Vec3(strength), seconds, options);
}

}  // namespace tween
