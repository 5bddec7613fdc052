#include "app/disk_full_level.h"
#include "data/player/resources_data.h"
#include "habitat/save/game_data_manager.h"
#include "platform/files.h"
#include "soak/random_player.h"
#include "soak/save_check.h"
#include "support/full_disk.h"
#include "support/game_test.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class RandomPlay : public testing::TestWithParam<unsigned> {};

TEST_P(RandomPlay, MeetsNoFaultAndLeavesASoundSave) {
  const TemporaryFolder folder;
  RandomPlayer player(folder.path, GetParam());
  for (int visit = 0; visit < 3; ++visit) {
    player.Launch();
    ASSERT_EQ(player.Play(80), "") << player.Story();
  }
  EXPECT_GT(player.taps.size(), 10u);

  player.game.Quit();
  EXPECT_EQ(FindSaveFault(folder.path), "");
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(1u, 5u));

/// How a failing card or a power cut leaves a file.
struct Damage {
  const char* file;
  const char* how;
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.file << " " << damage.how; }

class ADamagedSave : public GameTest, public testing::WithParamInterface<Damage> {};

TEST_P(ADamagedSave, GivesWayToItsLastGoodCopyAndThePlayerIsToldOnce) {
  using _Emberwood::Scripts::SaveSystem::GameDataManager;
  const auto habitat = [] { return GameDataManager::Instance().GetProductLandData("3")->landUnlockPrice; };
  LaunchToStartScreen();
  ResourcesData::sharedManager().AddResource(ResourceIndex::coinsIndex, 4321 - game.Coins(), true);
  Prefs().SetInt("levelUnderWater", 3);
  GameDataManager::Instance().SaveProductLand({.productLandId = "3", .landUnlockPrice = 42});
  game.TheGame().SetInBackground(true);
  game.Wait(1);
  game.TheGame().SetInBackground(false);
  game.Quit();

  const auto file = dataFolder.path / GetParam().file;
  const std::string sound = platform::ReadFile(file).value();
  const std::string how = GetParam().how;
  const size_t kept = std::min<size_t>(4096, sound.size() / 2);
  platform::ReplaceFile(file, how == "cut short" ? sound.substr(0, kept) : std::string(sound.size(), 'Z'));
  game.Relaunch().Wait(4.5);
  EXPECT_EQ(game.Coins(), 4321);
  EXPECT_EQ(Prefs().GetInt("levelUnderWater"), 3);
  EXPECT_EQ(habitat(), 42);
  EXPECT_TRUE(game.Sees("Save Restored"));
  game.Tap("OK");
  EXPECT_FALSE(game.Sees("Save Restored"));

  EXPECT_TRUE(exists(dataFolder.path / (GetParam().file + std::string(".damaged"))));
  game.Relaunch().Wait(4.5);
  EXPECT_EQ(game.Coins(), 4321);
  EXPECT_FALSE(game.Sees("Save Restored"));
}

INSTANTIATE_TEST_SUITE_P(Files, ADamagedSave,
                         testing::Values(Damage{"scores.sqlite", "scribbled"}, Damage{"scores.sqlite", "cut short"},
                                         Damage{"GameData", "scribbled"}, Damage{"preferences.json", "cut short"}),
                         [](const testing::TestParamInfo<Damage>& info) {
                           std::string name = fmt::format("{}{}", info.param.file, info.param.how);
                           std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                           return name;
                         });

using WithoutAGoodCopy = GameTest;

TEST_F(WithoutAGoodCopy, ADamagedDatabaseStartsAfresh) {
  LaunchToStartScreen();
  game.Quit();
  for (const char* file : {"scores.sqlite", "scores.sqlite.good"}) platform::ReplaceFile(dataFolder.path / file, "x");
  game.Relaunch().Wait(4.5);
  EXPECT_EQ(game.Coins(), 20);
  EXPECT_FALSE(game.Sees("Save Restored"));
}

using OnAFullDisk = GameTest;

TEST_F(OnAFullDisk, TheGameSaysSoStopsAndLaterGoesOnFromTheLastSave) {
  LaunchToStartScreen();
  const int coins = game.Coins();
  {
    const FullDisk disk(0);
    game.Tap("btnUpdateButton");
    game.TapWhenReady("btnQuit", 1);
    EXPECT_TRUE(game.Sees(kDiskFullMessage));
    EXPECT_TRUE(game.TheGame().WantsToQuit());
    EXPECT_THAT([&] { game.Relaunch(); }, ThrowsMessage<std::exception>(HasSubstr(kDiskFullMessage)));
  }
  EXPECT_EQ(FindSaveFault(dataFolder.path), "");
  EXPECT_EQ(game.Relaunch().Coins(), coins);
}

TEST_F(OnAFullDisk, AFirstLaunchSaysSoAndLeavesNothingThatSpoilsTheNext) {
  {
    const FullDisk disk(10'000);
    EXPECT_THAT([&] { game.Launch(); }, ThrowsMessage<std::exception>(HasSubstr(kDiskFullMessage)));
  }
  EXPECT_EQ(FindSaveFault(dataFolder.path), "");
}

}  // namespace
