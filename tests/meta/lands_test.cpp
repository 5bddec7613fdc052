/*
 * Buys lands and farms through their shop cards and starts matches from the island layout. Each
 * test sets level and balances first, opens a panel, presses cards directly, and then checks the
 * balances, the stored purchases or the match that began. Purchases are also read back after a
 * relaunch, to show that they were saved.
 */
#include "arena/match/game_manager.h"
#include "arena/match/map_manager.h"
#include "data/lands/db_farm.h"
#include "data/lands/db_products_land.h"
#include "meta/lands/panel_land_layout.h"
#include "meta/lands/plot_item.h"
#include "meta/lands/plot_shops.h"
#include "meta/panel_test.h"

namespace {

using Lands = PanelTest;

TEST_F(Lands, TheShopListsByLevelAndSaysWhyItWillNotSell) {
  Arrive();
  SetLevel(3);
  Open(Panel::BuyLand);
  const auto cards = Cells<LandItem>();
  std::vector<std::string> names;
  for (int index = 0; index < 3; ++index) names.push_back(cards.at(index)->txtLandName->text);
  EXPECT_THAT(names, testing::ElementsAre("Sandy Hollow", "Blue Lagoon", "Ember Vents"));
  EXPECT_TRUE(game.Sees("Level 4 Required"));

  // The card at index 2 needs level 4 and the player has 3. The one at index 0 is within his level
  // but beyond his purse. Each alert is dismissed before the next card is pressed.
  for (const auto& [card, words, answer] : {std::tuple{2, "enough level", "CLOSE"}, {0, "enough resource", "LATER"}}) {
    Press(cards[card]->btnBuyLand);
    game.Wait(0.4);
    EXPECT_TRUE(game.Sees(words));
    game.Tap(answer);
    game.RunFrame();
  }
  EXPECT_THAT(DBMyProductsLand::AllActiveProductLands(), testing::IsEmpty());
}

TEST_F(Lands, ACardChargesThePriceThatItShowsOnceForADoubleTap) {
  Arrive();
  SetCoins(1000);
  SetBalance(ResourceIndex::bucksIndex, 100);
  DBProductsLandInfo twoPrices = DBProductsLandInfo::Create(1);
  twoPrices.buy_bucks = 7;
  Open(Panel::BuyLand);
  LandItem& land = *Cells<LandItem>().at(0);
  Press(land.btnBuyLand);
  Press(land.btnBuyLand);
  // The price of 150 is taken once: 1000 - 150. A second charge would leave 700.
  EXPECT_EQ(game.Coins(), 850);

  // Gives the card time to accept a tap again after the double tap.
  game.Wait(1);
  // The same card now carries a price of 7 bucks, and that is what it must show and charge: 100 -
  // 7 = 93, with the coins left at 850.
  land.AssignLandValues(twoPrices);
  Press(land.btnBuyLand);
  EXPECT_EQ(land.priceButton->buyPrice->text, "7");
  EXPECT_EQ(Balance(ResourceIndex::bucksIndex), 93);
  game.Tap("crossButton");

  DBFarmInfo forBucks = DBFarmInfo::GetFarmInfo(1);
  // The first number names the resource and the second the amount, so this costs 50 bucks: 93 - 50
  // = 43.
  forBucks.buy_price = "3,50";
  Open(Panel::BuyFarm);
  FarmItem& farm = *Cells<FarmItem>().at(0);
  farm.AssignFarmValues(forBucks);
  Press(farm.btnBuyFarm);
  EXPECT_EQ(farm.priceButton->buyPrice->text, "50");
  EXPECT_EQ(Balance(ResourceIndex::bucksIndex), 43);

  EXPECT_EQ(game.Relaunch().Coins(), 850);
  EXPECT_EQ(DBMyProductsLand::AllActiveProductLands().size(), 2u);
  EXPECT_EQ(DBMyFarm::All().size(), 1u);
}

TEST_F(Lands, FarmsAreListedOnceAndRefusedWithoutAnAlert) {
  Arrive();
  Open(Panel::BuyFarm);
  Object& shop = *UIManager::sharedInstance->buyFarm;
  // Hides the shop without closing it, so the next opening meets cells that are already there.
  // Listing them again would give more than six.
  shop.SetActive(false);
  Open(Panel::BuyFarm);
  EXPECT_EQ(shop.Require<BuyFarm>().CellCount(), 6);

  Press(Cells<FarmItem>().at(0)->btnBuyFarm);
  game.Wait(0.4);
  // Unlike the land shop, this one refuses without a word, and nothing is bought.
  EXPECT_FALSE(game.Sees("Can't Purchase!"));
  EXPECT_THAT(DBMyFarm::All(), testing::IsEmpty());
}

TEST_F(Lands, AnOpenIslandStartsItsMatchAndAFullOneABonusMatch) {
  Arrive({.preferences = {{"levelUnderWater", 2}, {"PlayCount0", 12}, {"PlayCount1", 12}},
          .remote = {{"LandLayoutEnabled", "1"}}});
  game.Tap("btnPlayMultiple");
  game.Wait(0.2);
  const auto islands = Cells<LandLayoutItem>();
  EXPECT_EQ(islands.at(0)->txtCount->text, "11");
  EXPECT_EQ(islands.at(1)->txtCount->text, "10/10");
  Press(islands.at(2)->buttonLandLayout);
  // Pressing the third island must start nothing, which leaves the layout open for the press on
  // the second.
  EXPECT_FALSE(GameManager::Instance->isGameStarted);

  Press(islands[1]->buttonLandLayout);
  game.Wait(0.2);
  EXPECT_EQ(MapManager::Instance->currentMapIndex, 1);
  // The second island's count is full at 10/10, and that makes its match a bonus match.
  EXPECT_EQ(GameManager::Instance->gameType, GameType::Bonus);
  EXPECT_THAT(game.Find("PanelLandLayout"), testing::IsEmpty());
  EXPECT_THAT(game.Find("StartPanel"), testing::IsEmpty());
}

}  // namespace
