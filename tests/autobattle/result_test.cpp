/*
 * Checks what a campaign battle leaves behind when it is won, lost or fought after the last one:
 * balances, experience, level, progress on the map and the screen that follows. Values are read
 * before the battle and compared after it, in several tests once more after a relaunch, which
 * tells what was stored from what was only held in memory.
 */
#include <SQLiteCpp/Database.h>

#include "autobattle/campaign_test.h"
#include "core/delimited_text.h"
#include "data/database/database_manager.h"

namespace {

class Result : public Campaign {
 protected:
  void WinBattle(int battleId) {
    SkipBattles(battleId - 1);
    EnterBattle();
    // The fighters exist only once the battle is open, so their health can be taken away only
    // here. The fight then finds no opponent standing and comes to its result.
    for (const auto& opponent : Battle().opponentDragon) opponent->health = 0;
    AwaitResult();
  }

  static RPGRewardData RewardOf(int battleId) {
    return RPGRewardData::Create(DBBattleInfo::GetBattleFromBattleId(battleId).reward_value);
  }
};

TEST(Reward, LosesItsBucks) {
  // Entries have the form kind,amount and are separated by semicolons. Kind 3 is the bucks; its
  // entry goes, and so does the empty one between the two semicolons, while -1 stays.
  EXPECT_EQ(FightDragonAuto::RemoveBucksFromReward("1,500;2,30;;3,5;-1,40"), "1,500;2,30;-1,40");
  EXPECT_EQ(FightDragonAuto::RemoveBucksFromReward("3,5"), "");
}

TEST_F(Result, AWinPaysCoinsFoodAndExperienceAndUnlocksTheNextBattle) {
  const int coins = Balance(1), foods = Balance(2), bucks = Balance(3), experience = App().userInfo.experience;
  const RPGRewardData reward = RewardOf(5);
  // The reward has to contain bucks, or their absence from the rows and the balance would prove
  // nothing.
  ASSERT_GT(reward.bucksValue, 0);
  WinBattle(5);

  std::vector<std::string> rows;
  for (const Object* row : game.Find("menuReward").at(0)->Children()) rows.push_back(row->name);
  EXPECT_THAT(rows, testing::ElementsAre("Coins", "Foods", "XP"));
  EXPECT_EQ(game.Text("XP/txtValue"), std::to_string(reward.xpValue));
  EXPECT_EQ(Prefs().GetInt("newUnlockingBattleIndex"), 5);
  EXPECT_EQ(Prefs().GetInt("newBattleUnlocked"), 1);

  // The counters start from the balances before the win and count up as the icons land; experience lands on the
  // player's level, which the win raises.
  EXPECT_EQ(game.Text("txtCoins"), std::to_string(coins));
  EXPECT_EQ(game.Text("txtLevel"), "1");
  // At 1.4 seconds some icons have landed and others have not, so the counter is strictly between
  // its two ends; at 2 seconds it has arrived.
  game.Wait(1.4);
  const int between = ParseInt(game.Text("txtCoins"));
  EXPECT_GT(between, coins);
  EXPECT_LT(between, coins + reward.coinsValue);
  game.Wait(0.6);
  EXPECT_EQ(game.Text("txtCoins"), std::to_string(coins + reward.coinsValue));
  EXPECT_EQ(game.Text("txtFoods"), std::to_string(foods + reward.foodsValue));
  EXPECT_EQ(game.Text("txtBucks"), std::to_string(bucks));
  EXPECT_EQ(game.Text("txtLevel"), "6");
  LeaveBy("btnCollect");

  game.Relaunch();
  EXPECT_EQ(Balance(1), coins + reward.coinsValue);
  EXPECT_EQ(Balance(2), foods + reward.foodsValue);
  EXPECT_EQ(Balance(3), bucks);
  // The experience that the row shows is the player's, as the idle reward's is; the level is the campaign's.
  EXPECT_EQ(App().userInfo.experience, experience + reward.xpValue);
  EXPECT_EQ(App().userInfo.level, 6);
  EXPECT_EQ(MapData::GetCurrentMapData(true)->battleId, 6);
  EXPECT_GT(MapData::GetCurrentMapData(true)->myBattle->last_time_collect, 0);
}

TEST_F(Result, AMapsLastBattleOpensTheNextMap) {
  // Battle 10 closes the first map, so the first place on the next one carries the number 11.
  WinBattle(10);
  EXPECT_EQ(MapData::Create(1)->myMap->is_claim, 1);
  LeaveBy("btnCross");
  Open(Panel::MapDesign);
  EXPECT_TRUE(game.Sees("Coral Kingdom"));
  EXPECT_EQ(game.Text("content/0/label"), "11");
}

TEST_F(Result, TheRewardAndTheProgressAreStoredTogetherOrNotAtAll) {
  const int coins = game.Coins();
  const int experience = App().userInfo.experience;
  // Winning battle 1 has to update the row of battle 2, and the trigger makes that update fail.
  // The reward must then be rolled back with it. A temporary trigger ends with its connection and
  // is not written to the database file.
  DatabaseManager::sharedManager().databaseDocument().exec(
      "CREATE TEMP TRIGGER refusal BEFORE UPDATE ON my_battle WHEN new.battleid = 2 "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  WinBattle(1);
  // Exactly one error is expected, and taking it here accounts for it.
  EXPECT_EQ(TakeErrors().size(), 1);
  LeaveBy("btnCollect");

  game.Relaunch();
  EXPECT_EQ(game.Coins(), coins);
  EXPECT_EQ(App().userInfo.experience, experience);
  EXPECT_EQ(MapData::GetCurrentMapData(true)->battleId, 1);
}

TEST_F(Result, AFinishedCampaignShowsItsLastMapAndNeverPaysAgain) {
  WinBattle(40);
  EXPECT_EQ(App().userInfo.level, 41);
  const int coins = game.Coins();
  LeaveBy("btnCollect");

  // Runs twice, right after the last win and after a relaunch, as both must leave nothing to
  // fight.
  const auto expectNothingToFight = [&] {
    Open(Panel::MapDesign);
    EXPECT_TRUE(game.Sees("Midnight Trench"));
    EXPECT_FALSE(game.Sees("FIGHT"));
    game.Tap("content/0");
    EXPECT_TRUE(game.Find("NewChooseTeam").empty());
    OpenPicker();
    EXPECT_FALSE(game.CanTap("btnFight"));
  };
  expectNothingToFight();

  // With no opponents left the fight is won at once, although the campaign is over; this is how
  // the test gets a second victory, which must pay nothing.
  DBMyFighter::DeleteOpponentDatabase();
  Open(Panel::FightDragonAuto);
  AwaitResult();
  EXPECT_TRUE(game.Sees("VICTORY!"));
  EXPECT_EQ(game.Coins(), coins);

  game.Relaunch().Wait(5);
  expectNothingToFight();
}

TEST_F(Result, ALossChangesNothingAndLeadsToWaysOfGrowing) {
  // The player stands at battle 20 with no more than Finn at level 2, and so loses without any
  // help from the test.
  SkipBattles(19);
  const int coins = game.Coins();
  EnterBattle();
  AwaitResult();
  LeaveBy("btnLevelUp");
  EXPECT_TRUE(UIManager::sharedInstance->bookPanel);

  // The loss leaves battle 20 as the current one, so it can be fought again to try the other way
  // out.
  Open(Panel::FightDragonAuto);
  AwaitResult();
  LeaveBy("btnSummon");
  EXPECT_TRUE(UIManager::sharedInstance->zavBuyProductPanel);
  EXPECT_EQ(game.Coins(), coins);
  EXPECT_EQ(MapData::GetCurrentMapData(true)->battleId, 20);
}

}  // namespace
