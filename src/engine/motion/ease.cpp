/*
 * Computes easing curves as plain functions of progress, without any state. Eased pins both ends
 * and picks the formula; "out" curves are mostly "in" curves run on the remaining time and
 * subtracted from 1.
 */
#include "engine/motion/ease.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;

// Dips below zero before rising: at 0.5 with kOvershoot it is about -0.088, so OutBack there is
// about 1.088.
float Back(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

float Bounce(float t) {
  // A parabola whose lowest point is `low`, at middle / 2.75. The second arc dips to 0.75 and
  // meets its neighbours at 1.
  const auto arc = [t](float middle, float low) { return 7.5625f * std::pow(t - middle / 2.75f, 2.0f) + low; };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

}  // namespace

float Eased(Ease ease, float t) {
  // Makes the ends exact, which the elastic formula alone would only approach.
  if (t <= 0) return 0;
  if (t >= 1) return 1;

  const float rest = 1 - t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::InOutSine:
      return (1 - std::cos(t * kPi)) / 2;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - rest * rest;
    case Ease::InOutFlash:  // a single flash
      return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - rest * rest * rest;
    case Ease::OutBack:
      return 1 - Back(rest, kOvershoot);
    case Ease::InOutBack:
      return t < 0.5f ? Back(2 * t, kOvershoot * 1.525f) / 2 : 1 - Back(2 * rest, kOvershoot * 1.525f) / 2;
    case Ease::OutElastic:
      return 1 + std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * 2 * kPi / 3);
    case Ease::OutBounce:
      return Bounce(t);
  }
  return t;
}
