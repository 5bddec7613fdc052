/*
 * Drives the game as a random player and looks for faults after each action. Launch quits the
 * running game, writes new settings into the data folder and starts again on the same save; Play
 * then repeats Act, an occasional drawing and FindFault until its time is up or a fault turns up.
 * The choices made here draw on one generator, so adding, dropping or reordering a draw changes
 * what a seed plays from there on. Actions note themselves before they begin, so that Story can
 * tell what led to a fault.
 */
#include "soak/random_player.h"

#include <fmt/ranges.h>

#include <nlohmann/json.hpp>

#include "core/tag_manager.h"
#include "data/player/resources_data.h"
#include "engine/scene/input.h"
#include "engine/scene/levels.h"
#include "engine/scene/time.h"
#include "platform/ad_mediation.h"
#include "platform/files.h"
#include "playtest/arena_pilot.h"
#include "playtest/autopilot.h"

namespace {

constexpr double kLostAfterSeconds = 900;
constexpr float kLongestHuntSeconds = 20;
constexpr size_t kActionsKept = 16;
constexpr std::array kBalances{ResourceIndex::coinsIndex, ResourceIndex::foodsIndex, ResourceIndex::bucksIndex,
                               ResourceIndex::evoMatarialsIndex};
constexpr std::array kNonsense{"",  "-1", "0",   "2147483647", "-2147483648", "99999999999", "1.5", "yes",
                               ",", "7",  "0,0", "-3,-9",      "1,2,x",       "{}",          "٣"};
constexpr std::array kHabitatFinds{"CoinPrefab", "EggReward", "CollectableKey", "FoodDeliveryPoint"};
constexpr std::array kLanguages{"English", "German", "Arabic", "French", "Japanese", "Klingon"};
// An entry that stands twice is twice as likely, so half of the launches get 540 by 960.
constexpr std::array<platform::WindowSize, 4> kWindows{{{540, 960}, {540, 960}, {432, 960}, {960, 540}}};

// Lets numbered copies of a button share one count: "Cell12/btnBuy" and "Cell3/btnBuy" both become
// "Cell/btnBuy". The letter is taken as unsigned because isdigit is undefined for negative values.
std::string WithoutDigits(std::string path) {
  std::erase_if(path, [](unsigned char letter) { return std::isdigit(letter); });
  return path;
}

}  // namespace

RandomPlayer::RandomPlayer(const std::filesystem::path& dataFolder, unsigned seed) : dice(seed) {
  // Launch moves this clock on by dereferencing it, so it needs a value from the start.
  game.options.device = {.dataFolder = dataFolder, .now = 1'700'000'000};
}

void RandomPlayer::Launch() {
  game.Quit();
  DrawSettings();
  game.options.seed = dice();
  game.options.window = Pick(kWindows);
  game.options.device.language = Pick(kLanguages);
  // The clock carries over from launch to launch, and the next line moves it by 5 s, 1 hour, 25
  // hours or some 10 days, or sets it back by 25 hours.
  game.options.device.isOnline = Chance(0.85);
  *game.options.device.now += Pick(std::array{5, 3600, 90'000, 900'000, -90'000});
  game.Launch();
  startScreenSeenAt = 0;

  // Random play earns too little to see what lies behind the prices.
  if (Chance(0.3)) {
    for (int id : kBalances) ResourcesData::sharedManager().AddResource(id, Pick(std::array{0, 300, 30'000}), false);
  }
}

void RandomPlayer::DrawSettings() {
  const double changedShare = Pick(std::array{0.0, 0.3, 0.6});
  const double nonsenseShare = Pick(std::array{0.0, 0.2, 0.6});
  auto remote = nlohmann::json::object();
  for (const TagManager::Default& each : TagManager::Defaults()) {
    if (Chance(changedShare)) remote[each.key] = DrawSwitch(each.AsText(), nonsenseShare);
  }
  switches = remote.dump();

  const std::filesystem::path& folder = game.options.device.dataFolder;
  // A file URL needs an absolute path, while the folder may have been given as a relative one.
  const nlohmann::json settings{{"remoteConfigUrl", "file://" + absolute(folder / "remote.json").string()},
                                {"advertNetwork", Chance(0.6) ? "local" : "none"}};
  create_directories(folder);
  platform::ReplaceFile(folder / "remote.json", switches);
  platform::ReplaceFile(folder / "settings.json", settings.dump());
}

// Turns a plain "0" or "1" round, swaps a list for another list, and gives anything else a number
// from 0 to 5, so a built-in "30" may become "4".
std::string RandomPlayer::DrawSwitch(const std::string& builtIn, double nonsenseShare) {
  if (Chance(nonsenseShare)) return Pick(kNonsense);
  if (builtIn == "0") return "1";
  if (builtIn == "1") return "0";
  if (builtIn.find(',') != builtIn.npos) return Pick(std::array{"1,2", "2,3", "0,1,2,3,4,5"});
  return std::to_string(dice() % 6);
}

std::string RandomPlayer::Play(double seconds) {
  for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) {
    const double before = Time::RealNow();
    // Kept from before the action, which may change the level; its whole time counts for the level
    // where it began.
    const std::string level = Levels::Current();
    Act();
    if (Chance(drawnShare)) game.Draw();
    secondsPlayed[level] += Time::RealNow() - before;
    if (std::string fault = FindFault(); !fault.empty()) return fault;
  }
  game.TakeStats();
  return {};
}

void RandomPlayer::Act() {
  using enum platform::AdMediation::Ending;
  // The bounds below add up, so each branch's share is the gap to the bound before it: 52 % taps,
  // 8 % hammering, and so on. The last 7 % only wait.
  const double roll = Between(0, 100);
  if (roll < 52) {
    TapAButton();
  } else if (roll < 60) {
    Hammer();
  } else if (roll < 68) {
    Note("touch");
    game.Drag(AnyPoint(), AnyPoint(), Pick(std::array{0, 0, 3, 20}));
  } else if (roll < 76) {
    Levels::Current() == "GameScene" ? RunErrands() : Wander();
  } else if (roll < 86) {
    Hunt();
  } else if (roll < 89) {
    Leave();
  } else if (roll < 93) {
    Note("script an advert");
    TheDevice().Adverts().Script(Pick(std::array{Reward, Reward, Skip, Fail}));
  }
  game.Wait(Pick(std::array{0.0, 0.0, 0.05, 0.2, 0.4, 0.4, 0.8, 2.0}));
}

/// Left to chance, most of the time would go to Reefbite, and a visit to Reefbite, the habitat or a battle would end at
/// once.
std::vector<ui::ButtonOnScreen> RandomPlayer::TemptingButtons() {
  auto buttons = ui::PressableButtons();
  if (Chance(0.03)) return buttons;

  const std::string& level = Levels::Current();
  const std::string_view shunned = level == "0" ? "/btnReefbite" : level == "1" ? "/btnCross" : "/btnHome";
  std::erase_if(buttons, [&](const auto& each) { return each.path.ends_with(shunned); });
  return buttons;
}

void RandomPlayer::TapAButton() {
  const auto buttons = TemptingButtons();
  if (buttons.empty()) return;

  // A button that has seldom been tried is the likelier one.
  std::vector<double> weights;
  // An untried button weighs 1, one with 3 taps 0.5 and one with 99 taps 0.1. Looking a path up
  // also enters it with a count of 0, so taps holds the buttons that were met here, not just those
  // tapped.
  for (const auto& each : buttons) weights.push_back(1 / std::sqrt(1.0 + taps[WithoutDigits(each.path)]));
  const auto& chosen = buttons[std::discrete_distribution(weights.begin(), weights.end())(dice)];
  ++taps[WithoutDigits(chosen.path)];
  Note("tap " + chosen.path);
  game.Drag(chosen.center, chosen.center, 0);
}

/// As fast as a finger can, and at the places where the buttons were when it began.
void RandomPlayer::Hammer() {
  const auto buttons = TemptingButtons();
  if (buttons.empty()) return;

  auto chosen = Pick(buttons);
  for (int left = 2 + dice() % 4; left > 0; --left) {
    Note("hammer " + chosen.path);
    game.Drag(chosen.center, chosen.center, 0);
    if (Chance(0.4)) chosen = Pick(buttons);
  }
}

void RandomPlayer::Wander() {
  Note("wander");
  const Vec2 thumb = Screen::Size() * Vec2(0.5f, 0.3f);
  game.Down(thumb);
  for (int legs = 1 + dice() % 3; legs > 0; --legs) {
    const double angle = Between(0, 2 * std::numbers::pi);
    game.Move(thumb + Vec2(std::cos(angle), std::sin(angle)) * 200.0f);
    game.Wait(Between(0.1, 1.2));
  }
  game.Up();
}

/// Walks to things in the habitat, and lingers there.
void RandomPlayer::RunErrands() {
  for (int errand = 0; errand < 4 && Levels::Current() == "GameScene"; ++errand) {
    // The upper bound is itself drawn, which favours low numbers: Land1 comes up in about 23 % of
    // draws, Land30 in about 1 %.
    const std::string lot = fmt::format("Land{}", 1 + dice() % Pick(std::array{2, 6, 30}));
    const std::string name = errand == 0 ? "FoodDeliveryPoint" : Chance(0.7) ? lot : Pick(kHabitatFinds);
    const auto found = game.Find(name);
    if (found.empty()) continue;

    Note("walk to " + name);
    const Vec3 place = Pick(found)->Position();
    WalkInHabitat(game, place);
    game.Wait(Between(0, 3));
  }
}

/// Plays a running match in earnest, so that some are won.
void RandomPlayer::Hunt() {
  // Reefbite lasts for as long as the shark eats.
  if (Levels::Current() == "Reefbite2" && Time::SinceLevelLoad() > kLongestHuntSeconds) return;

  Note("hunt");
  const std::string level = Levels::Current();
  const bool isSideView = level == "GulpfinIO" || level == "Reefbite2";
  // In a side view the hunt lasts until its time is up or the level changes. Elsewhere it also
  // ends as soon as SteerArenaShark answers false. The finger may still be down by then, hence the
  // Up that follows.
  game.WaitUntil(
      [&] {
        if (Levels::Current() != level) return true;
        if (isSideView) sidePilot.Play();
        return !isSideView && !SteerArenaShark();
      },
      Between(2, 15));
  game.Up();
}

void RandomPlayer::Leave() {
  Note("background");
  const bool keepsFingerDown = Chance(0.3);
  if (keepsFingerDown) game.Down(AnyPoint());
  game.TheGame().SetInBackground(true);
  // The time has to pass between the two switches, so that the game finds it gone on its return:
  // from a tenth of a second to more than two days.
  TheDevice().Tick(Pick(std::array{0.1, 40.0, 4000.0, 200'000.0}));
  game.TheGame().SetInBackground(false);
  if (keepsFingerDown) game.Up();
}

std::string RandomPlayer::FindFault() {
  Engine& engine = Engine::Current();
  if (!engine.Errors().empty()) return "error: " + engine.Errors().front();
  if (!engine.Missing().empty()) return "missing: " + engine.Missing().front();
  for (int id : kBalances) {
    const int amount = ResourcesData::sharedManager().AmountOfResources(id);
    if (amount < 0) return fmt::format("the balance of resource {} is {}", id, amount);
  }

  // The start screen is looked for only when the last sighting is over 90 s old. Seen at 100 s, it
  // is sought again after 190 s, and if it has not turned up once 1000 s have passed, the player
  // counts as lost.
  const double away = Time::RealNow() - startScreenSeenAt;
  if (away > kLostAfterSeconds / 10 && game.CanTap("StartPanel/btnSettings")) {
    startScreenSeenAt = Time::RealNow();
  } else if (away > kLostAfterSeconds) {
    return "no way back to the start screen from level " + Levels::Current();
  }
  return {};
}

void RandomPlayer::Note(std::string_view action) {
  actions.push_back(fmt::format("{:.2f} [{}] {}", Time::RealNow(), Levels::Current(), action));
  if (actions.size() > kActionsKept) actions.pop_front();
}

std::string RandomPlayer::Story() const { return fmt::format("  {}\n  {}", switches, fmt::join(actions, "\n  ")); }

// Braces fix the order of the two draws, across first and then up; the arguments of a function
// call would have no set order.
Vec2 RandomPlayer::AnyPoint() { return Screen::Size() * Vec2{Between(0, 1), Between(0, 1)}; }
