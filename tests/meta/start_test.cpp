/*
 * Drives the start screen and its upgrade panel through taps and adverts, and checks prices,
 * levels, the creature on show and the match that follows. Scenarios passed to LaunchToStartScreen
 * set saved preferences and remote values before the screen is built. Expected prices are mostly
 * read from the screen before the action that changes them, and Relaunch is used where the result
 * must also have been saved.
 */
#include "meta/start/start_panel.h"

#include "arena/match/game_manager.h"
#include "data/app_delegate.h"
#include "data/player/resources_data.h"
#include "engine/render/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/levels.h"
#include "meta/upgrade/product_upgrade.h"
#include "shell/hub/ui_manager.h"
#include "support/game_test.h"

namespace {

class FrontPage : public GameTest {
 protected:
  // AddResource adds, so the difference from the present balance is passed.
  void SetCoins(int coins) { ResourcesData::sharedManager().AddResource(1, coins - game.Coins(), true); }
  static ProductUpgrade& Upgrade() { return *ProductUpgrade::sharedInstance; }
  static const Material& ShownSkin() {
    // Reads the renderer of the model now on show. Ask again after an evolution or a change of
    // creature instead of keeping the reference.
    return StartPanel::sharedInstance->animProduct->GetInChildren<MeshRenderer>()->material;
  }
  // Taps until the button can no longer be tapped. The balance must stay well above the total
  // cost, or the loop would stop for want of coins before the cap.
  void LevelUpToTheCap() {
    SetCoins(5000);
    while (game.TryTap("btnUpdateButton")) game.Wait(0.1);
  }
};

TEST_F(FrontPage, EveryThirdWinLeadsToGulpfinButNeverFromTheTwoButtonLayout) {
  // With two already counted, the play button leads to the Gulpfin level instead of the usual
  // match.
  LaunchToStartScreen({.preferences = {{"totalVictory", 2}}});
  game.Tap("btnPlayMultiple");
  EXPECT_FALSE(game.CanTap("btnPlayMultiple"));
  EXPECT_TRUE(game.WaitUntil([] { return Levels::Current() == "GulpfinIO"; }, 2));

  // This remote value gives the layout with btnPlayUnderWater, which starts a match in its own
  // mode.
  LaunchToStartScreen({.remote = {{"GameShowType", "0"}}});
  Levels::Load(0);
  game.TapWhenReady("btnPlayUnderWater");
  EXPECT_TRUE(GameManager::Instance->isGameStarted);
  EXPECT_EQ(GameManager::Instance->gameMode, GameMode::UnderWater);
}

TEST_F(FrontPage, TheCreatureBitesWhenTapped) {
  LaunchToStartScreen();
  // The creature stands in the 3D world and is no named button, so its position is projected to
  // the screen. The press alone sets off the bite, without a release.
  game.Down(Camera::Main()->WorldToScreen(GameManager::Instance->productHolder->Position()));
  EXPECT_EQ(StartPanel::sharedInstance->animProduct->GetInChildren<Animator>()->CurrentClip(), "atk");
}

TEST_F(FrontPage, LevellingCostsCoinsAndEvolvingInPlaceIsFreeAndAgesTheCreature) {
  LaunchToStartScreen();
  LevelUpToTheCap();
  EXPECT_EQ(game.Text("txtLVL"), "10/10");
  // The upgrades up to 10 cost four times 5 and four times 7 coins, 48 in all, so 4952 are left.
  EXPECT_EQ(game.Coins(), 5000 - 4 * 5 - 4 * 7);

  game.Tap("btnEvolveButton");
  game.Wait(2);
  EXPECT_EQ(game.Text("txtLVL"), "11/20");
  EXPECT_EQ(ShownSkin().texture->name, "Animal/2808/2808b");
  // The same sum as before the evolution, which shows that evolving cost nothing. It raised the
  // level to 11 and the cap to 20.
  EXPECT_EQ(game.Relaunch().Coins(), 5000 - 4 * 5 - 4 * 7);
}

// The preview beside EVOLVE offers the same evolution at the same price, nothing, and only when it is due.
TEST_F(FrontPage, TheEvolutionPanelOffersTheEvolutionAtTheUpgradeScreensPriceOnceAndOnlyWhenDue) {
  LaunchToStartScreen();
  UIManager::sharedInstance->LoadStorePanel(105);
  game.Wait(0.5);
  // The panel is opened directly here, before the creature has reached its cap, so its button must
  // refuse.
  EXPECT_FALSE(game.CanTap("btnEvolve"));
  game.Tap("btncrossCall");

  LevelUpToTheCap();
  game.Tap("btnEvolvePreview");
  EXPECT_EQ(game.Text("txtBucksCost"), "EVOLVE");
  // The promised health is read before evolving, to be compared with what the creature really
  // gets.
  const int health = std::stoi(game.Text("Health/txtNextValue"));
  const int coins = game.Coins();
  game.Tap("btnEvolve");
  // A second tap must not evolve it again.
  EXPECT_FALSE(game.TryTap("btnEvolve"));
  EXPECT_EQ(game.Coins(), coins);
  EXPECT_EQ(Upgrade().productData->myFighter.health, health);
  EXPECT_EQ(game.Text("txtLVL"), "11/20");
}

TEST_F(FrontPage, ACreatureIsBoughtOnceAtItsShownPriceAndALockedOneIsASilhouette) {
  LaunchToStartScreen();
  game.Tap("btnRight");
  EXPECT_EQ(ShownSkin().color, kBlack);
  EXPECT_EQ(game.Text("txtRequiredProductLevel"), fmt::format("XP {} Required", Upgrade().productInfo->level));

  // Id and price are read from whatever creature index 0 shows, so the test does not depend on the
  // catalogue's contents.
  Upgrade().Initialize(0);
  const int id = Upgrade().productInfo->productid;
  const int price = std::stoi(game.Text("txtPrice"));
  SetCoins(price + 50);
  // Both presses land 120 units to the side of the button's centre, and each drag starts and ends
  // at one point, which makes it a tap.
  const Vec2 button = Upgrade().btnBuyUnownedProduct->object.Position() + Vec3(120, 0, 0);
  for (int tap = 0; tap < 2; ++tap) game.Drag(button, button, 1);
  EXPECT_EQ(game.Relaunch().Coins(), 50);
  EXPECT_EQ(ProductData::TotalActiveProductCount(id), 1);
  EXPECT_EQ(Prefs().GetInt("SelectedProdcutId"), id);
}

TEST_F(FrontPage, AdvertsLowerThePriceNeverBelowZeroAndADivisorOfZeroCountsAsTwenty) {
  // The zero is the divisor and is replaced by 20. A price of 100 would then show 80 after one
  // advert, and the counter 1/5.
  LaunchToStartScreen({.remote = {{"BuyProductAdModifier", "1,0"}}});
  Upgrade().Initialize(0);
  const int id = Upgrade().productInfo->productid;
  const int price = std::stoi(game.Text("txtPrice"));
  game.TapWhenReady("btnBuyProductAd");
  WatchAdvert();
  EXPECT_EQ(game.Text("txtPrice"), std::to_string(price - 20));
  EXPECT_EQ(game.Text("txtAdCount"), fmt::format("1/{}", price / 20));

  // At 20 coins a view, 1000 views would take off 20000, yet the price stops at 0. Initialize is
  // called again to read the stored count.
  Prefs().SetInt(fmt::format("{}AdViewCount", id), 1000);
  Upgrade().Initialize(0);
  EXPECT_EQ(game.Text("txtPrice"), "0");
  const int coins = game.Coins();
  // At a price of zero, watching the advert hands over the creature itself and leaves the coins
  // alone.
  game.Tap("btnBuyProductAd");
  WatchAdvert();
  EXPECT_TRUE(ProductData::IsMyProductById(id));
  EXPECT_EQ(game.Coins(), coins);
}

TEST_F(FrontPage, TryingACreatureLendsItForOneMatch) {
  LaunchToStartScreen();
  Upgrade().Initialize(0);
  const int id = Upgrade().productInfo->productid;
  game.TapWhenReady("btnTryOnceAd");
  WatchAdvert();
  EXPECT_EQ(GameManager::Instance->playerClone->name, std::to_string(id));

  // Loading the start level ends the loan, so the next match is played with the owned creature.
  Levels::Load(0);
  game.TapWhenReady("btnPlayMultiple");
  EXPECT_EQ(GameManager::Instance->playerClone->name, "2808");
}

}  // namespace
