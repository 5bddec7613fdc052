/*
 * Plays the shop, roulette and book screens in a launched game and checks coins, ownership and
 * what is on show. The fixture tests begin with Arrive, which launches first and then sets the
 * level and the balance, so that panels opened afterwards read them. Input then goes mostly
 * through Press and Spin, which wait long enough for a panel or a draw to settle. Results are read
 * from the screen, from singletons such as ResourcesData and UIManager, and after a relaunch,
 * which shows what was saved.
 */
#include "data/app_delegate.h"
#include "data/creatures/product_data.h"
#include "data/player/resources_data.h"
#include "engine/scene/levels.h"
#include "meta/book/book_product.h"
#include "meta/shop/buy_product.h"
#include "meta/shop/panel_product_detail.h"
#include "meta/shop/panel_zav_buy_product.h"
#include "meta/upgrade/product_upgrade.h"
#include "shell/hub/ui_manager.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;

constexpr int kFinn = 2808;
constexpr int kSandy = 2301;
constexpr int kEmber = 2375;

TEST(ShopListing, OffersWhatIsUnownedAndWithinTheLevelElseEverything) {
  std::vector<DBProductInfo> rows(5);
  // The levels rise with the index, so all[0] has -99 and all[4] has 4. The pointers taken below
  // stay valid because rows is not resized.
  for (int index = 0; int level : {-99, 0, 1, 3, 4}) rows[index++].level = level;
  const ShopListing::Creatures all{&rows[0], &rows[1], &rows[2], &rows[3], &rows[4]};

  // At player level 3 the rows of level 3 and 1 come back, highest first. Level 4 is too high, and
  // 0 and -99 are left out of an ordinary offer.
  EXPECT_THAT(ShopListing::ForCatalogue(all, all, 3), ElementsAre(all[3], all[2]));
  // A row that is unowned but too high gives an empty list; it does not bring in the rest of the
  // catalogue.
  EXPECT_THAT(ShopListing::ForCatalogue({all[4]}, all, 3), ElementsAre());
  // Here the result comes from the second list instead, still cut at level 3 and sorted downwards,
  // and now 0 and -99 do appear.
  EXPECT_THAT(ShopListing::ForCatalogue({all[1]}, all, 3), ElementsAre(all[3], all[2], all[1], all[0]));
}

class Shops : public GameTest {
 protected:
  void Arrive(int level, int coins) {
    LaunchToStartScreen();
    AppDelegate::sharedManager().userInfo.level = level;
    // AddResource takes a change, not a total. With 30 coins held and 250 wanted it is given 220,
    // and a surplus makes the change negative.
    ResourcesData::sharedManager().AddResource(ResourceIndex::coinsIndex, coins - game.Coins(), true);
  }
  void Press(std::string_view button) {
    game.Tap(button);
    game.Wait(0.4);
  }
  void OpenRoulette() {
    UIManager::sharedInstance->LoadStorePanel(Panel::zavBuyProduct);
    game.Wait(0.2);
  }
  void Spin() {
    game.Tap("btnBuyProduct");
    // The price is taken only when the draw ends. After 1.5 seconds the coins are still untouched,
    // so a shorter wait would read the balance too early.
    game.Wait(2);
  }
  static void Give(int productId) { ProductData::CreateProductInDatabase(productId, false, 1, ""); }
  static size_t Owned() { return AppDelegate::sharedManager().allProductData.size(); }
  // Needs a selected creature, because the returned pointer is followed without a check.
  static int Selected() { return ProductData::GetSelectedProductData()->productInfo->productid; }
  size_t Shown(std::string_view name) const { return game.Find(name).size(); }
};

TEST_F(Shops, ACreatureIsBoughtOnceFromItsDetailsAndTheStartScreenReturns) {
  Arrive(1, 250);
  Press("btnBuyProduct");
  EXPECT_FALSE(game.CanTap("btnPlayMultiple"));
  EXPECT_EQ(game.Text("nameText"), "Sandy");
  EXPECT_EQ(game.Text("txtCoin"), "250");
  Press("ProductItem/btnBuyProduct");
  EXPECT_EQ(game.Text("txtHealthAmount"), std::to_string(DBFighterInfo::Create(kSandy).health));
  EXPECT_EQ(game.Text("txtBuyPrice"), "100");

  // No wait separates these three taps, so the last two arrive while the purchase is closing the
  // details. TryTap is used because either button may already be out of reach.
  game.Tap("btnBuy");
  game.TryTap("btnBuy");
  game.TryTap("btnUpdateButton");
  game.Wait(0.2);
  EXPECT_TRUE(game.CanTap("btnPlayMultiple"));
  EXPECT_EQ(UIManager::sharedInstance->productHolder->ChildCount(), 1);
  EXPECT_EQ(Shown(std::to_string(kFinn)), 2u) << "its model and its tile in the strip";

  Press("btnBuyProduct");
  EXPECT_TRUE(game.Sees("Sold out!"));
  // 250 less one price of 100 is 150, so the second tap cost nothing, and the relaunch shows that
  // the purchase was saved.
  EXPECT_EQ(game.Relaunch().Coins(), 150);
  EXPECT_EQ(ProductData::TotalActiveProductCount(kSandy), 1);
}

TEST_F(Shops, APurchaseThatFallsShortOffersCoinsOverTheDetails) {
  // One coin short of the 100 that Sandy costs.
  Arrive(1, 99);
  Press("btnBuyProduct");
  Press("ProductItem/btnBuyProduct");
  Press("btnBuy");
  // The coin offer lies over the details and keeps the buy button from being tapped. The one
  // creature owned is the one the player starts with.
  EXPECT_FALSE(game.CanTap("btnBuy"));
  EXPECT_EQ(Owned(), 1u);
  EXPECT_EQ(game.Coins(), 99);

  Press("btnViewAdLargeButton");
  WatchAdvert();
  // The details become reachable again only some time after the advert, so the test waits for the
  // button itself. The text in the shop underneath must also have followed the reward.
  ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("btnBuy"); }));
  EXPECT_GT(game.Coins(), 99);
  EXPECT_EQ(BuyProduct::Instance->txtCoin->text, std::to_string(game.Coins()));
  EXPECT_FALSE(game.Sees("FREE TOP-UP")) << "one shortfall, one offer";
}

TEST_F(Shops, TheDetailsFollowThePricesResourceAndDoNotSellAChestCreature) {
  Arrive(1, 0);
  ResourcesData& wallet = ResourcesData::sharedManager();
  // Brings the bucks to exactly 60, whatever the launch gave.
  wallet.AddResource(ResourceIndex::bucksIndex, 60 - wallet.AmountOfResources(ResourceIndex::bucksIndex), true);
  DBProductInfo forBucks = DBProductInfo::GetProductInfo(kEmber);
  // The price names a resource and an amount: "3,50" takes 50 bucks, which leaves 10 of the 60.
  forBucks.buy_price = "3,50";
  // Copied after the price is set, so the two rows differ only in their level.
  DBProductInfo fromChests = forBucks;
  fromChests.level = PanelProductDetail::kChestOnlyLevel;
  auto& detail = UIManager::sharedInstance->LoadStorePanel(Panel::ProductDetail)->Require<PanelProductDetail>();

  detail.InitializeProductDetail(fromChests);
  game.Wait(0.4);
  EXPECT_TRUE(game.CanTap("btnGoToChest"));
  EXPECT_EQ(Shown("btnBuy") + Shown("btnPlay"), 0u);

  // The same panel is filled a second time, so whatever the chest creature switched off has to
  // come back on.
  detail.InitializeProductDetail(forBucks);
  EXPECT_EQ(detail.btnBuy->btnImage->sprite, detail.btnBuy->buyBg);
  Press("btnBuy");
  EXPECT_EQ(wallet.AmountOfResources(ResourceIndex::bucksIndex), 10);
  EXPECT_TRUE(ProductData::IsMyProductById(kEmber));
}

TEST_F(Shops, TheDetailsPlayActionLeavesTheShopForTheCampaignMap) {
  Arrive(1, 0);
  // The prefix tells the start panel's button from the one on a shop tile, which has the same
  // name.
  Press("StartPanel/btnBuyProduct");
  Press("ProductItem/btnBuyProduct");
  // The callback is run directly, so this covers what the action does and not whether its button
  // is on show.
  PanelProductDetail::Instance->PlayCallback();
  game.Wait(0.5);
  EXPECT_FALSE(PanelProductDetail::Instance || BuyProduct::Instance);
  EXPECT_EQ(game.Find("MapDesign").size(), 1);
}

TEST_F(Shops, TheRouletteSellsAnUnownedCreatureOnceAndTheStartScreenShowsIt) {
  Arrive(1, 350);
  // Set before the load, because the start level opens on the panel named here.
  AppDelegate::sharedManager().startPanelIndex = static_cast<int>(Panel::zavBuyProduct);
  Levels::Load(0);
  game.Wait(1);
  EXPECT_EQ(game.Text("txtBuyProductValue"), "100");
  EXPECT_EQ(Shown("imgLocked"), 1u);

  game.Tap("btnBuyProduct");
  game.Wait(1.5);
  EXPECT_EQ(Shown("imgCellGlow"), 1u);
  EXPECT_EQ(game.Coins(), 350);
  // The tap inside Spin comes while the first draw is still unpaid and must not start a second
  // one: 350 - 100 = 250.
  Spin();
  EXPECT_EQ(game.Coins(), 250);
  EXPECT_EQ(Selected(), kSandy);
  EXPECT_EQ(game.Text("txtBuyProductValue"), "200");
  EXPECT_EQ(Shown("imgLocked") + Shown("imgCellGlow"), 0u);

  // The 250 coins would cover the new price of 200, so an unchanged balance can't be put down to a
  // lack of money.
  Spin();
  EXPECT_EQ(game.Coins(), 250) << "the page has nothing left to win";
  Press("btnCross");
  EXPECT_EQ(game.Text("txtProductName"), "Sandy");
}

TEST_F(Shops, ClosingTheRouletteMidSpinOrLackingTheCoinsBuysNothing) {
  Arrive(3, 100);
  OpenRoulette();
  Press("btnBuyProduct");
  Press("btnCross");
  // Gives a draw that outlived its panel the time to finish and charge.
  game.Wait(2);
  EXPECT_EQ(game.Coins(), 100);

  OpenRoulette();
  Press("btnBuyProduct");
  // The draw began with the full 100 coins. At 99 it must fail when it ends, so the balance has to
  // be checked then and not only at the tap.
  ResourcesData::sharedManager().AddResource(ResourceIndex::coinsIndex, -1, true);
  game.Wait(2);
  EXPECT_EQ(Owned(), 1u);

  Press("btnCross");
  OpenRoulette();
  EXPECT_FALSE(game.CanTap("btnBuyProduct"));
  EXPECT_EQ(Shown("btnNotBuyProduct"), 1u);
}

TEST_F(Shops, TheRouletteDrawsFromThePageNearestTheMiddle) {
  Arrive(30, 1000);
  OpenRoulette();
  PanelZAVBuyProduct& shop = *PanelZAVBuyProduct::sharedInstance;
  ASSERT_EQ(shop.allProductInfo.size(), 20u);
  EXPECT_EQ(shop.CellCount(), 3);

  // 1.6 page widths lies nearest to page 2, counting from 0, and Sandy is what is won there.
  shop.myScroller->SetPosition(1.6f * PanelZAVBuyProduct::kPageWidth);
  Spin();
  EXPECT_EQ(Selected(), kSandy);

  shop.myScroller->SetPosition(0.4f * PanelZAVBuyProduct::kPageWidth);
  Spin();
  // 0.4 page widths lies nearest to page 0. The creature drawn there is not fixed, so its level is
  // only held against that of the entry at index 8.
  EXPECT_GE(DBProductInfo::GetProductInfo(Selected()).level, shop.allProductInfo[8]->level);
  // The first draw costs 100 and the second 200, which leaves 700 of 1000.
  EXPECT_EQ(game.Coins(), 700);
}

TEST_F(Shops, OnlyAnOwnedCreatureCanBePickedOnTheRoulette) {
  Arrive(3, 0);
  Give(kEmber);
  OpenRoulette();
  const auto slots = game.Find("btnSeletedProduct");
  const auto pick = [&](int slot) {
    // The slots share one name, so each is pressed by its position. The extra frame lets the
    // release take effect before the selection is read.
    game.Down(Vec2(slots.at(slot)->Position()));
    game.Up();
    game.RunFrame();
    return Selected();
  };

  // The slot that must be refused comes first, while Finn is still selected; afterwards Ember
  // would hide the difference.
  EXPECT_EQ(pick(1), kFinn);
  EXPECT_EQ(pick(0), kEmber);
  ASSERT_EQ(Shown("imgCellSelected"), 1u);
  EXPECT_EQ(game.Find("imgCellSelected")[0]->Parent(), slots[0]);
}

TEST_F(Shops, TheBookHasACardForEachCreatureInTheOrderObtained) {
  Arrive(1, 0);
  for (int productId : {kEmber, kSandy, kEmber}) Give(productId);
  // With true as its second argument the entry gets no card: the book shows Finn from the launch
  // and the three creatures given above, the repeated one twice.
  ProductData::CreateProductInDatabase(kSandy, true, 1, "");
  Press("btnBookButton");

  std::vector<int> kinds;
  for (Object* card : game.Find("BookItem")) {
    const BookItem& item = card->Require<BookItem>();
    kinds.push_back(item.productData->productInfo->productid);
    EXPECT_EQ(item.nameText->text, item.productData->myFighter.fighter_name);
  }
  EXPECT_THAT(kinds, ElementsAre(kFinn, kEmber, kSandy, kEmber));

  Press("crossButton");
  EXPECT_TRUE(game.CanTap("btnPlayMultiple"));
}

}  // namespace
