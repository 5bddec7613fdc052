/*
 * Gets the game back to its start screen in rounds of at most a second: lift the finger, tap one
 * way out, then steer until the round ends or the level changes. A separate walk moves the keeper
 * by holding the joystick towards a place. Both act through the driver's finger and leave it
 * lifted when they return normally.
 */
#include "playtest/autopilot.h"

#include "engine/scene/input.h"
#include "engine/scene/levels.h"
#include "engine/scene/time.h"
#include "playtest/arena_pilot.h"
#include "playtest/driver.h"
#include "playtest/side_pilot.h"

namespace {

constexpr int kPatienceSeconds = 600;
/// A careful Reefbite player never starves, so the pilot lets go in the end.
constexpr int kLongestSwimSeconds = 20;
constexpr std::array kArenaWaysOn{"closeButton", "btnCloseAd", "btnClaim",         "crossBtn",   "btnNext",
                                  "btnNoThanks", "btnCross",   "btnCrossCallBack", "txtNothanks"};
/// There btnNext is the advert.
constexpr std::array kMiniGameWaysOn{"closeButton", "btnCloseAd",  "btnClaim",
                                     "crossBtn",    "btnNoThanks", "btnTapToPlay"};

void WalkStraight(Driver& game, const Ref<Object>& keeper, Vec3 place) {
  constexpr float kStride = 0.4f, kNear = 0.5f;
  const Vec2 thumb = Screen::Size() * Vec2(0.5f, 0.2f);
  const auto gap = [&] { return Vec2(place.x - keeper->Position().x, place.z - keeper->Position().z); };
  if (!keeper) return;

  // One stride is one frame. A gap of 5 allows 22 strides, ten to spare, so a barred way cannot
  // hold the loop forever.
  int strides = 10 + static_cast<int>(glm::length(gap()) / kStride);
  game.Down(thumb);
  while (keeper && strides-- > 0 && glm::length(gap()) > kNear) game.Move(thumb + Normalized(gap()) * 200.0f);
  game.Up();
}

}  // namespace

void PlayOnToStartScreen(Driver& game, bool draws) {
  const auto tryTap = [&](const char* name) { return game.TryTap(name); };
  SidePilot sidePilot;
  std::string level;
  for (int seconds = 0; !game.CanTap("StartPanel/btnSettings"); ++seconds) {
    if (seconds > kPatienceSeconds) throw std::runtime_error("no way back to the start screen from level " + level);
    level = Levels::Current();

    // Steering leaves the finger down, and a tap needs it lifted first.
    game.Up();
    const bool isArena = level == "0";
    // The search stops at the first button tapped, so the order of a list is its priority.
    isArena ? std::ranges::any_of(kArenaWaysOn, tryTap) : std::ranges::any_of(kMiniGameWaysOn, tryTap);
    const bool swims = !isArena && Time::SinceLevelLoad() < kLongestSwimSeconds;
    game.WaitUntil(
        [&] {
          if (Levels::Current() != level) return true;
          if (isArena) SteerArenaShark();
          if (swims) sidePilot.Play();
          return false;
        },
        1);
    if (draws) game.Draw();
  }
  game.Up();
}

void WalkInHabitat(Driver& game, Vec3 place) {
  const Ref<Object> keeper = FindWithTag("Player");
  // From (3, 2) to (5, 9) in x and z, the turns are (0, 2), (0, 9) and (5, 9).
  for (const Vec3& turn : {Vec3(0, 0, keeper->Position().z), Vec3(0, 0, place.z), place})
    WalkStraight(game, keeper, turn);
}
