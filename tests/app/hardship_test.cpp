#include "app/disk_full_level.h"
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
