/*
 * Plays the board of nine chests, where each opened chest costs a key and gives a purse or a
 * creature. Keys come from adverts and from matches, and never read as more than three. The tests
 * tap faster than the animations run, and compare balances with the one noted when the board
 * opened. Others watch the board frame by frame for gaps, jumps and the way the balance is
 * written.
 */
#include "core/store_panel.h"
#include "data/app_delegate.h"
#include "data/player/resources_data.h"
#include "keys/key_manager_ui.h"
#include "keys/pg_board.h"
#include "support/game_test.h"

namespace {

class KeyBoard : public GameTest {
 protected:
  void OpenBoard() {
    LaunchToStartScreen();
    game.Tap("btnPGBoard");
    game.Wait(1.2);
    // Noted after the board has opened, so that tests can measure gains whatever the starting
    // balance is.
    coins = game.Coins();
  }
  bool TapChest(int position) { return game.TryTap("PGBoard/" + std::to_string(position)); }

  int coins = 0;
};

TEST_F(KeyBoard, AKeyGivesOneRewardEvenWhenTappedTwiceAndQuitAtOnce) {
  OpenBoard();
  TapChest(8);
  TapChest(0);
  // A new player holds two keys. Two taps in a row must spend only one of them.
  EXPECT_EQ(PGBoard::getUnlockedKeysAmount(), 1);
  // No time passes before the relaunch, so the reward must be stored at the tap and not when its
  // animation ends.
  EXPECT_THAT(game.Relaunch().Coins() - coins, testing::AnyOf(10, 20, 40, 50, 60, 70, 100));
}

TEST_F(KeyBoard, AKeyCountEditedBeyondTheBarReadsWithinIt) {
  LaunchToStartScreen();
  // Reading clamps to 0 through 3: a stored 100 reads 3, -5 reads 0, and 1 stays 1.
  for (const auto& [stored, read] : {std::pair{100, 3}, {-5, 0}, {1, 1}}) {
    Prefs().SetInt("puzzleGameUnlockedKeysAmount", stored);
    EXPECT_EQ(PGBoard::getUnlockedKeysAmount(), read) << stored;
  }
}

TEST_F(KeyBoard, NineChestsOpenedAsFastAsPossibleGiveOneCreatureAndEightPurses) {
  OpenBoard();
  for (int position = 0; position < 9; ++position) {
    // Two keys at first and three for each advert mean that the keys run out before the chests at
    // positions 2, 5 and 8.
    if (PGBoard::getUnlockedKeysAmount() == 0) {
      game.Wait(1);
      game.TryTap("btnClaim");
      game.Tap("adWatchBtn");
      WatchAdvert();
      ASSERT_TRUE(game.WaitUntil([] { return PGBoard::getUnlockedKeysAmount() == 3; }, 1));
    }
    const int keys = PGBoard::getUnlockedKeysAmount();
    // Repeats until a key is spent: clears away a reward that waits to be claimed, then tries the
    // chest again. Only the last part of the comma expression decides; the results of both taps
    // are ignored.
    ASSERT_TRUE(game.WaitUntil(
        [&] { return game.TryTap("btnClaim"), TapChest(position), PGBoard::getUnlockedKeysAmount() < keys; }, 5));
  }
  game.Wait(4);
  game.TryTap("btnClaim");

  constexpr int kAllPurses = 420;
  EXPECT_EQ(AppDelegate::sharedManager().allProductData.size(), 2u);
  // Nine purses would come to 420, and the creature takes the place of one. The shortfall must
  // therefore be the worth of a single purse: a gain of 380 leaves 40.
  EXPECT_THAT(kAllPurses - (game.Coins() - coins), testing::AnyOf(10, 20, 40, 50, 60, 70, 100));
  EXPECT_EQ(game.Text("txtResCount"), std::to_string(game.Coins()));
  game.Tap("unlockDragonBtn");
  EXPECT_TRUE(game.CanTap("btnPlayMultiple"));
}

TEST_F(KeyBoard, AKeyLiesInTheSecondMatchAndCountsWhenItsIconLands) {
  LaunchToStartScreen({.preferences = {{"TotalGameCount", 2}}});
  game.Tap("btnPlayMultiple");
  game.Wait(0.2);
  game.Find("CollectableKey").at(0)->SetPosition(FindWithTag("PlayerShark")->Position() + Vec3(0, 0, 3));
  game.Wait(0.5);
  // The key is already picked up, but its icon is still flying, so the count has not moved.
  EXPECT_EQ(game.Text("txtKeyCount"), "2");
  game.Wait(0.8);
  EXPECT_EQ(game.Text("txtKeyCount"), "3");
  // One more on a full bar is dropped.
  PGBoard::addUnlockedKeysAmount(1);
  EXPECT_EQ(PGBoard::getUnlockedKeysAmount(), 3);
}

// The balance reads in the short format like every other counter, and counts up as a chest's coins land.
TEST_F(KeyBoard, ItsCardShowsNineClosedChestsFromItsFirstFrameAndFadesWhenClosed) {
  LaunchToStartScreen();
  game.Tap("btnPGBoard");
  const PGBoard& board = *PGBoard::Instance;
  for (int frame = 0; frame < 60; ++frame) {
    int chests = 0;
    for (const Ref<Object>& place : board.places) chests += place->IsActive() && place->Find("chest")->IsActive();
    // A closed chest shows either in its place or as a laid imgLocked. Both are added up, so a
    // chest that is missing or drawn twice in a frame spoils the nine.
    for (Object* laid : game.Find("imgLocked")) chests += laid->IsActive();
    EXPECT_EQ(chests, PGBoard::puzzleGameTotalItems) << "at frame " << frame;
    game.RunFrame();
  }

  game.Tap("btnPlus");
  EXPECT_TRUE(game.CanTap("btnPGBoard")) << "the screen under it takes the finger at once";
  EXPECT_LT(SharpestChange(30, [this] { return game.Find("PGBoard").empty(); }), 0.2) << "the board vanishes";
  EXPECT_TRUE(game.Find("PGBoard").empty());
}

TEST_F(KeyBoard, TheBalanceIsShortAndCountsUpAsTheCoinsLand) {
  LaunchToStartScreen();
  // Adds the difference, which makes the balance exactly 9990. The smallest purse of 10 already
  // brings it to 10000.
  ResourcesData::sharedManager().AddResource(ResourceIndex::coinsIndex, 9990 - game.Coins(), true);
  game.Tap("btnPGBoard");
  game.Wait(1.2);
  EXPECT_EQ(game.Text("txtResCount"), "9990");
  ASSERT_TRUE(TapChest(4));

  std::vector<std::string> shown{game.Text("txtResCount")};
  for (int frame = 0; frame < 4 * 60; ++frame) {
    game.RunFrame();
    if (game.Text("txtResCount") != shown.back()) shown.push_back(game.Text("txtResCount"));
  }
  EXPECT_EQ(shown.front(), "9990");
  EXPECT_EQ(shown.back(), StorePanel::GetStringFromValue(game.Coins()));
  // The start, at least one value on the way, and the end. A balance that jumped would show only
  // two.
  EXPECT_GE(shown.size(), 3u);

  ResourcesData::sharedManager().AddResource(ResourceIndex::coinsIndex, 1'234'567'890 - game.Coins(), true);
  game.Tap("crossBtn");
  game.Tap("btnPGBoard");
  game.Wait(1.2);
  // The rest is cut off, not rounded: 1234.57 million would round to 1235.
  EXPECT_EQ(game.Text("txtResCount"), "1234 M");
}

}  // namespace
