/*
 * Tests the extras around feeding: the coin booster bought with an advert, the egg reward, keys
 * and their board, and the coin bar. Tests enter the habitat with remote settings, let game time
 * pass, and check coins, timers and which buttons can be tapped. The booster is followed through
 * level changes and relaunches, because its remaining time outlives both. Two helpers shorten the
 * way to a running boost and to an opened egg.
 */
#include <limits>

#include "core/delimited_text.h"
#include "engine/scene/input.h"
#include "engine/scene/levels.h"
#include "engine/ui/inspection.h"
#include "habitat/coins/resource_claim_animation.h"
#include "habitat/coins/resource_manager.h"
#include "habitat/extras/coin_booster_ad_reward.h"
#include "habitat/extras/egg_reward.h"
#include "habitat/game_manager.h"
#include "habitat_test.h"
#include "keys/pg_board.h"
#include "platform/ad_mediation.h"

using namespace habitat;

class Extras : public HabitatTest {
 protected:
  // A failed ASSERT_TRUE leaves only this helper, and the calling test carries on.
  void Boost() {
    game.TapWhenReady("btnAdReward");
    WatchAdvert();
    ASSERT_TRUE(game.WaitUntil([] { return CoinBoosterAdReward::CoinBoosterMultiplier() == 2; }, 2));
  }
  // Makes the next egg due at once instead of after its usual two and a half minutes, then stands
  // on it long enough for the pop-up to open.
  void OpenAnEggEarly() {
    The("EggRewardAdManager").Require<EggRewardAdManager>().PrepareNextReward(0);
    game.Wait(0.1);
    StandAt("EggReward");
    game.Wait(1);
  }
};

TEST_F(Extras, TheBoosterDoublesFeedingsUntilItsTimeIsUp) {
  // The second number is the boost's length in minutes; the first switches the offer on, and 0
  // turns it off.
  Enter(0, {.remote = {{"CoinBoosterModifier", "1,1"}}});
  game.Wait(4);
  EXPECT_FALSE(game.CanTap("btnAdReward"));
  Boost();
  // Its first second is already under way.
  EXPECT_EQ(game.Text("txtTimer"), "00:59");
  game.Wait(1.05);
  EXPECT_EQ(game.Text("txtTimer"), "00:58");

  FeedTheFirstShark();
  game.Wait(2.2);
  PickUpAllCoins();
  // A meal of five fish pays 20 coins, doubled here to 40.
  EXPECT_EQ(game.Coins(), 40);
  EXPECT_TRUE(game.WaitUntil([&] { return game.CanTap("btnAdReward"); }, 60));
  EXPECT_EQ(CoinBoosterAdReward::CoinBoosterMultiplier(), 1);
}

// The boost that an advert paid for lasts its time wherever the player spends it, and is not offered again meanwhile.
TEST_F(Extras, APaidBoostGoesOnAfterATripHomeAndALaunchAndIsOfferedAgainOnlyOnceItEnds) {
  Enter(0, {.remote = {{"CoinBoosterModifier", "1,2"}}});
  Boost();
  // Turns a text such as "01:59" into 1 * 60 + 59 = 119, and gives -1 for a text of any other
  // length, which no expected time matches.
  const auto secondsShown = [&] {
    const std::string shown = game.Text("txtTimer");
    return shown.size() == 5 ? ParseInt(shown.substr(0, 2)) * 60 + ParseInt(shown.substr(3)) : -1;
  };
  EXPECT_EQ(secondsShown(), 119);
  game.Wait(10);
  // Time spent on the start screen counts against the boost: 10 seconds here and 20 there leave
  // about 89 of the 119.
  Levels::Load(0);
  game.Wait(20);

  LoadLevel();
  EXPECT_EQ(CoinBoosterAdReward::CoinBoosterMultiplier(), 2);
  EXPECT_NEAR(secondsShown(), 119 - 30, 1);
  // Outlasts the delay of a fresh offer, so a button missing now is being held back by the running
  // boost.
  game.Wait(6);
  EXPECT_FALSE(game.CanTap("btnAdReward"));
  FeedTheFirstShark();
  game.Wait(2.2);
  PickUpAllCoins();
  EXPECT_EQ(game.Coins(), 40);

  const int left = secondsShown();
  game.Relaunch();
  LoadLevel();
  EXPECT_EQ(CoinBoosterAdReward::CoinBoosterMultiplier(), 2);
  EXPECT_NEAR(secondsShown(), left, 1);
  // Waits out nearly all the time left to show that no offer comes early; the next wait covers the
  // last moments.
  EXPECT_FALSE(game.WaitUntil([&] { return game.CanTap("btnAdReward"); }, left - 2));
  EXPECT_TRUE(game.WaitUntil([&] { return game.CanTap("btnAdReward"); }, 4));
  EXPECT_EQ(CoinBoosterAdReward::CoinBoosterMultiplier(), 1);

  // Spent, it stays spent.
  Levels::Load(0);
  game.Wait(1);
  LoadLevel();
  EXPECT_EQ(CoinBoosterAdReward::CoinBoosterMultiplier(), 1);
  // The offer waits a few seconds after each load, boost or no boost.
  EXPECT_FALSE(game.CanTap("btnAdReward"));
  EXPECT_TRUE(game.WaitUntil([&] { return game.CanTap("btnAdReward"); }, 6));
}

TEST_F(Extras, ABoosterSettingThatIsNotTwoNumbersMeansFiveMinutes) {
  // The text starts with 0 but has no comma, so it is not read as switched off: the offer still
  // comes, with the default length.
  Enter(0, {.remote = {{"CoinBoosterModifier", "0;2"}}});
  Boost();
  EXPECT_EQ(game.Text("txtTimer"), "04:59");
}

TEST_F(Extras, TheBoosterCanBeSwitchedOff) {
  Enter(0, {.remote = {{"CoinBoosterModifier", "0,5"}}});
  // Seven seconds are longer than the offer takes to appear when it is enabled.
  game.Wait(7);
  EXPECT_FALSE(game.CanTap("btnAdReward"));
}

TEST_F(Extras, TheEggComesInItsTimeAndPaysAHundredCoinsForAnAdvert) {
  Enter();
  // The egg is due 150 seconds after the level starts, so it is checked shortly before and shortly
  // after.
  game.Wait(149);
  EXPECT_EQ(Count("EggReward"), 0);
  game.Wait(1.5);
  const Vec3 egg = The("EggReward").Position();
  // Walking straight across the egg must not open the pop-up; the keeper has to stay on it.
  StandAt(egg - Vec3(0, 0, 4));
  EXPECT_TRUE(WalkTo(egg + Vec3(0, 0, 4)));
  game.Wait(1);
  EXPECT_EQ(Count("EggRewardPopUp"), 0);

  StandAt(egg);
  game.TapWhenReady("btnClaim");
  WatchAdvert();
  game.Wait(1.5);
  EXPECT_EQ(Count("EggReward"), 0);
  WalkToAllCoins();
  EXPECT_EQ(Count("CoinPrefab"), 0);
  EXPECT_EQ(game.Coins(), 100);
}

TEST_F(Extras, AnEggHoldsTheKeeperUntilItIsDeclinedAndTheNextOneOpensToo) {
  Enter(0, {.settings = {{"advertNetwork", "local"}}});
  OpenAnEggEarly();
  EXPECT_FALSE(game.CanTap("btnNoThanks"));
  // A skipped advert earns nothing, so the pop-up stays and the keeper remains held until the
  // offer is declined.
  TheDevice().Adverts().Script(platform::AdMediation::Ending::Skip);
  game.Tap("btnClaim");
  game.Wait(2);
  EXPECT_FALSE(PlayerController::isMoveEnabled);

  game.Tap("btnNoThanks");
  EXPECT_TRUE(WalkTo(Keeper().Position() - kForward * 3.0f));
  EXPECT_EQ(Count("CoinPrefab"), 0);
  OpenAnEggEarly();
  EXPECT_EQ(Count("EggRewardPopUp"), 1);
}

TEST_F(Extras, TheFifthMealDropsAKeyAndTheThirdKeyOpensOneBoard) {
  Enter();
  // The count is a reference into the game's own state, so setting it to 4 makes the next meal the
  // fifth.
  GameManager::FoodServeCount() = 4;
  FeedTheFirstShark();
  WalkTo(The("CollectableKey").Position());
  ASSERT_TRUE(game.WaitUntil([] { return PGBoard::getUnlockedKeysAmount() == 3; }, 2));
  EXPECT_EQ(Count("CollectableKey"), 0);

  // Reaching the number of keys again while a board is up must not put a second one over it.
  PGBoard::addUnlockedKeysAmount(3);
  game.Wait(0.5);
  EXPECT_EQ(The("Canvas").GetAllInChildren<PGBoard>().size(), 1);
}

TEST_F(Extras, TheCoinBarShowsWhatTheKeyBoardHasPaid) {
  Enter();
  PGBoard::addUnlockedKeysAmount(3);
  // The tap is part of the condition and is tried again until the board accepts it. Coins are
  // looked at only after a tap that went through.
  ASSERT_TRUE(game.WaitUntil([&] { return game.TryTap("PGBoard/0") && game.Coins() > 0; }, 5));
  PGBoard::Instance->crossCallBack();
  game.Wait(1);
  EXPECT_EQ(game.Text("textCoinValue"), std::to_string(game.Coins()));
}

TEST_F(Extras, TheCoinBarCanCountUpAndAClaimFliesTenCoinsAtMost) {
  Enter();
  int arrivals = 0;
  // 25 coins are asked for, but only ten fly, and the callback runs once for each that arrives.
  ResourceClaimAnimation::Instance->PlayClaimAnim3DToUI(25, kPlaza, [&] { ++arrivals; });
  ResourceManager::AddCoin(100, true);
  game.Wait(0.5);
  // With true the bar counts up instead of jumping: three quarters of the way after half a second,
  // and complete by two.
  EXPECT_EQ(game.Text("textCoinValue"), "75");
  game.Wait(1.5);
  EXPECT_EQ(game.Text("textCoinValue"), "100");
  EXPECT_EQ(arrivals, 10);
  EXPECT_EQ(Count("uiCoin"), 0);
}

// A hungry creature's count reads at arm's length at the low of its bubble's breath, and so does the running booster.
TEST_F(Extras, AHungryCreaturesCountAndTheRunningBoosterReadAtArmsLength) {
  for (const platform::WindowSize window : {platform::WindowSize{486, 1080}, {960, 540}}) {
    SCOPED_TRACE(testing::Message() << window.width << "x" << window.height);
    // Set before Enter(), which launches the game and so opens it at this size.
    game.options.window = window;
    Enter();
    ASSERT_TRUE(game.WaitUntil([&] { return game.Sees("0/5"); }, 20));
    // The boost paid at the window before still runs, as the player would find it.
    if (CoinBoosterAdReward::CoinBoosterMultiplier() != 2) Boost();
    game.Wait(1);
    ASSERT_EQ(CoinBoosterAdReward::CoinBoosterMultiplier(), 2);
    EXPECT_THAT(UnreadableTexts(game), testing::IsEmpty());

    // The bubble breathes, so it is never at rest for the shared judge.
    const float toWindow = static_cast<float>(window.height) / Screen::Height();
    float smallest = std::numeric_limits<float>::infinity();
    for (int frame = 0; frame < 70; ++frame) {
      game.RunFrame();
      for (const ui::TextOnScreen& text : ui::VisibleTexts()) {
        // Text heights are in screen pixels and the limit is in window pixels. In a window of 960
        // by 540 the screen is 1080 high, so heights are halved. The smallest over 70 frames
        // catches the bubble at its low.
        if (text.path.ends_with("txtDemandedFoodCount")) smallest = std::min(smallest, text.capHeight * toWindow);
      }
    }
    EXPECT_GE(smallest, SmallestCapitals(window) - 0.05f);
    game.Quit();
  }
}
