/*
 * Turns finger gestures into the player's heading and dashes, and gives bots random courses. Both
 * kinds move the root along moveDirection and turn only the visuals. At a wall the player is swung
 * round over a fixed time with steering off, while a bot simply has its heading negated.
 */
#include "arena/match/game_manager.h"
#include "arena/sharks/bot_manager.h"
#include "arena/sharks/camera_controller.h"
#include "arena/sharks/player_controller.h"
#include "engine/scene/input.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "services/haptics/haptic_controller.h"
#include "shell/sound/sound_manager.h"

namespace {

constexpr float kUnitsPerSpeed = 20;
constexpr float SWIPE_THRESHOLD = 10;
constexpr float kDoubleTapSeconds = 0.2f;
constexpr float kDashSeconds = 0.3f;
constexpr float kDashCooldownSeconds = 2.5f;
constexpr float kTurnAroundSeconds = 0.75f;
constexpr float kReversalCooldownSeconds = 5;

}  // namespace

void PlayerController::StepPlayer() {
  // A finger that goes down while the shark turns at a wall must still steer from there afterwards.
  if (Input::WasPressed()) mouseStartPosition = fingerUp = Input::Position();
  // Update runs TurnAtWall before this, and that call clears the flag when the turn is done.
  if (_isCollidingWall) return;

  ReadDashGestures();
  if (Input::IsHeld()) FollowDrag();
  object.Move(moveDirection * speed * kUnitsPerSpeed * Time::Delta());
  UpdateFlare();
}

void PlayerController::ReadDashGestures() {
  if (Input::WasPressed()) {
    // A second press within 0.2 seconds dashes: presses at 0 and 0.15 do, but at 0 and 0.3 the
    // branch below has cleared the flag in between.
    if (_singleTap && !dashCooldown) StartRoutine(Dash());
    _singleTap = !_singleTap;
    _timeForDoubleTap = Time::Now();
  } else if (Time::Now() - _timeForDoubleTap > kDoubleTapSeconds) {
    _singleTap = false;
  }

  // The release of the press that started the match is no flick.
  const bool isFlick =
      Input::WasReleased() && fingerUp != Vec2(0) && glm::distance(Input::Position(), fingerUp) > SWIPE_THRESHOLD;
  // The flag stays set until the cooldown clears it, so further flicks before then do nothing.
  if (isFlick && !std::exchange(swiped, true)) StartRoutine(Dash());
}

void PlayerController::FollowDrag() {
  const Vec2 finger = Input::Position();
  if (mouseStartPosition == Vec2(0)) mouseStartPosition = finger;

  const float drag = glm::distance(finger, mouseStartPosition);
  if (drag > turnTresHold) {
    // On a long drag the start point is pulled along, to sit `sensitivity` behind the finger on
    // the current heading. The finger then need not travel all the way back to turn the shark.
    if (drag > sensitivity) mouseStartPosition = finger - Vec2(moveDirection.x, moveDirection.z) * sensitivity;
    const Vec2 currentDirection = Normalized(finger - mouseStartPosition);
    // Blending also shortens the heading in a sharp turn. On a full reversal its length along the
    // old course goes 1, 0.6, 0.28, so the shark brakes before it comes round.
    moveDirection = Lerp(moveDirection, Vec3(currentDirection.x, 0, currentDirection.y), movementSmoothing);
  }

  const Quat targetRotation = LookRotation(moveDirection);
  if (visuals->Rotation() == targetRotation) return;
  visuals->SetRotation(
      Slerp(visuals->Rotation(), targetRotation * Euler(0, 360 * Time::Delta(), 0), rotationSmoothing));
}

Routine PlayerController::Dash() {
  GameManager::Instance->cameraController->cameraDashFX->Play();
  DashParticleFx->SetActive(true);
  isDashing = true;
  SoundManager::sharedInstance->PlaySFX(SoundManager::sharedInstance->SpeedUpSound);
  speed *= dashSpeedMultiplier;
  Marlo::HapticController::Vibrate(30);

  dashCooldown = true;
  CallAfter(kDashCooldownSeconds, [this] { dashCooldown = swiped = false; });
  co_await Seconds(kDashSeconds);

  // Set from the saved value rather than divided back, so no error builds up. At 0.7 times 3 times
  // 20, a dash covers about 42 units a second.
  speed = originalSpeed;
  DashParticleFx->SetActive(false);
  isDashing = false;
}

void PlayerController::FlipPlayer() {
  _flipTimer = 0;
  // Fixed once at contact; taken anew each frame, it would turn along with the visuals and never
  // be reached.
  _flipDirection = -visuals->Forward();
  _isCollidingWall = true;
}

void PlayerController::TurnAtWall() {
  if (_flipTimer < kTurnAroundSeconds) {
    visuals->SetRotation(Slerp(visuals->Rotation(), LookRotation(_flipDirection, visuals->Up()), 0.1f));
    _flipTimer += Time::Delta();
    return;
  }

  _isCollidingWall = false;
  // Takes up the heading that the visuals have reached, flattened so that the shark keeps its
  // depth.
  moveDirection = Normalized(visuals->Forward() * Vec3(1, 0, 1));
}

void PlayerController::StepBot() {
  const Vec3 course = moveDirection * movementSmoothing;
  // For bots the drag distance and smoothing act as speed factors: 0.5 times 0.34 times 75 gives
  // 12.75 units a second, against the player's 14.
  object.Move(Vec3(course.x, 0, course.z) * speed * maxDragDistance * Time::Delta());
  visuals->SetRotation(Slerp(visuals->Rotation(), LookRotation(course), rotationSmoothing));
}

Routine PlayerController::Wander() {
  while (true) {
    const Vec2 point = PointGenerator::Instance->GetRandomPoint();
    // The point's y is the arena's z. The heading is set once per pick, so a bot may swim on past
    // the point until the next one.
    moveDirection = Normalized(Vec3(point.x - object.Position().x, 0, point.y - object.Position().z));
    co_await Seconds(Random::Range(5, 10));
  }
}

void PlayerController::ChangeDirection() {
  moveDirection = -moveDirection;
  _isFlipped = true;
  CallAfter(kReversalCooldownSeconds, [this] { _isFlipped = false; });
}
