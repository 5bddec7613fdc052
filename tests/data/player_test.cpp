/*
 * Checks the player's record, the wallet, the resource lists and the calendar arithmetic, both in
 * memory and after another launch. The Player tests call the loading steps themselves, because
 * several of them need to change preferences or refuse a write beforehand. The Purse tests start
 * from a loaded wallet with 10 of each resource and count the signals that DataHooks sends, so
 * they see what is announced as well as what is stored.
 */
#include "data/data_hooks.h"
#include "data/player/resource_utility.h"
#include "data_test.h"

using testing::ElementsAre;

namespace {

using Player = DataTest;

TEST_F(Player, StartsOnceWithTheStartCreatureAtLevelTwo) {
  LoadPlayer();
  // The second launch must find the first one's player and add nothing, hence the counts of one
  // below.
  Restart();
  EXPECT_EQ(CountRows("users"), 1);
  EXPECT_EQ(App().userInfo.level, 1);
  EXPECT_EQ(App().userInfo.coins, 1800);
  EXPECT_EQ(Prefs().GetInt("SelectedProdcutId"), kFinn);

  ASSERT_EQ(App().allProductData.size(), 1);
  const ProductData& finn = *App().allProductData.front();
  EXPECT_EQ(finn.myProduct.my_level, 2);
  EXPECT_EQ(finn.myFighter.fighter_level, 2);
  // At level two the attack is the creature's base value plus one update step.
  EXPECT_EQ(finn.myFighter.attack, finn.fighterInfo->attack + finn.fighterUpdateInfo->attack);
  EXPECT_EQ(finn.myFighter.GetFighterOrder(1), 1);
}

TEST_F(Player, AFirstLaunchThatFailsHalfWayStartsAfresh) {
  Refuse("INSERT ON my_fighter");
  EXPECT_ANY_THROW(LoadPlayer());
  // The refused row is in another table, yet the user's row is gone too: the first launch is
  // stored as a whole or not at all. The refusal ends with the restart.
  EXPECT_EQ(CountRows("users"), 0);
  Restart();
  EXPECT_TRUE(ProductData::IsMyProductById(kFinn));
}

TEST_F(Player, KeepsTheSelectedCreatureAndNotesEachVisit) {
  LoadPlayer();
  const int firstVisit = App().userInfo.last_visited;
  // Loading fills in a missing choice but must not overwrite an existing one, even for a creature
  // the player does not own.
  Prefs().SetInt("SelectedProdcutId", kEmber);
  device->Tick(100);
  LoadPlayer();
  EXPECT_EQ(Prefs().GetInt("SelectedProdcutId"), kEmber);
  EXPECT_EQ(DBUserInfo::First()->last_visited, firstVisit + 100);

  Prefs().DeleteKey("SelectedProdcutId");
  LoadPlayer();
  EXPECT_EQ(Prefs().GetInt("SelectedProdcutId"), kFinn);
}

TEST_F(Player, LevelThreeBringsFoodAndOnlyTheTopExperienceABonus) {
  LoadPlayer();
  Save().exec("INSERT INTO levels (levelid, experience, bonous_Coins, bonous_bucks) VALUES (999, 500, 7, 2)");
  const int foods = Foods();
  // One short of the inserted row's 500, so this level brings no bonus. The next call matches it
  // and pays 7 coins: 1800 + 7 = 1807.
  App().userInfo.experience = 499;
  App().userInfo.UpdateLevel(3, false);
  App().userInfo.experience = 500;
  App().userInfo.UpdateLevel(4, false);

  Restart();
  EXPECT_EQ(Foods(), foods + 110);
  EXPECT_EQ(App().userInfo.level, 4);
  EXPECT_EQ(App().userInfo.coins, 1807);
  EXPECT_EQ(App().userInfo.bucks, 26);
}

TEST_F(Player, ArenaExperienceCountsMapsAndGames) {
  EXPECT_EQ(AppDelegate::GetUserXp(), 1);
  Prefs().SetInt("levelUnderWater", 3);
  Prefs().SetInt("PlayCount2", 4);
  EXPECT_EQ(AppDelegate::GetUserXp(), 25);
}

TEST(Calendar, CountsDaysAcrossLeapDaysAndYears) {
  // Dates are given as day, month, year. In 2024 the 29th of February lies between the two, which
  // makes 2 days instead of 1.
  EXPECT_EQ(AppDelegate::GetNumberOfDaysDifference({28, 2, 2024}, {1, 3, 2024}), 2);
  EXPECT_EQ(AppDelegate::GetNumberOfDaysDifference({28, 2, 2023}, {1, 3, 2023}), 1);
  // The timestamp is midnight UTC on 1 January 2024; a second date that lies before the first
  // gives a negative count.
  const Date newYear = AppDelegate::DateOf(AppDelegate::ConvertFromUnixTimestamp(1'704'067'200));
  EXPECT_EQ(AppDelegate::GetNumberOfDaysDifference(newYear, {31, 12, 2023}), -1);
}

class Purse : public DataTest {
 protected:
  Purse() {
    // Changed before the load, so the wallet starts from these amounts; the signals are connected
    // after it, so loading is not counted.
    Save().exec("UPDATE resources SET amount = 10");
    LoadPlayer();
    DataHooks::Instance().scoreBarChanged.connect([this] { ++barRefreshes; });
    DataHooks::Instance().walletChanged.connect([this] { ++walletChanges; });
    DataHooks::Instance().alertRequested.connect([this](const AlertRequest& alert) { alerts.push_back(alert); });
  }

  int barRefreshes = 0;
  int walletChanges = 0;
  std::vector<AlertRequest> alerts;
};

TEST_F(Purse, StoresAndAnnouncesEachChange) {
  // Kind -1 is no balance, so three pairs make two wallet changes. Passing false below skips the
  // bar's refresh but still announces the change.
  Wallet().AddResource("2,20;-1,50;1,5");
  EXPECT_EQ(barRefreshes, 2);
  Wallet().AddResource(ResourceIndex::coinsIndex, 1, false);
  EXPECT_EQ(barRefreshes, 2);
  EXPECT_EQ(walletChanges, 3);
  Wallet().AddResourceToBuy("2,40;9,1");
  // In memory a purchase may go below zero: 10 + 20 - 40 = -10.
  EXPECT_EQ(Foods(), -10);

  // No balance is read below 0 from the save.
  Restart();
  EXPECT_EQ(Coins(), 16);
  EXPECT_EQ(Foods(), 0);
  EXPECT_EQ(Wallet().AmountOfResources(9), 0);
}

TEST_F(Purse, AMalformedListChangesNothing) {
  // Several lists open with a valid "1,5". The coins staying at 10 shows that a list is checked to
  // its end before any pair is applied.
  for (const char* list : {"", "1,5;", "1,5;2", "1,5;2,x", "1,5;;2,1", "1,5;2,99999999999"}) {
    EXPECT_THROW(Wallet().AddResource(list), std::invalid_argument) << list;
    EXPECT_THROW(Wallet().AddResourceToBuy(list), std::invalid_argument) << list;
  }
  EXPECT_EQ(Coins(), 10);
  EXPECT_EQ(walletChanges, 0);
}

TEST_F(Purse, ABalanceStopsAtTheEndsOfItsRange) {
  // Buying subtracts, so the first amount would raise the coins by 2^31, one more than an int can
  // hold, and they stop at INT32_MAX. Foods stop at INT32_MIN on the second subtraction.
  Wallet().AddResourceToBuy("1,-2147483648;2,2147483647;2,2147483647");
  Wallet().AddResource(ResourceIndex::coinsIndex, 1, false);
  EXPECT_EQ(Coins(), INT32_MAX);
  EXPECT_EQ(Foods(), INT32_MIN);
}

TEST_F(Purse, AlertsOnceToWhatCannotBeHad) {
  EXPECT_TRUE(Wallet().CheckResourceAvailable("2,10;x", true));
  EXPECT_TRUE(Wallet().CheckLevelAvailability(1));
  EXPECT_FALSE(Wallet().CheckResourceAvailable("-1,1", false));
  EXPECT_TRUE(alerts.empty());

  // Coins and kind 3 both fall short of 11, yet the whole list raises a single alert. Exactly 10
  // foods are enough.
  EXPECT_FALSE(Wallet().CheckResourceAvailable("2,10;1,11;3,11", true));
  EXPECT_FALSE(Wallet().CheckLevelAvailability(2));
  ASSERT_EQ(alerts.size(), 2);
  EXPECT_EQ(alerts[0].tag, 1);
  EXPECT_THAT(alerts[0].buttons, ElementsAre("BUY", "LATER"));
  EXPECT_EQ(alerts[1].tag, 2);
  EXPECT_THAT(alerts[1].buttons, ElementsAre("CLOSE"));
}

TEST(ResourceLists, TheLastPairOfAKindHolds) {
  EXPECT_EQ(ResourcesData::GetAmountResource("2,20;1,5;1,7", 1), 7);
  // Currency1 follows the position in the list, not the kind: the first pair is of kind 2.
  EXPECT_EQ(ResourceUtility::StringParser("2,20;1,5").Currency1, 20);

  // Empty pairs are skipped here, whereas AddResource refuses them. Kind 4 also sets the coins, so
  // its 9 replaces the earlier 10.
  const auto reward = RPGRewardData::Create("1,10;2,5;;-1,3;4,9;");
  EXPECT_THAT((std::array{reward.coinsValue, reward.foodsValue, reward.bucksValue, reward.xpValue}),
              ElementsAre(9, 5, 0, 3));
}

}  // namespace
