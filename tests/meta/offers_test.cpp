/*
 * Plays the offers that pay for adverts: coins from the start screen, the catalogue's prompt when
 * a price cannot be met, and a creature earned step by step after a match. Each advert is scripted
 * to be skipped or watched to its end, and only the latter may pay. The creature's progress lives
 * in the preferences under its product id, so tests set it before launch and read it back there.
 */
#include "arena/hud/game_panel.h"
#include "data/creatures/product_for_reward.h"
#include "meta/panel_test.h"

namespace {

using CoinOffer = PanelTest;

TEST_F(CoinOffer, PaysTwentyForAnAdvertWatchedAndClosesEitherWay) {
  Arrive();
  SetCoins(0);
  // The skipped advert comes first and must leave 0 coins, so the 20 after the second round can
  // only come from the one watched.
  for (const auto& [ending, coins] : {std::pair{Ending::Skip, 0}, {Ending::Reward, 20}}) {
    game.Tap("btnUpdateButton");
    TapAdvert("btnViewAdLargeButton", ending);
    EXPECT_FALSE(game.CanTap("btnViewAdLargeButton"));
    EXPECT_EQ(game.Sees("+20Coins"), ending == Ending::Reward);
    EXPECT_EQ(game.Coins(), coins);

    game.Wait(2.2);
    EXPECT_TRUE(game.CanTap("btnPlayMultiple"));
    EXPECT_EQ(game.Text("txtOwnedCoin"), std::to_string(coins));
  }
}

TEST_F(CoinOffer, TheCataloguesPromptPaysInTheResourceThatFellShort) {
  Arrive();
  game.Tap("btnBuyProduct");
  game.Wait(0.5);
  // Opening the catalogue alone must not bring up the prompt. It takes a purchase that falls
  // short.
  EXPECT_FALSE(game.CanTap("btnConfirm"));

  for (const auto& [resource, gain] : {std::pair{ResourceIndex::coinsIndex, 100}, {ResourceIndex::bucksIndex, 10}}) {
    DBProductInfo creature = DBProductInfo::GetProductInfo(2375);
    // The price names its resource first and then the amount. Against a balance of 0, 500 is out
    // of reach.
    creature.buy_price = fmt::format("{},500", static_cast<int>(resource));
    SetBalance(resource, 0);
    ProductData::BuyProductFinal(creature, false);
    game.Wait(0.5);
    game.Tap("AdRequestPanel/room/panel/btnCrossCallback");
    EXPECT_EQ(game.Text("txtValue"), fmt::format("+{}", gain));

    // A skipped advert must leave the prompt open, since the next line presses the same button.
    if (resource == ResourceIndex::coinsIndex) TapAdvert("btnConfirm", Ending::Skip);
    TapAdvert("btnConfirm");
    game.Wait(2.5);
    EXPECT_EQ(Balance(resource), gain);
  }
  EXPECT_EQ(game.Text("textCoins"), "100");
  EXPECT_EQ(game.Text("textBucks"), "10");
}

class CreatureOffer : public PanelTest {
 protected:
  void OpenGift(decltype(Scenario::preferences) preferences) {
    Arrive({.preferences = std::move(preferences)});
    game.Tap("btnPlayMultiple");
    game.RunFrame();
    // Jumps straight to the end of the match, where the gift button appears after a while.
    GamePanel::sharedInstance->ShowGameOverLeaderboard();
    game.TapWhenReady("btnGift", 2);
  }
  bool ComesHome() {
    return game.WaitUntil([this] { return game.CanTap("btnPlayMultiple"); }, 4);
  }
};

TEST_F(CreatureOffer, AShowingAndAnAdvertAddAStepEach) {
  OpenGift({});
  TapAdvert("btnAd", Ending::Skip);
  // The showing alone moves the bar from 0 to 10, and the skipped advert adds nothing. The one
  // watched next makes it 20.
  EXPECT_EQ(game.Text("txtPrecentageInBar"), "10%");
  EXPECT_EQ(game.Text("txtPrecentageInButton"), "+10%");

  TapAdvert("btnAd");
  EXPECT_TRUE(ComesHome());
  EXPECT_EQ(Prefs().GetInt("getProduct2375"), 20);
}

TEST_F(CreatureOffer, AFullBarGivesTheCreatureForALastAdvert) {
  // 80 and 10 for the showing make 90, and the advert fills the bar to 100.
  OpenGift({{"getProduct2375", 80}});
  TapAdvert("btnAd");
  TapAdvert("btnClaim", Ending::Skip);
  EXPECT_EQ(Owned(2375), 0);
  // The full bar is not stored. Until the creature is claimed, the preference stays at 90.
  EXPECT_EQ(Prefs().GetInt("getProduct2375"), 90);
  EXPECT_FALSE(game.CanTap("txtNothanks"));

  TapAdvert("btnClaim");
  EXPECT_TRUE(ComesHome());
  EXPECT_EQ(Owned(2375), 1);
  EXPECT_EQ(ProductForRewad::ChooseOffer()->productID, 2317);
}

TEST_F(CreatureOffer, OneGivenUpComesBackLastAndOneBoughtMeanwhileNever) {
  OpenGift({{"getProduct2375", 90}, {"getProduct2317", 50}});
  // The showing lifts 90 to 100, so the player gives up a creature whose bar is full.
  game.TapWhenReady("txtLoseit", 4);
  ASSERT_TRUE(ComesHome());

  Give(2317);
  // 2375 has gone to the back, and 2317 is passed over because it is owned by now, whatever its
  // progress.
  EXPECT_EQ(ProductForRewad::ChooseOffer()->productID, 2864);
  Give(2864);
  ProductForRewad::Claim(2864);
  // Claiming a creature that is already owned must not add a second one.
  EXPECT_EQ(Owned(2864), 1);

  EXPECT_EQ(ProductForRewad::ChooseOffer()->productID, 2375);
  // The progress of the creature given up did not survive: it begins again at 10.
  EXPECT_EQ(Prefs().GetInt("getProduct2375"), 10);
  Give(2375);
  EXPECT_FALSE(ProductForRewad::IsAnyLeft());
  EXPECT_FALSE(ProductForRewad::ChooseOffer());
}

}  // namespace
