/*
 * Adds each species' movement to the shared feeding round. The dragon hops from a routine that
 * ends once it is starving, while the swimmers loop along a closed path and turn at its corners.
 * Each Start runs the one in Products first, which finds the animator and begins the hunger timer.
 */
#include "habitat/creatures/species.h"

#include "engine/motion/tween.h"
#include "engine/scene/random.h"
#include "habitat/keeper/player_controller.h"

namespace _Emberwood::Scripts {

void Dragon::Start() {
  Products::Start();
  restingHeight = object.LocalPosition().y;
  StartRoutine(ProductAnimSeq());
}

void Dragon::ServeFood() {
  Products::ServeFood();
  StartRoutine(ProductAnimSeq());
}

Routine Dragon::ProductAnimSeq() {
  object.Child(0).SetLocalRotation(Euler(0, 135, 0));
  co_await Seconds(2);

  animator->SetTrigger(animParam.idle);
  // Hunger is looked at once a round, so the waits and the hop of the current round finish first.
  while (!_isStarving) {
    co_await Seconds(static_cast<float>(Random::Range(3, 5)));
    Hop();
    // A hop lasts 2.5 + 1 + 2 + 1 + 2.5 = 9 seconds, so this routine's next one cannot overlap it.
    co_await Seconds(static_cast<float>(Random::Range(10, 12)));
  }

  animator->SetBool(animParam.walk, true);
  // Goes to the noted height, as a hop begun by another routine may have left the dragon above it.
  tween::MoveLocal(object, tween::Y, restingHeight, 1).OnComplete(*this, [this] {
    animator->SetBool(animParam.walk, false);
  });
}

void Dragon::Hop() {
  // A full turn either way, so the dragon lands facing as it did before.
  const float turn = Random::Range(0, 2) == 0 ? 360 : -360;
  animator->SetBool(animParam.walk, true);
  tween::Sequence(*this)
      .Append(tween::MoveLocal(object, tween::Y, restingHeight + 4, 2.5f))
      .AppendInterval(1)
      .Append(tween::RotateBy(object, {0, turn, 0}, 2))
      .AppendInterval(1)
      .Append(tween::MoveLocal(object, tween::Y, restingHeight, 2.5f))
      .AppendCallback([this] { animator->SetBool(animParam.walk, false); });
}

void Pacer::Pace(float reach) {
  constexpr float kArrivalDistance = 0.25f;
  path = {{{-reach, 0, -reach}, {reach, 0, -reach}, {reach, 0, 2}, {-reach, 0, 2}, {-reach, 0, -reach}}};
  // Converted before SetPosition moves the object, because the result depends on where the object
  // stands.
  for (Vec3& point : path) point = object.TransformPoint(point);
  object.SetPosition(path[0]);

  // The path starts from the second point, since the object already stands on the first.
  tween::Path(object, {path.begin() + 1, path.end()}, static_cast<float>(Random::Range(10, 25)))
      .SetEase(Ease::InSine)
      .SetLoops(kForever)
      .OnUpdate(*this, [this] {
        if (glm::distance(object.Position(), path[nextWaypoint]) > kArrivalDistance) return;

        OnWaypoint(nextWaypoint);
        // Runs through 0, 1, 2, 3 and back to 0, so `index + 1` in OnWaypoint is at most 4, the
        // closing point. That point is the first corner again and is handled as index 0 of the
        // next lap.
        nextWaypoint = (nextWaypoint + 1) % (path.size() - 1);
      });
}

void Pacer::OnWaypoint(size_t index) { tween::LookAt(object, path[index + 1], 0.5f); }

void Saurel::Start() {
  Products::Start();
  SaurelMovement();
}

void Saurel::ServeFood() {
  Products::ServeFood();
  const Vec3 keeper = PlayerController::Instance->object.Position();
  // Its own height replaces the keeper's, so it turns without tilting.
  tween::LookAt(object, {keeper.x, object.Position().y, keeper.z}, 1);
}

void Saurel::OnWaypoint(size_t index) {
  Pacer::OnWaypoint(index);
  tween::ShakeScale(object, 0.5f, 0.25f, {.vibrato = 5});
}

void Shark::Start() {
  Products::Start();
  for (Collider* collider : object.GetAllInChildren<Collider>()) collider->isTrigger = true;
  SharkMovement();
}

}  // namespace _Emberwood::Scripts
