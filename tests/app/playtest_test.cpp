/*
 * Drives a running game with text commands and checks the JSON it answers, field by field. Every
 * command in a test goes through the fixture's Ask to the same game, so an earlier command, such
 * as a finger left down, changes what a later one can do.
 */
#include <nlohmann/json.hpp>

#include "engine/scene/input.h"
#include "platform/files.h"
#include "playtest/commands.h"
#include "support/game_test.h"

namespace {

using testing::HasSubstr;

class Playtest : public GameTest {
 protected:
  nlohmann::json Ask(const std::string& line) { return nlohmann::json::parse(Execute(game, line)); }
};

TEST_F(Playtest, ABadLineGetsAnErrorAndTheGameGoesOn) {
  LaunchToStartScreen();
  // The last entry is not valid UTF-8. Ask parses each reply, so even that one must get
  // well-formed JSON back, or the parse throws and the test fails.
  for (const char* line : {"", "dance", "wait", "wait soon", "wait -1", "wait nan", "down 1", "move 1 2 3",
                           "tap nothing", "advert maybe", "shot /no/such/folder/a.png", "\xff\xfe"}) {
    EXPECT_EQ(Ask(line)["ok"], false) << line;
  }
  EXPECT_EQ(Ask("tap btnPlayMultiple")["ok"], true);
}

TEST_F(Playtest, ItDescribesTheScreenTheWorldAndThePreferences) {
  LaunchToStartScreen();
  const auto screen = Ask("screen");
  EXPECT_EQ(screen["level"], "0");
  EXPECT_THAT(screen["buttons"].dump(), HasSubstr("AnimationCanvas/StartPanel/btnPlayMultiple"));
  EXPECT_EQ(Ask("pref SelectedProdcutId")["value"], 2808);
  EXPECT_TRUE(Ask("pref absent")["value"].is_null());

  Ask("tap btnPlayMultiple");
  // Asked for its effect, with the reply dropped: the count starts afresh here, so one second of
  // waiting gives 60 frames.
  Ask("stats");
  Ask("wait 1");
  EXPECT_EQ(Ask("stats")["frames"], 60);
  EXPECT_NEAR(Ask("find PlayerShark")["objects"][0]["position"][2].get<float>(), 14, 1);
}

TEST_F(Playtest, ATapFailsWhenItPressesNothingAndAHuntLiftsTheFingerAtItsEnd) {
  LaunchToStartScreen();
  Ask("down 540 600");
  const auto held = Ask("tap btnSettings");
  EXPECT_EQ(held["ok"], false);
  EXPECT_THAT(held["error"].get<std::string>(), HasSubstr("the finger was already down"));
  Ask("up");

  EXPECT_EQ(Ask("tap btnPlayMultiple")["ok"], true);
  Ask("hunt 2");
  EXPECT_FALSE(Input::IsHeld());
}

TEST_F(Playtest, TheDebugSettingLetsTheGamesOwnLogSpeak) {
  for (const bool isDebugging : {true, false}) {
    // Set before the launch, whose output is what gets captured. The second pass also leaves the
    // variable cleared.
    isDebugging ? setenv("TIDECROWN_DEBUG", "1", 1) : unsetenv("TIDECROWN_DEBUG");
    testing::internal::CaptureStderr();
    LaunchToStartScreen();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(log.find("loadPath ") != std::string::npos, isDebugging) << log;
    game.Quit();
  }
}

TEST_F(Playtest, TheSameSeedGivesTheSameMatch) {
  std::vector<nlohmann::json> bots;
  for (const char* folder : {"first", "second"}) {
    game.Quit();
    // Both runs share the clock but not the data folder, so nothing saved by the first reaches the
    // second.
    game.options.device = {.dataFolder = dataFolder.path / folder, .now = 1'700'000'000, .language = "English"};
    game.Launch();
    game.Wait(9);
    bots.push_back(Ask("find Bot")["objects"]);
  }
  // Two empty lists would also be equal.
  EXPECT_FALSE(bots[0].empty());
  EXPECT_EQ(bots[0], bots[1]);
}

TEST_F(Playtest, ADamagedSaveWithoutACopyIsKeptAsideAndTheGameStarts) {
  const auto save = dataFolder.path / "scores.sqlite";
  platform::ReplaceFile(save, "not a database");
  Launch();
  EXPECT_EQ(game.Coins(), 20);
  EXPECT_EQ(platform::ReadFile(dataFolder.path / "scores.sqlite.damaged"), "not a database");
}

}  // namespace
