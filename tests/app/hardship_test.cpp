#include "app/disk_full_level.h"
#include "soak/save_check.h"
#include "support/full_disk.h"
#include "support/game_test.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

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
