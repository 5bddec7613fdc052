/*
 * Runs the whole game for tests, writes a scenario's settings to the data folder before the
 * launch, and measures pictures and texts. GameTest sets the options, Launch adds the scenario,
 * and the destructor checks for errors if the game still runs. UnreadableTexts and SharpestChange
 * both compare successive frames, so calling them can move the game on.
 */
#include "support/game_test.h"

#include <fmt/format.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/scene/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspection.h"
#include "platform/files.h"

// Both pictures must be of one size, four bytes a pixel, and not empty. The fourth byte is ignored
// and a pixel counts once, however many channels differ: 25,920 changed pixels of 540 x 960 give
// 0.05.
double ChangedShare(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after) {
  constexpr int kClearly = 40;
  size_t changed = 0;
  for (size_t pixel = 0; pixel + 3 < before.size(); pixel += 4) {
    for (size_t channel = 0; channel < 3; ++channel) {
      if (std::abs(before[pixel + channel] - after[pixel + channel]) > kClearly) {
        ++changed;
        break;
      }
    }
  }
  return static_cast<double>(changed) / static_cast<double>(before.size() / 4);
}

// The shorter side decides: 360 x 640 gives 11, 540 x 960 gives 12.
float SmallestCapitals(const platform::WindowSize& window) {
  return std::min(window.width, window.height) < 540 ? 11 : 12;
}

std::vector<std::string> UnreadableTexts(Driver& game) {
  const float toWindow = static_cast<float>(game.options.window.height) / Screen::Height();
  const float smallest = SmallestCapitals(game.options.window);
  const Box screen{{-1, -1}, Screen::Size() + 1.0f};
  std::vector<std::string> faults;
  std::map<const Text*, float> heights;
  for (const ui::TextOnScreen& each : ui::VisibleTexts()) {
    heights[each.label.Get()] = each.capHeight;
    if (each.depth == 0 && !screen.Contains(each.box) && !each.label->object.GetInParent<Mask>())
      faults.push_back(fmt::format("{} \"{}\" is cut by the edge", each.path, each.text));
  }
  if (heights.empty()) return faults;

  // A second look, one frame later, keeps the texts whose height changed by less than 0.5 %. Texts
  // that are still growing would otherwise be reported as too small.
  game.RunFrame();
  std::vector<ui::TextOnScreen> atRest;
  for (ui::TextOnScreen& each : ui::VisibleTexts()) {
    const auto before = heights.find(each.label.Get());
    if (before != heights.end() && std::abs(each.capHeight / before->second - 1) < 0.005f)
      atRest.push_back(std::move(each));
  }
  float nearest = std::numeric_limits<float>::infinity();
  for (const ui::TextOnScreen& each : atRest) {
    if (each.depth > 0) nearest = std::min(nearest, each.depth);
  }
  // Depth 0 is always judged; of the others, those up to one and a half times the nearest depth.
  // With the nearest at 4, a text at 6 counts and one at 7 does not.
  for (const ui::TextOnScreen& each : atRest) {
    const float height = each.capHeight * toWindow;
    if ((each.depth == 0 || each.depth <= 1.5f * nearest) && height < smallest - 0.05f)
      faults.push_back(fmt::format("{} \"{}\" is {:.1f} high", each.path, each.text, height));
  }
  return faults;
}

GameTest::GameTest() {
  game.options = {
      .device = {.dataFolder = dataFolder.path, .now = 1'700'000'000, .language = "English", .isOnline = true},
      .seed = 1};
}

GameTest::~GameTest() {
  if (!game.IsRunning()) return;
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  EXPECT_THAT(Engine::Current().Missing(), testing::IsEmpty());
}

void GameTest::Launch(const Scenario& scenario) {
  nlohmann::json settings = scenario.settings;
  if (!scenario.remote.empty()) {
    const auto file = dataFolder.path / "remote.json";
    // Both files must be in place before the game launches; the remote values reach it as a file
    // address in the settings.
    platform::ReplaceFile(file, nlohmann::json(scenario.remote).dump());
    settings["remoteConfigUrl"] = "file://" + file.string();
  }
  platform::ReplaceFile(dataFolder.path / "settings.json", settings.dump());

  game.options.preferences = scenario.preferences;
  game.Launch();
}

void GameTest::LaunchToStartScreen(Scenario scenario) {
  scenario.preferences.insert(scenario.preferences.begin(), {{"gameOpenCounter", 5}, {"DomainId", 1}});
  Launch(scenario);
  game.Wait(4.5);
}

void GameTest::WatchAdvert() {
  const auto close = [this] { return game.TryTap("adContainerPortrait/closeButton") || game.TryTap("btnCloseAd"); };
  ASSERT_TRUE(game.WaitUntil(close)) << "no advert came to its end";
  // A network's answer comes with the next frame.
  game.RunFrame();
}

double GameTest::SharpestChange(int frames, const std::function<bool()>& done) {
  std::vector<uint8_t> before = game.Picture();
  double sharpest = 0;
  // The condition is asked before each frame, so one that already holds runs no frame and gives 0.
  for (int frame = 0; frame < frames && !(done && done()); ++frame) {
    game.RunFrame();
    std::vector<uint8_t> now = game.Picture();
    sharpest = std::max(sharpest, ChangedShare(before, now));
    before = std::move(now);
  }
  return sharpest;
}

bool GameTest::Heard(std::string_view soundName) const {
  return std::ranges::any_of(Audio::History(),
                             [&](const std::string& path) { return path.find(soundName) != path.npos; });
}

std::vector<std::string> GameTest::TakeErrors() { return std::exchange(Engine::Current().Errors(), {}); }
