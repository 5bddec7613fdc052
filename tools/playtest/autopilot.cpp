#include "playtest/autopilot.h"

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

}  // namespace

void PlayOnToStartScreen(Driver& game, bool draws) {
  const auto tryTap = [&](const char* name) { return game.TryTap(name); };
  SidePilot sidePilot;
  std::string level;
  for (int seconds = 0; !game.CanTap("StartPanel/btnSettings"); ++seconds) {
    if (seconds > kPatienceSeconds) throw std::runtime_error("no way back to the start screen from level " + level);
    level = Levels::Current();

    game.Up();
    const bool isArena = level == "0";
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
