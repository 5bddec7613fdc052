/*
 * Follows quests, the campaign, farms, lands and screens as they are created, advanced and read
 * back from the save. Quest tests run on a small catalogue of their own, so their order and steps
 * are known; campaign tests play through Win, which stores a victory the way a fight's result
 * does. Relaunching between the steps separates what is stored from what merely stays in memory.
 */
#include "data/campaign/map_data.h"
#include "data/database/transaction.h"
#include "data/lands/db_screen_info.h"
#include "data/lands/farm_data.h"
#include "data/lands/product_land_data.h"
#include "data_test.h"

using testing::ElementsAre;

namespace {

class Quests : public DataTest {
 protected:
  Quests() {
    // The rows are replaced before LoadPlayer, which builds the quest list from them. Sorted by
    // level and then by order, quests 3, 2 and 1 take positions 0, 1 and 2; the disabled quest 4
    // is left out.
    Catalogue().exec(R"(
        DELETE FROM quest_info;
        INSERT INTO quest_info (quest_id, quest_type, quest_level, quest_order, quest_step, quest_reward, disable) VALUES
          (1, 101, 2, 1, '2', '', 0), (2, 104, 1, 2, '5', '1', 0), (3, 104, 1, 1, '10;20;30', '4;7', 0), (4, 104, 1, 0, '1', '1', 1))");
    LoadPlayer();
  }
  static QuestData& Quest(int position) { return *App().allQuestData.at(position); }
};

TEST_F(Quests, AreListedInOrderWithTheirListsFilledOut) {
  // Three statuses for a quest with one step: the surplus is cut off and "2" remains.
  Save().exec("UPDATE my_quest SET quest_status = '2;1;1' WHERE quest_id = 2");
  Restart();
  EXPECT_EQ(CountRows("my_quest"), 3);
  // Three steps but two rewards, "4;7": the last reward is repeated for the steps that have none.
  // A quest with an empty reward list gets 10.
  EXPECT_THAT(Quest(0).questRewards, ElementsAre(4, 7, 7));
  EXPECT_EQ(DBMyQuest::Create(3, false).quest_status, "0;0;0");
  EXPECT_EQ(DBMyQuest::Create(2, false).quest_status, "2");
  EXPECT_EQ(Quest(1).currentIndex, -1);
  EXPECT_THAT(Quest(2).questRewards, ElementsAre(10));
}

TEST_F(Quests, OneReportCanFinishTwoStepsWhichAreClaimedInTurn) {
  // A score of 20 reaches the goals 10 and 20 but not 30, so two steps become 1, finished but
  // unclaimed.
  QuestData::CheckQuestCompletion(QuestType::Score, 20);
  QuestData::CheckQuestCompletion(QuestType::Unlockshark, 5);
  Restart();
  EXPECT_THAT(Quest(0).currentStatus, ElementsAre(1, 1, 0));
  EXPECT_EQ(Quest(1).myQuest.quest_current_step, 20);
  EXPECT_EQ(Quest(2).myQuest.quest_current_step, 0);

  // Claims one step per call. The claim index moves on to step 1, while currentIndex points at
  // step 2, the first one unfinished.
  Quest(0).UpdateQuestStatusFinal();
  Restart();
  EXPECT_EQ(Quest(0).GetCurrentClaimIndex(), 1);
  EXPECT_EQ(Quest(0).currentIndex, 2);

  // The largest report an int can hold arrives on top of the 20 already counted, and must still
  // finish the last step.
  QuestData::CheckQuestCompletion(QuestType::Score, INT32_MAX);
  Quest(0).UpdateQuestStatusFinal();
  Quest(0).UpdateQuestStatusFinal();
  EXPECT_THAT(Quest(0).currentStatus, ElementsAre(2, 2, 2));
  EXPECT_EQ(Quest(0).currentIndex, -1);
}

class CampaignProgress : public DataTest {
 protected:
  /// What the result of a won fight does.
  static MapRef Win() {
    const MapRef map = MapData::GetCurrentMapData(false);
    map->myBattle->is_claim = 1;
    map->myBattle->UpdateDatabase();
    // The first battle still locked is opened next. When none is left, the map itself is claimed
    // instead, and the reload at the end moves on to the next map.
    if (const auto next = std::ranges::find(map->allMyBattle, 0, &DBMyBattle::is_unlock);
        next != map->allMyBattle.end()) {
      next->is_unlock = 1;
      next->UpdateDatabase();
    } else {
      map->myMap->is_claim = 1;
      map->myMap->UpdateDatabase();
    }
    return MapData::GetCurrentMapData(true);
  }
};

TEST_F(CampaignProgress, BeginsWithOneOpenBattle) {
  MapData::GetCurrentMapData(false);
  // Looking up the map creates its rows; the lookup after this relaunch must find them and add no
  // second set.
  Relaunch();
  const MapRef map = MapData::GetCurrentMapData(false);
  EXPECT_EQ(map->battleId, 1);
  EXPECT_EQ(map->myBattle->last_time_collect, AppDelegate::GetTime());
  EXPECT_EQ(MapData::GetLastCompleteBattleNumber(), -1);
  EXPECT_EQ(MapData::getLastCompleteMapData(), nullptr);
  EXPECT_EQ(CountRows("my_map"), 1);
  EXPECT_EQ(CountRows("my_battle WHERE is_unlock = 0 AND last_time_collect = 0"), 9);
  // A map has ten battles, so number 11 has no record of its own.
  EXPECT_EQ(MapData::Create(1, 11)->myBattle, nullptr);
}

TEST_F(CampaignProgress, LeadsThroughEveryBattleToItsEnd) {
  const MapRef firstMap = MapData::Create(1);
  // Wins 39 battles; the fortieth, won after the loop, has no successor, so Win returns null.
  for (int battle = 1; battle < 40; ++battle) {
    const MapRef next = Win();
    ASSERT_EQ(next->battleId, battle + 1);
    EXPECT_EQ(MapData::GetLastCompleteBattleNumber(), battle);
    EXPECT_EQ(MapData::getLastCompleteMapData()->battleId, battle);
    EXPECT_EQ(MapData::GetCurrentMapId(), next->mapId);
  }
  // Fetched before the first win, this reference still sees its battles end, as it shares their
  // state with the maps fetched later.
  EXPECT_EQ(firstMap->GetRunningBattleIndex(), -1);
  EXPECT_EQ(Win(), nullptr);
  // Without a reload the finished last battle remains current until the next launch.
  EXPECT_EQ(MapData::GetCurrentMapData(false)->battleId, 40);

  Relaunch();
  EXPECT_EQ(MapData::GetCurrentMapData(false), nullptr);
  EXPECT_EQ(MapData::GetLastCompleteBattleNumber(), 40);
}

TEST_F(CampaignProgress, CanBeSkippedAhead) {
  // 10 is the edge case: the first map is complete, so battle 11 on map 10 / 10 + 1 = 2 is next.
  for (int won : {3, 10, 25}) {
    MapData::SetCompleteMapDataToBattle(won, false);
    Relaunch();
    EXPECT_EQ(MapData::GetCurrentMapData(false)->battleId, won + 1);
    EXPECT_EQ(MapData::GetCurrentMapId(), won / 10 + 1);
  }
}

TEST_F(CampaignProgress, AWinThatIsRolledBackCanBeWonAgain) {
  // Battle 10 is the last of its map, so the failed win also claims the map and opens the next
  // one. The rollback must undo this in memory too, or the battle could not be won again.
  MapData::SetCompleteMapDataToBattle(9, false);
  const auto failedWin = [] {
    const Transaction transaction;
    Win();
    throw std::runtime_error("the reward failed");
  };
  EXPECT_ANY_THROW(failedWin());
  EXPECT_EQ(MapData::GetCurrentMapData(false)->battleId, 10);
  EXPECT_EQ(Win()->battleId, 11);
  // Two maps of ten battles; the repeated win has added no duplicates.
  EXPECT_EQ(CountRows("my_battle"), 20);
}

using Lands = DataTest;

TEST_F(Lands, EachFarmBoughtHasItsOwnRow) {
  // Positions are cut towards zero, so -1.9 becomes tile -1, not -2.
  FarmData::CreateFarmInDatabase(2, {-1.9f, 2.9f});
  FarmData::CreateFarmInDatabase(2);
  EXPECT_EQ(App().allFarmData.at(1)->myFarm.my_farmid, 2);

  Relaunch();
  FarmData::ReloadFarmData();
  ASSERT_EQ(App().allFarmData.size(), 2);
  EXPECT_EQ(App().allFarmData[0]->myFarm.tilex, -1);
  EXPECT_EQ(App().allFarmData[0]->farmInfo->farm_id, 2);
}

TEST_F(Lands, FarmFactorsScaleYieldPriceAndExperience) {
  const DBFarmInfo kind{.buy_price = "1,200", .collect_amount = "2,15", .experience = 50};
  // The second factor scales the yield, 15 * 1.5 = 22.5, rounded to 23, and the third the price,
  // 200 * 0.8 = 160. An empty part is skipped; with only three parts or one that is no number, all
  // values stay as at 100.
  const std::pair<const char*, std::array<int, 3>> cases[]{{"100_150_80_100", {23, 160, 100}},
                                                           {"50__50_50_50", {8, 100, 50}},
                                                           {"50_50_50", {15, 200, 100}},
                                                           {"50_x_50_50", {15, 200, 100}}};
  FarmData farm({});
  for (const auto& [factors, values] : cases) {
    farm.foodDataFactor = FoodDataFactor::Create(factors);
    EXPECT_EQ(
        (std::array{farm.FoodValueForFoodInfo(kind), farm.BuyPriceForFoodInfo(kind), farm.ExperienceForFoodInfo(kind)}),
        values)
        << factors;
  }
}

TEST_F(Lands, HouseCreatures) {
  LoadPlayer();
  Save().exec("UPDATE products_land SET elementid = -1 WHERE products_landid = 2");
  ProductData::CreateProductInDatabase(kEmber, false, 1, "");
  ProductLandData::CreateProductLandInDatabase(1);
  ProductLandData::CreateProductLandInDatabase(2);
  EXPECT_EQ(CountRows("my_products_land WHERE c2 IS NULL"), 1);
  EXPECT_EQ(ProductLandData::GetProductLandData(*App().allProductData[1]), nullptr);
  // Both arguments are positions in the loaded lists, not row ids. Creatures 0 and 1 have the ids
  // 1 and 2, which gives "1,2"; -1 adds nothing.
  for (int creature : {0, -1, 1}) ProductLandData::AddProductInProductLand(creature, 1);

  Restart();
  ProductLandData::ReloadProductLandData();
  const auto home = ProductLandData::GetProductLandData(*App().allProductData[1]);
  ASSERT_EQ(home, App().allProductLandData.at(1));
  EXPECT_EQ(home->myProductLand.my_productid, "1,2");
}

TEST_F(Lands, AScreenIsStoredChangedAndDeleted) {
  DBScreenInfo screen = DBScreenInfo::Create(DBScreenInfo{.screen_name = "Reef"}.InsertIntoDatabase());
  screen.back_decorid = 4;
  screen.UpdateDatabase();
  EXPECT_EQ(CountRows("screens WHERE name = 'Reef' AND decorid = 4"), 1);
  DBScreenInfo::DeleteDatabase(screen.screenid);
  // Asking for a deleted row gives an empty record with id 0, not an error.
  EXPECT_EQ(DBScreenInfo::Create(screen.screenid).screenid, 0);
}

}  // namespace
