/*
 * Plays whole matches through the interface and checks what is offered around their end: extra
 * time, the victory panel, the loan of a creature, and the slide that can come before the result.
 * The fixture's steps build on each other: StartTrial takes the offer at the end of a first match
 * and leaves the creature's id in lent, and PlayAgain then goes from one trial offer through
 * another match to the next. The landing rule is checked first as a plain function, then in played
 * slides, where the box also decides the bonus coins.
 */
#include "arena/slide/fat_lady_fly.h"
#include "arena/slide/timer_slider.h"
#include "arena_test.h"
#include "data/app_delegate.h"
#include "data/creatures/product_data.h"
#include "engine/scene/input.h"
#include "shell/creatures/skinned_mesh_flare_deformer.h"

namespace {

class Offers : public Arena {
 protected:
  // The scenario is taken by value, so a preference can be added to whatever the caller passed.
  // One second is left on the clock, which fits into the 2 seconds of waiting.
  void ReachExtraTime(Scenario scenario = {}) {
    scenario.preferences.emplace_back("TotalGameCount", 5);
    StartEmptyMatch(GameMode::UpperWater, scenario);
    GamePanel::sharedInstance->totalTime = 1;
    ASSERT_TRUE(game.WaitUntil([&] { return game.Sees("TIME'S UP!"); }, 2));
  }
  /// From a match to the offer that follows its result.
  void ReachTrialOffer() {
    RunOutTheClock();
    game.Tap("btnNext");
    ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("btnCross"); }, 2));
  }
  // Starts from an open trial offer and ends on the next one, so calls can follow each other
  // directly.
  void PlayAgain() {
    game.Tap("btnCross");
    game.Wait(0.5);
    PressPlay();
    ReachTrialOffer();
  }
  void StartTrial() {
    StartEmptyMatch(GameMode::UpperWater,
                    {.remote = {{"VictoryIapEnabled", "1"}, {"BreachLevelMultiplier", "0"}, {"adcountbystar", "1"}}});
    ReachTrialOffer();
    game.Tap("btnTrythisShark");
    WatchAdvert();
    lent = Prefs().GetInt("TryThisSharkID");
    ASSERT_TRUE(ProductData::IsMyProductById(lent));
  }

  // Product id of the creature on loan; 0 until StartTrial has run.
  int lent = 0;
};

TEST_F(Offers, ExtraTimeLeftAloneEndsTheMatchAfterSixSeconds) {
  ReachExtraTime();
  const Vec3 paused = Shark().object.Position();
  // 5.8 and 0.3 seconds add up to 6.1, so the two checks stand on either side of the sixth second.
  game.Wait(5.8);
  EXPECT_EQ(Shark().object.Position(), paused);
  EXPECT_FALSE(Match().isGameOver);
  game.Wait(0.3);
  EXPECT_TRUE(Match().isGameOver);
}

TEST_F(Offers, AnAdvertStartedInTheLastSecondOfExtraTimeIsHonoured) {
  ReachExtraTime();
  game.Wait(5.7);
  game.Tap("btnWatchAd");
  // Meeting this bot ends a match in other tests. Here it falls between the tap and the end of the
  // advert, where it must not. The bot is then moved away, so that it does not touch the shark
  // once play goes on.
  MeetBot(0);
  Bots()[0]->object.SetPosition({-90, 0, -90});
  WatchAdvert();
  EXPECT_FALSE(Match().isGameOver);
  EXPECT_EQ(game.Text("goTimeCounter/txtTimeCounter"), "00:29");
  EXPECT_EQ(Match().NPCContainer->ChildCount(), 50);
}

TEST_F(Offers, TheVictoryPanelPaysOnceAndLeavesOnce) {
  StartEmptyMatch(GameMode::UpperWater, {.remote = {{"GameEndPanelType", "1"}}});
  Shark().score = 4;
  // The pay also tells the rounds apart: 20 belongs to the advert's button, 14 to the plain one,
  // after which a new match is started for the second round.
  for (const auto& [button, pay] : {std::pair{"btnNext", 14}, {"btnClaimAd", 20}}) {
    GamePanel::sharedInstance->totalTime = 0;
    ASSERT_TRUE(game.WaitUntil([] { return Match().isGameOver; }, 2));
    game.Wait(1);
    const int coins = game.Coins();
    game.TapWhenReady(button);
    if (pay == 20) WatchAdvert();
    // With the choice made, the cross must be dead, or the panel could be left twice.
    EXPECT_FALSE(game.TryTap("btnCross"));
    game.Wait(3.5);
    EXPECT_EQ(game.Coins(), coins + pay);
    if (pay == 14) PressPlay();
  }
  EXPECT_EQ(Prefs().GetInt("VictoryPanelCount"), 2);
  EXPECT_EQ(Prefs().GetInt("PlayCount0"), 2);
}

TEST_F(Offers, ATrialEndsAtTheSecondOpeningAndTakesOnlyItsOwnRows) {
  StartTrial();
  // The creature on loan is also bought, so two rows share one product id. The purchase is the
  // newest, at the back of the list, while the lookup by product id still finds the lent row.
  ProductData::CreateProductInDatabase(lent, false, 1, "");
  const int bought = AppDelegate::sharedManager().allProductData.back()->myProduct.my_productid;
  const int lentFighter = ProductData::GetProductDataForProductId(lent)->myFighter.my_fighterid;
  // An opponent of the same id stands in the fighters' table too; the end of the loan must leave
  // it there.
  ProductData::CreateOpponentFighterInDatabase(lent, 1, 1);

  PlayAgain();
  EXPECT_EQ(Match().playerClone->name, std::to_string(lent));
  EXPECT_TRUE(game.Sees("OWN THIS"));
  PlayAgain();
  EXPECT_TRUE(game.Sees("TRY THIS"));
  // The count has to hold before the next line follows the pointer from the lookup.
  ASSERT_EQ(ProductData::TotalActiveProductCount(lent), 1);
  EXPECT_EQ(ProductData::GetProductDataForProductId(lent)->myProduct.my_productid, bought);
  EXPECT_EQ(DBMyFighter::Create(lentFighter, true).my_fighterid, 0);
  EXPECT_EQ(DBMyFighter::Opponents().size(), 1u);
}

TEST_F(Offers, EnoughAdvertsInARowKeepTheTrialCreature) {
  StartTrial();
  PlayAgain();
  // The star value is the number of adverts to watch: with 3, the offer reads 3, 2 and 1 in turn.
  for (int left = DBProductInfo::GetProductInfo(lent).star; left > 0; --left) {
    EXPECT_TRUE(game.Sees(fmt::format("  {} Videos", left)));
    game.Tap("btnAdSequence");
    WatchAdvert();
  }
  EXPECT_EQ(Prefs().GetInt("TryingSharkBool"), 0);
  // Only a creature that was stored survives the relaunch.
  game.Relaunch();
  EXPECT_EQ(ProductData::TotalActiveProductCount(lent), 1);
}

TEST_F(Offers, WithEveryCreatureOwnedThereIsNoTrialButAWayOut) {
  StartEmptyMatch(GameMode::UpperWater, {.remote = {{"VictoryIapEnabled", "1"}}});
  // The copy keeps the loop's range fixed while each purchase changes what counts as not bought.
  for (const auto* creature : std::vector(ProductData::GetAllNotBuyProduct()))
    ProductData::CreateProductInDatabase(creature->productid, false, 1, "");
  ReachTrialOffer();
  EXPECT_FALSE(game.CanTap("btnTrythisShark"));
  game.Tap("btnNext");
  EXPECT_TRUE(game.CanTap("btnPlayMultiple"));
}

TEST(Landings, FollowTheFillAndThenTheFatness) {
  // The values sit on both sides of the limits: 0.2 and 0.21, then 0.64 and 0.65 for the fill, 1.2
  // and 1.21 for the fatness. Up to 0.64 a landing is found even with {} as the fatness; from 0.65
  // the fatness decides, and {} gives no landing.
  EXPECT_EQ(ChooseLanding(0.2f, 2), kLastBox);
  EXPECT_EQ(ChooseLanding(0.21f, 2), kThirdBox);
  EXPECT_EQ(ChooseLanding(0.64f, {}), kSecondTopBox);
  EXPECT_EQ(ChooseLanding(0.65f, 0.6f), kThirdBox);
  EXPECT_EQ(ChooseLanding(1, 1.2f), kSecondTopBox);
  EXPECT_EQ(ChooseLanding(1, 1.21f), kTopBox);
  EXPECT_EQ(ChooseLanding(1, {}), std::nullopt);
  EXPECT_EQ(kSecondTopBox.BonusCoins(10), 7);
}

struct Slide {
  Vec3 from;
  float fill;
  Landing landing;
};

class Slides : public Arena, public testing::WithParamInterface<Slide> {};

TEST_P(Slides, KeepTheActionInViewAndEndBeforeTheResult) {
  StartEmptyMatch(GameMode::UpperWater, {.remote = {{"SlideCutsceneEnabled", "1"}}});
  GamePanel::sharedInstance->totalTime = 0;
  ASSERT_TRUE(game.WaitUntil([] { return Match().canJump; }, 2));
  Shark().object.SetPosition(GetParam().from);
  // These ten kills are the 10 that BonusCoins is asked about after the slide.
  Shark().humanKillCount = 10;
  Shark().skd->Multiplier = 1.5f;
  ASSERT_TRUE(game.WaitUntil([&] { return game.Sees("TAP FAST!"); }, 3));

  const auto& flyer = Match().fatlady->Require<FatLadyFly>();
  const int coins = game.Coins();
  const auto isOnScreen = [](const Object& actor) {
    // The place is a share of the screen, so visible means less than 0.5 from the middle on both
    // axes: 0.9 is 0.4 away and passes, 1.1 is 0.6 away and fails.
    const Vec2 place = Vec2(Camera::Main()->WorldToScreen(actor.Position())) / Screen::Size();
    return glm::all(glm::lessThan(glm::abs(place - 0.5f), Vec2(0.5f)));
  };
  for (int step = 0; !GamePanel::sharedInstance->goGameOver; ++step) {
    // Taps up to just over the wanted fill.
    flyer.ts->img->fillAmount < GetParam().fill ? game.Drag({500, 500}, {500, 500}, 1) : game.RunFrame();
    // The shark is followed until a landing is chosen, and the flyer from then on.
    ASSERT_TRUE(isOnScreen(flyer.landing ? flyer.object : Shark().object)) << step;
    // Keeps a slide that never ends from hanging the test.
    ASSERT_LT(step, 800);
  }
  EXPECT_EQ(flyer.landing, GetParam().landing);
  EXPECT_EQ(game.Coins(), coins + GetParam().landing.BonusCoins(10));
  EXPECT_EQ(game.Find("signBoard").size(), 1u);
  // The comparison turns into 1 or 0: one such object for the top box, none for the others.
  EXPECT_EQ(game.Find("cams").size(), GetParam().landing == kTopBox);
}

INSTANTIATE_TEST_SUITE_P(Arena, Slides,
                         testing::Values(Slide{{0, 0, -70}, 0, kLastBox}, Slide{{-95, 0, -95}, 0.23f, kThirdBox},
                                         Slide{{0, 0, 30}, 0.5f, kSecondTopBox}, Slide{{95, 0, 95}, 0.8f, kTopBox}));

}  // namespace
