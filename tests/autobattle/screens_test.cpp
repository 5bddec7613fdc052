/*
 * Plays the campaign screens through taps and compares what they show with the stored state. Tests
 * on the Campaign fixture prepare a save with calls such as Give and SkipBattles, open a panel,
 * then read texts, sprites and balances back. Picker adds helpers that see the team from two
 * sides, the slot pictures and the fighter rows. The idle reward tests take SimAutoReward::Accrued
 * as their yardstick and relaunch the game where a result has to come from storage.
 */
#include "autobattle/campaign_test.h"
#include "autobattle/hub/sim_auto_reward.h"
#include "autobattle/map/map_design.h"
#include "autobattle/team/choose_fighter_item.h"
#include "autobattle/team/new_choose_team.h"
#include "core/delimited_text.h"
#include "data/player/resource_utility.h"
#include "engine/render/texture.h"
#include "support/system_calls.h"

namespace {

using testing::ElementsAre;

TEST(MapRules, PicturesAndPlaces) {
  // Each map takes two pictures and the count starts over after the fourth map, so map 3 begins at
  // 5 and map 5 at 1 again.
  EXPECT_EQ(MapDesign::FirstBackground(3), 5);
  EXPECT_EQ(MapDesign::FirstBackground(5), 1);
  EXPECT_EQ(MapDesign::BattlePosition("300,200", 12, false), Vec2(1700, 200));
  // The flag swaps the two coordinates of the line above.
  EXPECT_EQ(MapDesign::BattlePosition("300,200", 12, true), Vec2(200, 1700));
  // Text that is not exactly two whole numbers gives the zero vector instead of an error.
  for (const char* nowhere : {"0", "1,2,3", "a,b"}) EXPECT_EQ(MapDesign::BattlePosition(nowhere, 12, true), Vec2(0));
}

TEST_F(Campaign, OnlyTheCurrentBattleOfTheMapStarts) {
  Give({2301});
  SkipBattles(23);
  Prefs().SetInt("newBattleUnlocked", 1);
  Open(Panel::OVN);
  EXPECT_EQ(game.Text("textAutoBattle"), "Auto Battle 23");
  game.Tap("btnNextBattle");

  const MapDesign& map = *MapDesign::sharedInstance;
  // The mark set to 1 above has been cleared by the time the map is open.
  EXPECT_EQ(Prefs().GetInt("newBattleUnlocked"), 0);
  // Battle 23 is the third of map 3, whose pictures start at 5, so the second background is number
  // 6.
  EXPECT_EQ(map.imgMapBackground2->sprite->name, "Images/Fight/MapDesign/bg-map-design-6");
  EXPECT_EQ(map.allImgDot.size(), 9);
  // Children count from 0 and a map holds ten battles, so content/2 is battle 23 and content/4 is
  // battle 25, which is still ahead and has a blank label.
  EXPECT_EQ(game.Text("content/2/label"), "23");
  EXPECT_EQ(game.Text("content/4/label"), "");
  // Battle 23 is already won and 26 is not reached yet, so neither tap may open the team choice.
  game.Tap("content/2");
  game.Tap("content/5");
  EXPECT_TRUE(game.Find("NewChooseTeam").empty());

  game.Tap("content/3");
  // Closing the team choice leads back to the hub, so the way through the map is walked a second
  // time.
  game.Tap("NewChooseTeam/column/btnCross");
  EXPECT_TRUE(game.Sees("Auto Battle 23"));
  game.Tap("btnNextBattle");
  game.Tap("content/3");
  game.Tap("btnFight");
  AwaitFight();
  EXPECT_EQ(Battle().mapData->battleId, 24);
  // The start creature and 2301 are both in the team without a tap on any card.
  EXPECT_EQ(Battle().ownedDragon.size(), 2);
  EXPECT_EQ(Battle().opponentDragon.size(), 6);
}

TEST_F(Campaign, TheMapBringsAFarBattleIntoView) {
  // Battle 10 comes next, the last child of its map, so the map has to scroll by itself before it
  // can be tapped.
  SkipBattles(9);
  Open(Panel::MapDesign);
  game.Wait(1);
  EXPECT_TRUE(game.CanTap("content/9"));
}

class Picker : public Campaign {
 protected:
  NewChooseTeam& ThePicker() { return game.Find("NewChooseTeam").at(0)->Require<NewChooseTeam>(); }

  /// Scrolls to an owned creature's card.
  ChooseFighterItem& Card(int index) {
    // VisibleCells is looked up by index and holds the cells in view, so the jump and the short
    // wait must come first.
    ThePicker().myScroller->JumpTo(index, 0.5f);
    game.Wait(0.05);
    return ThePicker().myScroller->VisibleCells().at(index)->Require<ChooseFighterItem>();
  }

  void TapCard(int index) {
    game.Down(Card(index).object.Position());
    game.Up();
  }

  /// The creature whose face each slot shows, or 0.
  std::vector<int> Slots() {
    std::vector<int> ids;
    for (const Ref<Object>& slot : ThePicker().selectedFighters) {
      const Image& face = slot->Require<Image>();
      // The id is read out of the sprite's name, so this checks the picture drawn and not the team
      // data behind it.
      ids.push_back(face.IsEnabled() ? ParseInt(AppDelegate::SplitNumerAfterString(face.sprite->name)) : 0);
    }
    return ids;
  }

  static DBMyFighter Stored(int index) {
    // Looks the fighter up by its id instead of returning the copy that allProductData holds.
    return DBMyFighter::Create(App().allProductData.at(index)->myFighter.my_fighterid, true);
  }
};

TEST_F(Picker, MarksAndSlotsShowTheStoredTeamThroughScrolling) {
  // With the start creature 2808 at index 0 this makes nine. The first six fill the team, so
  // indexes 6 to 8 are left out.
  Give({2399, 2305, 2375, 2311, 2314, 2317, 2322, 2326});
  OpenPicker();
  EXPECT_TRUE(Card(0).isSelected);
  TapCard(6);
  EXPECT_THAT(Slots(), ElementsAre(2808, 2399, 2305, 2375, 2311, 2314)) << "no room for a seventh";

  // Index 2 frees slot 3 and index 0 frees slot 1. Index 8 then takes the first free slot, which
  // is 1, and slot 3 stays empty because the others do not close up.
  TapCard(2);
  TapCard(0);
  TapCard(8);
  EXPECT_THAT(Slots(), ElementsAre(2326, 2399, 0, 2375, 2311, 2314));
  // An entry reads battle type, chosen flag and slot, so "1,0,-1" is out of the team and "1,1,1"
  // stands in slot 1.
  EXPECT_EQ(Stored(0).team_info, "1,0,-1");
  EXPECT_EQ(Stored(8).team_info, "1,1,1");
  for (int index = 0; index < 9; ++index) {
    // Card scrolls on each turn, so a reused cell that kept the tick or the stars of another
    // creature would fail here.
    const ChooseFighterItem& card = Card(index);
    EXPECT_EQ(card.selectedTick->IsActive(), Stored(index).GetFighterOrder(1) != -1) << index;
    EXPECT_EQ(std::ranges::count_if(card.starsHolder->Children(), &Object::IsActive),
              card.productData->productInfo->star);
  }
}

TEST_F(Picker, TwoMembersStoredInOneSlotBothGetASlot) {
  Give({2301, 2305});
  // This moves 2301 from slot 2 to slot 3, where 2305 already stands. On opening, 2301 keeps slot
  // 3 and 2305 moves to the free slot 2, which is also stored.
  App().allProductData.at(1)->myFighter.AddFighterInTeam(1, 3);
  OpenPicker();
  EXPECT_THAT(Slots(), ElementsAre(2808, 2305, 2301, 0, 0, 0));
  EXPECT_EQ(Stored(2).team_info, "1,1,2");
}

TEST_F(Picker, AFightNeedsTwoAndMeetsTheCurrentOpponentsWithoutTheMap) {
  Give({2301});
  SkipBattles(5);
  OpenPicker();
  // The first tap takes 2301 out and leaves one fighter, too few to start. The same tap after the
  // message puts it back.
  TapCard(1);
  game.Tap("btnFight");
  game.Wait(0.4);
  EXPECT_TRUE(game.Sees("Select Sharks"));
  EXPECT_TRUE(game.Sees("Select atleast 2 Sharks to Battle"));
  game.Tap("OK");
  game.Wait(0.4);

  TapCard(1);
  game.Tap("btnFight");
  AwaitFight();
  ASSERT_EQ(Battle().opponentDragon.size(), 3);
  EXPECT_EQ(Battle().opponentDragon[0]->productData->myFighter.battleid, 6);
}

TEST(IdleReward, GrowsForThreeHoursAndNeverBackwards) {
  // The rates are amounts per second. Four hours are cut to 10800 seconds, and a negative wait
  // pays 0. The 9 listed under id 3 turns up in none of the four amounts.
  for (const auto& [waited, paid] : {std::pair{100, 100}, {4 * 3600, 10800}, {-50, 0}}) {
    const RPGRewardData reward = SimAutoReward::Accrued("1,2;2,1;3,9;-1,3", waited);
    EXPECT_THAT((std::array{reward.coinsValue, reward.foodsValue, reward.xpValue, reward.bucksValue}),
                ElementsAre(2 * paid, paid, 3 * paid, 0));
  }
  // A coin every hundred seconds: nothing after a minute, 108 after three hours.
  EXPECT_EQ(SimAutoReward::Accrued("1,0.01;2,1", 60).coinsValue, 0);
  // Fractions are dropped from the total and not second by second: 60 * 0.01 is 0.6 and pays 0,
  // while 10800 * 0.01 pays 108.
  EXPECT_EQ(SimAutoReward::Accrued("1,0.01;2,1", 4 * 3600).coinsValue, 108);
}

TEST_F(Campaign, TheIdleRewardIsPaidOnceAtTheRateOfTheLastBattleWon) {
  SkipBattles(31);
  const std::string rate = DBBattleInfo::GetBattleFromBattleId(31).auto_reward_value;
  // Nothing was claimed before, so the full three hours are due at once.
  const RPGRewardData full = SimAutoReward::Accrued(rate, 10800);
  ASSERT_GT(full.coinsValue, 0);
  const int coins = Balance(1), foods = Balance(2), experience = App().userInfo.experience;
  Open(Panel::OVN);
  game.Tap("btnClaim");
  EXPECT_FALSE(game.CanTap("btnClaim"));
  EXPECT_EQ(game.Text("txtRewardFoodValue"), "0");

  game.Wait(5);
  EXPECT_TRUE(game.CanTap("btnClaim"));
  // Accrued drops the fraction of one second's food before it is multiplied by 5, which alone can
  // lose almost 5, hence the tolerance.
  EXPECT_NEAR(ParseInt(game.Text("txtRewardFoodValue")), 5 * SimAutoReward::Accrued(rate, 1).foodsValue, 5);

  // The balances are compared after a relaunch, so they are the ones that were stored.
  game.Relaunch();
  EXPECT_EQ(Balance(1), coins + full.coinsValue);
  EXPECT_EQ(Balance(2), foods + full.foodsValue);
  EXPECT_EQ(App().userInfo.experience, experience + full.xpValue);
  EXPECT_EQ(Prefs().GetInt("autoRewardClaimCountKey"), 1);
}

TEST_F(Campaign, AClaimWhoseTimeCannotBeStoredIsNotPaidAgain) {
  SkipBattles(31);
  const std::string rate = DBBattleInfo::GetBattleFromBattleId(31).auto_reward_value;
  const int coins = Balance(1);
  Open(Panel::OVN);
  // Writes still waiting go out first, so that the refusal below meets only what the claim itself
  // writes.
  TheDevice().FlushFiles();
  {
    const RefusedWrite refused(dataFolder.path / "preferences.json");
    game.Tap("btnClaim");
    game.Wait(0.1);
    TakeErrors();
    // The game quits while the file is still refused; otherwise a last write on the way out could
    // store the time after all.
    game.Quit();
  }
  game.Relaunch().Wait(4.5);
  EXPECT_EQ(Balance(1), coins + SimAutoReward::Accrued(rate, 10800).coinsValue);
  Open(Panel::OVN);
  // About five seconds have passed since the relaunch. Ten seconds' worth leaves room for that,
  // while a forgotten claim would show three hours' worth.
  EXPECT_LE(ParseInt(game.Text("txtRewardCoinValue")), SimAutoReward::Accrued(rate, 10).coinsValue);
}

TEST_F(Campaign, AClockTurnedBackOrForwardPaysTheIdleRewardOnlyForTheTimeThatPassed) {
  SkipBattles(31);
  const std::string rate = DBBattleInfo::GetBattleFromBattleId(31).auto_reward_value;
  const double start = *game.options.device.now;
  constexpr double kHours = 3 * 3600;
  // What a claim with the clock at that moment adds to the coins, the food and the experience.
  const auto claimAt = [&](double now) {
    game.Quit();
    game.options.device.now = now;
    game.Relaunch().Wait(4.5);
    Open(Panel::OVN);
    // Taken after the relaunch and just before the tap, so that the difference is this claim's
    // alone.
    const std::array before{Balance(1), Balance(2), App().userInfo.experience};
    game.Tap("btnClaim");
    EXPECT_EQ(game.Text("txtRewardFoodValue"), "0");
    return std::array{Balance(1) - before[0], Balance(2) - before[1], App().userInfo.experience - before[2]};
  };
  const auto worth = [&](int seconds) {
    const RPGRewardData reward = SimAutoReward::Accrued(rate, seconds);
    return std::array{reward.coinsValue, reward.foodsValue, reward.xpValue};
  };
  const auto claimedAt = [] { return Prefs().GetInt("battleClaimTimeStamp"); };

  // Never claimed: three hours' worth.
  EXPECT_EQ(claimAt(start), worth(10800));
  const int first = claimedAt();
  // Three hours back pays nothing and leaves the claim where it was, so the true time pays the two minutes since it.
  EXPECT_EQ(claimAt(start + 60 - kHours), worth(0));
  EXPECT_EQ(claimedAt(), first);
  const auto caughtUp = claimAt(start + 120);
  // The wait after the relaunch adds a few seconds to the 120, so the expected sum uses the stored
  // claim times. The bound of 130 below keeps that difference honest.
  EXPECT_EQ(caughtUp, worth(claimedAt() - first));
  EXPECT_LT(claimedAt() - first, 130);

  // Three hours forward pays them ahead of time, and the true time then pays nothing until it has caught up.
  EXPECT_EQ(claimAt(start + 180 + kHours), worth(10800));
  const int ahead = claimedAt();
  EXPECT_EQ(claimAt(start + 240), worth(0));
  EXPECT_EQ(claimedAt(), ahead);
  const auto pastIt = claimAt(start + 300 + kHours);
  EXPECT_EQ(pastIt, worth(claimedAt() - ahead));
  EXPECT_LT(claimedAt() - ahead, 130);
  // Six claims were tapped, but the two that paid nothing are not counted.
  EXPECT_EQ(Prefs().GetInt("autoRewardClaimCountKey"), 4);
}

TEST_F(Campaign, TheHubsCountersCountUpAsTheIdleRewardLandsInThem) {
  Prefs().SetInt("battleClaimTimeStamp", AppDelegate::GetTime() - 10);
  SkipBattles(12);
  Open(Panel::OVN);
  const int foods = Balance(2);
  // Ten seconds at this rate must come to less than one coin, or the check for flying coins below
  // would prove nothing.
  ASSERT_EQ(SimAutoReward::Accrued(DBBattleInfo::GetBattleFromBattleId(12).auto_reward_value, 10).coinsValue, 0);
  game.Tap("btnClaim");
  ASSERT_GT(Balance(2), foods);

  // No coin was gathered, so none flies; the food counter starts from the old balance and never goes back.
  std::vector<int> shown{ParseInt(game.Text("textOwnedFood"))};
  const Sprite coin = ResourceUtility::ResourceImageGetter(ResourceIndex::coinsIndex);
  // Steps through 1.6 seconds frame by frame and keeps each new value of the counter, so a jump or
  // a step back cannot slip between two looks.
  for (double waited = 0; waited < 1.6; waited += 1.0 / 60) {
    for (Object* icon : game.Find("resourceSprite")) EXPECT_NE(icon->Require<Image>().sprite, coin);
    game.RunFrame();
    if (const int now = ParseInt(game.Text("textOwnedFood")); now != shown.back()) shown.push_back(now);
  }
  EXPECT_EQ(shown.front(), foods);
  EXPECT_EQ(shown.back(), Balance(2));
  // More than four different values means that the counter climbed in steps and did not jump to
  // the new balance.
  EXPECT_GT(shown.size(), 4u);
  EXPECT_TRUE(std::ranges::is_sorted(shown));
  game.Wait(0.3);
  EXPECT_THAT(game.Find("resourceSprite"), testing::IsEmpty());
}

TEST_F(Campaign, TheHubLeadsToTheBookAndTheCatalogue) {
  for (const auto& [button, panel] : {std::pair{"btnLevelUp", Panel::MyBook}, {"btnSummon", Panel::BuyProduct}}) {
    Open(Panel::OVN);
    game.Tap(fmt::format("OVNMap/column/content/{}", button));
    EXPECT_TRUE(game.Find("OVNMap").empty());
    Object* opened = UIManager::sharedInstance->GetPanel(panel);
    ASSERT_TRUE(opened);
    // The opened panel is removed so that the next round starts from the hub alone.
    opened->Destroy();
  }
}

}  // namespace
