/*
 * Plays the quest list: progress is reported or earned, rows show it, and their buttons pay a
 * step, play an advert or lead to where the quest is done. Rows are found by their place on the
 * screen, from the top down. Several tests press twice at once or relaunch, because a step must be
 * paid exactly once and what was reached must be kept.
 */
#include "arena/match/game_manager.h"
#include "core/delimited_text.h"
#include "meta/panel_test.h"
#include "meta/quests/quest_item.h"

namespace {

class Quests : public PanelTest {
 protected:
  // The order is that of the rows on the screen and also that of allQuestData, which the tests
  // index with the same values.
  enum Row { Matches, Score, Rivals, Collector, Advert };

  static QuestItem& RowOf(Row row) { return *Cells<QuestItem>().at(row); }
};

TEST_F(Quests, ReachedStepsArePaidOneATapAndOnlyOnce) {
  Arrive();
  SetCoins(0);
  // Seven rivals reach the first two steps, worth 20 and 35, and leave the third at 7/10.
  QuestData::CheckQuestCompletion(QuestType::BrawlModeKillBot, 7);
  Open(Panel::Quest);
  QuestItem& row = RowOf(Rivals);
  EXPECT_EQ(row.txtQuestDescription->text, "Defeat 2 rival sharks");

  Press(row.btnClaimActive);
  EXPECT_EQ(game.Coins(), 20);
  Press(row.btnClaimActive);
  // Calls the claim directly, without its button. With no step due it must pay nothing, so the
  // total stays 55.
  row.ClaimCallBack();
  EXPECT_LT(ParseInt(game.Text("txtTotalCoins")), 55) << "the balance counts up as the coins land";
  game.Wait(2);
  EXPECT_EQ(game.Text("txtTotalCoins"), "55");
  EXPECT_EQ(row.TxtQuestCompletion->text, "7/10");
  EXPECT_FLOAT_EQ(row.imgFill->fillAmount, 0.7f);

  EXPECT_EQ(game.Relaunch().Coins(), 55);
  // -1 means that no step waits to be claimed, so the paid ones do not come back after a relaunch.
  EXPECT_EQ(AppDelegate::sharedManager().allQuestData.at(Rivals)->GetCurrentClaimIndex(), -1);
}

TEST_F(Quests, ADoubleTapOnTheLastDueClaimDoesNotFollowTheGuideThatReplacesIt) {
  Arrive();
  QuestData::CheckQuestCompletion(QuestType::BrawlModeKillBot, 2);
  Open(Panel::Quest);
  Press(RowOf(Rivals).btnClaimActive);
  // The guide button has just taken the place of the claim button. A second tap this soon must be
  // ignored, or it would close the panel; after 0.6 seconds the same tap works.
  Press(RowOf(Rivals).btnGuide);
  ASSERT_EQ(game.Find("PanelQuest").size(), 1);

  game.Wait(0.6);
  Press(RowOf(Rivals).btnGuide);
  EXPECT_TRUE(game.Find("PanelQuest").empty());
}

TEST_F(Quests, TheListComesAfterHalfASecondUnlessAnotherPanelCameFirst) {
  Arrive();
  game.Tap("btnLoadQuest");
  // Another panel is asked for within the half second, so the quest list must not come up over it
  // later.
  game.Tap("btnHome");
  game.Wait(1);
  EXPECT_THAT(game.Find("PanelQuest"), testing::IsEmpty());

  game.Tap("btnClose");
  game.Tap("btnLoadQuest");
  game.Wait(0.6);
  EXPECT_EQ(game.Find("PanelQuest").size(), 1u);
}

TEST_F(Quests, TheCollectorCountsTheCreaturesOwned) {
  Arrive();
  Open(Panel::Quest);
  EXPECT_EQ(RowOf(Collector).TxtQuestCompletion->text, "1/2");
  EXPECT_EQ(RowOf(Collector).imgFill->fillAmount, 0);
  Press(RowOf(Collector).btnGuide);
  game.Wait(0.5);
  game.Tap("BuyProduct/column/crossButton");

  Give(2375);
  SetCoins(0);
  Open(Panel::Quest);
  Press(RowOf(Collector).btnClaimActive);
  EXPECT_EQ(game.Coins(), 30);
  // With 2 reached and paid, the count stays and the next goal is 4.
  EXPECT_EQ(RowOf(Collector).TxtQuestCompletion->text, "2/4");
}

TEST_F(Quests, ACollectorStepSeenReachedIsKeptClaimable) {
  Arrive();
  Give(2375);
  Open(Panel::Quest);
  // Showing the row is what matters here: the reached step is then kept, and after the relaunch
  // index 0 is claimable without opening the list.
  ASSERT_EQ(RowOf(Collector).TxtQuestCompletion->text, "2/2");
  game.Relaunch();
  EXPECT_EQ(AppDelegate::sharedManager().allQuestData.at(Collector)->GetCurrentClaimIndex(), 0);
}

TEST_F(Quests, ARecycledRowShowsAndPaysTheQuestThatItHoldsNow) {
  Arrive();
  SetCoins(0);
  QuestData::CheckQuestCompletion(QuestType::BrawlModeKillBot, 200);
  QuestData::CheckQuestCompletion(QuestType::Score, 50);
  Open(Panel::Quest);
  QuestItem& row = RowOf(Advert);
  // Gives the advert's row another quest, as happens when a list reuses its rows. The claim button
  // must now pay for Rivals and play no advert.
  row.AssignValues(Rivals);
  // 200 rivals reach all seven steps, which together pay 1605.
  for (int step = 0; step < 7; ++step) Press(row.btnClaimActive);
  EXPECT_EQ(row.txtQuestDescription->text, "All Quest Completed...!!!");
  EXPECT_TRUE(row.btnMax->IsActive());
  EXPECT_FALSE(row.imgCoin->IsActive());
  EXPECT_EQ(game.Coins(), 1605);

  // The row was left in its completed state. Everything that state hid or showed must be turned
  // back, and the claim pays the 15 of the Score step: 1605 + 15 = 1620.
  row.AssignValues(Score);
  EXPECT_FALSE(row.btnMax->IsActive());
  EXPECT_TRUE(row.imgCoin->IsActive());
  EXPECT_TRUE(row.btnClaimActive->label->object.IsActive());
  Press(row.btnClaimActive);
  EXPECT_EQ(game.Coins(), 1620);
}

TEST_F(Quests, TheAdvertQuestPaysForEveryAdvertWatchedToItsEnd) {
  Arrive();
  SetCoins(0);
  Open(Panel::Quest);
  TapAdvert("btnClaimActive", Ending::Skip);
  EXPECT_EQ(game.Coins(), 0);
  TapAdvert("btnClaimActive");
  // The button is closed for a while after a payment. TapAdvert waits before it presses again, and
  // the second advert brings 25 more.
  EXPECT_FALSE(game.CanTap("btnClaimActive"));
  TapAdvert("btnClaimActive");
  EXPECT_EQ(game.Coins(), 50);
}

TEST_F(Quests, OfflineThereIsNoAdvertButTheGuideStartsAMatch) {
  // Set before Arrive, because the launch takes place there.
  game.options.device.isOnline = false;
  Arrive();
  Open(Panel::Quest);
  EXPECT_FALSE(game.CanTap("btnClaimActive"));

  Press(RowOf(Matches).btnGuide);
  game.RunFrame();
  // The guide of this quest needs no connection: it closes the list and starts a match.
  EXPECT_TRUE(GameManager::Instance->isGameStarted);
  EXPECT_THAT(game.Find("PanelQuest"), testing::IsEmpty());
}

}  // namespace
