/*
 * Draws every number from one generator kept in the process state, so a seed fixes the sequence
 * only while the order of calls stays the same.
 */
#include "engine/scene/random.h"

#include <random>

#include "engine/scene/engine.h"

namespace Random {
namespace {

struct Generator {
  std::mt19937 next;
};

template <class V>
V InsideUnitBall() {
  while (true) {
    V point;
    for (int axis = 0; axis < V::length(); ++axis) point[axis] = Range(-1.0f, 1.0f);
    // Points outside the ball are redrawn, which keeps the spread even. Very short ones are too,
    // so that OnUnitSphere can normalize the result.
    if (const float length = glm::length(point); length <= 1 && length > 1e-3f) return point;
  }
}

}  // namespace

void Seed(unsigned seed) { ProcessState<Generator>().next.seed(seed); }

int Range(int min, int max) {
  return max <= min ? min : std::uniform_int_distribution(min, max - 1)(ProcessState<Generator>().next);
}

float Range(float min, float max) {
  return std::lerp(min, max, static_cast<float>(ProcessState<Generator>().next() / double{std::mt19937::max()}));
}

Vec2 InsideUnitCircle() { return InsideUnitBall<Vec2>(); }
Vec3 InsideUnitSphere() { return InsideUnitBall<Vec3>(); }
Vec3 OnUnitSphere() { return glm::normalize(InsideUnitSphere()); }

}  // namespace Random
