/*
 * Turns the joystick's tilt into running, turning and the matching animation. Update picks the
 * state from the tilt and from whether the stack holds food, and Run does the moving. WayTowards
 * borrows the same character controller to probe a path.
 */
#include "habitat/keeper/player_controller.h"

#include "engine/scene/input.h"
#include "engine/scene/time.h"
#include "habitat/coins/i_collectable.h"

namespace _Emberwood::Scripts {

namespace {

constexpr float kDeadZone = 0.2f;

/// One step of a critically damped spring, which covers most of the turn in `smoothSeconds`.
float SmoothDampAngle(float from, float to, float& velocity, float smoothSeconds) {
  // This is the spring's exact solution, so it holds for long frames too; smoothSeconds must be
  // above 0. From 350 to 10 degrees the gap is -20 and the goal 370, so the turn goes the short
  // way. From rest, with 0.1 seconds and a 1/30 second frame, the first step ends near 353.
  const float stiffness = 2 / smoothSeconds;
  const float gap = -DeltaAngle(from, to);
  const float pull = (velocity + stiffness * gap) * Time::Delta();
  const float decay = std::exp(-stiffness * Time::Delta());
  velocity = (velocity - stiffness * pull) * decay;
  return from - gap + (gap + pull) * decay;
}

}  // namespace

void PlayerController::OnCreate() {
  // The flag is static and outlives the level, so a value of false from an earlier visit would
  // leave the new keeper stuck.
  isMoveEnabled = true;
  Instance = this;
  _animController = object.Get<PlayerAnimController>();
  _handTutorial->SetActive(_shouldHandTutorialActive);
}

void PlayerController::Update() {
  if (!isMoveEnabled) {
    _animController->PlayAnimIdle();
    return;
  }

  horizontal = joystick->Horizontal();
  vertical = joystick->Vertical();
  if (Input::WasPressed()) {
    if (_joystickCanvas->Mode() == RenderMode::Overlay) _joystickCanvas->SetMode(RenderMode::Camera);
    _handTutorial->SetActive(false);
  }

  const Vec3 direction{horizontal, 0, vertical};
  const bool isCarrying = _foodCollectionManager->HasAvailableFood();
  _magnitude = glm::length(direction);
  if (_magnitude > kDeadZone) {
    isCarrying ? _animController->PlayAnimRunWithBasket() : _animController->PlayAnimRun();
    Run(direction);
  } else {
    isCarrying ? _animController->PlayAnimIdleWithBasket() : _animController->PlayAnimIdle();
  }

  const Vec3 position = object.Position();
  // Undoes any change of height that the move caused, such as a climb onto an obstacle's edge.
  object.SetPosition({position.x, kGroundHeight, position.z});
}

void PlayerController::Run(Vec3 direction) {
  // The arguments are x then z, so 0 degrees is along +z and a tilt to the right gives 90.
  const float heading = glm::degrees(std::atan2(direction.x, direction.z));
  const float yaw = SmoothDampAngle(EulerAngles(object.Rotation()).y, heading, _turnSmoothVelocity, _turnSmoothTime);
  object.SetRotation(Euler(0, yaw, 0));
  // The direction isn't normalized, so half a tilt gives half the speed.
  _characterController->Move(direction * _moveSpeed * Time::Delta());
}

Vec3 PlayerController::WayTowards(Vec3 place) {
  const Vec3 start = object.Position();
  // The controller really makes the move, so that obstacles stop it, and is then put back.
  _characterController->Move(Vec3(place.x - start.x, 0, place.z - start.z));
  const Vec3 end = object.Position();
  object.SetPosition(start);
  return {end.x, start.y, end.z};
}

void PlayerCollision::OnTriggerEnter(Collider& other) {
  if (auto* collectable = other.object.Get<ICollectable>()) collectable->Collect(_playerController->coinTr);
}

}  // namespace _Emberwood::Scripts
