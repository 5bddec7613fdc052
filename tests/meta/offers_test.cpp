#include "arena/hud/game_panel.h"
#include "core/delimited_text.h"
#include "data/creatures/product_for_reward.h"
#include "meta/offers/free_resource_prompt.h"
#include "meta/panel_test.h"

namespace {

using CoinOffer = PanelTest;

TEST_F(CoinOffer, PaysTwentyForAnAdvertWatchedAndClosesEitherWay) {
  Arrive();
  SetCoins(0);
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

// Short of coins for a creature, the player gets the coin offer, at what the top-up beside it used to give, and
// nothing beside it.
TEST_F(CoinOffer, AShortfallInTheCatalogueGetsOneOffer) {
  Arrive();
  game.Tap("btnBuyProduct");
  game.Wait(0.5);
  SetCoins(0);
  ProductData::BuyProductFinal(DBProductInfo::GetProductInfo(2375), false);
  game.Wait(0.5);
  EXPECT_TRUE(game.CanTap("btnViewAdLargeButton"));
  EXPECT_EQ(game.Text("textAmountValue"), "100");
  EXPECT_FALSE(game.Sees("FREE TOP-UP"));
  EXPECT_THAT(game.Find("IapSmallAdPrompter"), testing::IsEmpty());
}

// The free top-up, which the game places nowhere, pays in the resource that fell short and counts its counter up.
TEST_F(CoinOffer, TheFreeTopUpPaysInTheResourceThatFellShortAndCountsItUp) {
  Arrive();
  for (const auto& [resource, gain] : {std::pair{ResourceIndex::coinsIndex, 100}, {ResourceIndex::bucksIndex, 10}}) {
    SetBalance(resource, 20);
    AppDelegate::sharedManager().ProductBuyPrice = fmt::format("{},500", static_cast<int>(resource));
    Object& prompt = Instantiate(IapSmallAdPrompterTemplate(), UIManager::sharedInstance->Canvas.Get());
    game.Wait(0.5);
    EXPECT_EQ(game.Text("txtValue"), fmt::format("+{}", gain));
    if (resource == ResourceIndex::coinsIndex) TapAdvert("btnConfirm", Ending::Skip);
    TapAdvert("btnConfirm");

    const std::string counter = resource == ResourceIndex::coinsIndex ? "textCoins" : "textBucks";
    std::vector<int> shown{ParseInt(game.Text(counter))};
    for (int frame = 0; frame < 2.5 * 60; ++frame) {
      game.RunFrame();
      if (const int now = ParseInt(game.Text(counter)); now != shown.back()) shown.push_back(now);
    }
    EXPECT_EQ(Balance(resource), 20 + gain);
    EXPECT_EQ(shown.front(), 20);
    EXPECT_EQ(shown.back(), 20 + gain);
    EXPECT_GT(shown.size(), 3u);
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    prompt.Destroy();
  }
}

class CreatureOffer : public PanelTest {
 protected:
  void OpenGift(decltype(Scenario::preferences) preferences) {
    Arrive({.preferences = std::move(preferences)});
    game.Tap("btnPlayMultiple");
    game.RunFrame();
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
  EXPECT_EQ(game.Text("txtPrecentageInBar"), "10%");
  EXPECT_EQ(game.Text("txtPrecentageInButton"), "+10%");

  TapAdvert("btnAd");
  EXPECT_TRUE(ComesHome());
  EXPECT_EQ(Prefs().GetInt("getProduct2375"), 20);
}

TEST_F(CreatureOffer, AFullBarGivesTheCreatureForALastAdvert) {
  OpenGift({{"getProduct2375", 80}});
  TapAdvert("btnAd");
  TapAdvert("btnClaim", Ending::Skip);
  EXPECT_EQ(Owned(2375), 0);
  EXPECT_EQ(Prefs().GetInt("getProduct2375"), 90);
  EXPECT_FALSE(game.CanTap("txtNothanks"));

  TapAdvert("btnClaim");
  EXPECT_TRUE(ComesHome());
  EXPECT_EQ(Owned(2375), 1);
  EXPECT_EQ(ProductForRewad::ChooseOffer()->productID, 2317);
}

TEST_F(CreatureOffer, OneGivenUpComesBackLastAndOneBoughtMeanwhileNever) {
  OpenGift({{"getProduct2375", 90}, {"getProduct2317", 50}});
  game.TapWhenReady("txtLoseit", 4);
  ASSERT_TRUE(ComesHome());

  Give(2317);
  EXPECT_EQ(ProductForRewad::ChooseOffer()->productID, 2864);
  Give(2864);
  ProductForRewad::Claim(2864);
  EXPECT_EQ(Owned(2864), 1);

  EXPECT_EQ(ProductForRewad::ChooseOffer()->productID, 2375);
  EXPECT_EQ(Prefs().GetInt("getProduct2375"), 10);
  Give(2375);
  EXPECT_FALSE(ProductForRewad::IsAnyLeft());
  EXPECT_FALSE(ProductForRewad::ChooseOffer());
}

}  // namespace
