/*
 * Plays the Reefbite level from its title tap to its several endings, and checks hunger, score,
 * leaps and cutscenes. A match starts in two steps: the tap sets the shark cruising, and the first
 * touch brings the bots and starts the hunger. StartReefbite does both and clears the sea, after
 * which tests set Hunger().current to bring a state about quickly. Endings are judged by the
 * panels, the level that is loaded and the counters in the preferences.
 */
#include "core/constants.h"
#include "data/creatures/product_data.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/time.h"
#include "minigame_test.h"
#include "minigames/reefbite/rb_health_bar.h"

using namespace Reefbite2;

class ReefbiteTest : public MiniGameTest {
 protected:
  // Follows the level's own instance, so it can be asked only while a Reefbite level is loaded.
  static RB_HealthBar& Hunger() { return *RB_HealthBar::Instance; }
  static RB_ScoreManager& Score() { return *RB_ScoreManager::Instance; }
};

TEST_F(ReefbiteTest, TheSharkCruisesAfterTheTapButHungerAndBotsWaitForATouch) {
  LaunchToStartScreen();
  game.Tap("btnReefbite");
  game.Wait(0.5);
  EXPECT_EQ(Shark().Position().z, 0);

  game.Tap("btnTapToPlay");
  game.Wait(1);
  EXPECT_NEAR(Shark().Position().z, 3.5f, 0.2f);
  EXPECT_EQ(Hunger().current, Hunger().maximum);
  EXPECT_TRUE(Bots().empty());

  // The bots appear with the touch itself, without a wait in between.
  Touch();
  EXPECT_EQ(Bots().size(), 2);
  EmptyTheSea();
  game.Wait(4);
  // Hunger falls by half a point a second, so four seconds cost 2.
  EXPECT_NEAR(Hunger().current, Hunger().maximum - 2, 0.05f);
}

TEST_F(ReefbiteTest, TheHomeButtonLeavesAtOnceBeforeOrDuringAMatchAndPaysAndCountsNothing) {
  // The first round leaves from the title and the second from a running match.
  for (const bool plays : {false, true}) {
    LaunchToStartScreen();
    const int coins = game.Coins();
    // A function rather than a value, so the same counters can be read before and after.
    const auto counters = [] {
      return std::vector{Prefs().GetInt("TotalGameCount"), Prefs().GetInt("totalVictory"),
                         Prefs().GetInt("gamePlayCounter")};
    };
    const auto countersBefore = counters();
    game.Tap("btnReefbite");
    game.Wait(0.5);
    if (plays) {
      game.Tap("btnTapToPlay");
      Touch();
      // Puts one coin on the match's own score, which must not reach the player's balance when the
      // match is left.
      Feed(Tag::SmallFish);
      ASSERT_EQ(game.Text("coinText"), "1");
    }
    game.Tap("btnHome");
    EXPECT_EQ(Levels::Current(), "0");
    EXPECT_TRUE(game.WaitUntil([this] { return game.CanTap("StartPanel/btnSettings"); }, 3));
    EXPECT_EQ(game.Coins(), coins);
    EXPECT_EQ(counters(), countersBefore);
    EXPECT_THAT(Audio::CurrentMusic(), testing::Not(testing::HasSubstr("Reefbite")));
  }
}

TEST_F(ReefbiteTest, TheHomeButtonGoesWithTheEndOfTheMatch) {
  StartReefbite();
  EXPECT_TRUE(game.CanTap("btnHome"));
  // At half a point a second this is used up in 0.2 seconds, so the match has ended before the
  // check.
  Hunger().current = 0.1f;
  game.Wait(0.5);
  EXPECT_FALSE(game.CanTap("btnHome"));
}

TEST_F(ReefbiteTest, TheSharkIsTheSelectedCreatureAndItsWeaponCanBePutAway) {
  LaunchToStartScreen();
  // The creature must be owned and selected before Enter, as the level builds the shark's model
  // from the selection while it loads.
  ProductData::CreateProductInDatabase(2375, false, 1, "");
  Prefs().SetInt(Constants::SelectedProdcutId, 2375);
  Enter(kLevel);
  auto& loader = Shark().Require<PlayerInitialization>();
  Object& model = *loader.playerObj;
  EXPECT_EQ(model.name, "2375");
  EXPECT_EQ(model.Position(), Shark().Position());
  // A collider left on the model would take part in contacts beside the shark's own.
  EXPECT_EQ(model.GetInChildren<Collider>(), nullptr);

  // Only the child spelt "Weapon" follows the switch. The one in capitals starts hidden and must
  // stay hidden, even when weapons are turned on.
  Object& spare = model.AddChild("WEAPON");
  spare.SetActive(false);
  const Object& held = model.AddChild("Weapon");
  for (const bool on : {false, true}) {
    loader.WeaponSetActive(on);
    EXPECT_EQ(held.IsActive(), on);
    EXPECT_FALSE(spare.IsActive());
  }

  loader.SetPlayer();
  // The model is taken from the loader again, because SetPlayer may have replaced the one referred
  // to above.
  EXPECT_NEAR(glm::length(loader.playerObj->Position()), 0, 1e-4f);
  EXPECT_NEAR(loader.playerObj->WorldScale().x, 2, 1e-4f);
}

TEST_F(ReefbiteTest, SteeringLeapingAndStarvingPileUpNoTweens) {
  StartReefbite();
  // Five points last ten seconds and the run takes about five, so the shark starves on screen
  // without dying.
  Hunger().current = 5;
  EXPECT_LE(MostTweensAddedBySwimming(), 5);
  EXPECT_TRUE(ReefbiteShark().playedAgain);
  EXPECT_TRUE(Hunger().starveImage->IsActive());
}

TEST_F(ReefbiteTest, WhatItMeetsFeedsOrHurtsIt) {
  struct Case {
    const char* tag;
    float hunger;
    const char* score;
  };
  StartReefbite();
  // Hunger is set back to 10 for each case but the score runs on: 1, then 3 after two more, and
  // still 3 after the jellyfish.
  for (const Case& each : {Case{Tag::SmallFish, 3, "1"}, Case{Tag::Min, 10, "3"}, Case{Tag::Jelly, -5, "3"}}) {
    Hunger().current = 10;
    Feed(each.tag);
    // The tolerance covers the hunger lost while Feed waits, about 0.025.
    EXPECT_NEAR(Hunger().current, 10 + each.hunger, 0.1f) << each.tag;
    EXPECT_EQ(game.Text("coinText"), each.score) << each.tag;
  }
  Feed(Tag::Min, 3);
  // Food beyond the maximum is lost, so the bar stops there.
  EXPECT_NEAR(Hunger().current, Hunger().maximum, 0.1f);
  game.Wait(2);
  EXPECT_FLOAT_EQ(ReefbiteShark().speed, 1.25f);
}

TEST_F(ReefbiteTest, ABotIsBittenOnceAContactAndPaysAtTheFifthBite) {
  StartReefbite();
  // Both are raised, so that five bites can't starve the shark and the maximum doesn't cut the
  // value down.
  Hunger().current = Hunger().maximum = 100;
  const auto bots = Bots();
  for (int bite = 0; bite < 4; ++bite) Bump(*bots[0]);
  EXPECT_EQ(Score().playerScore, 0);
  // The fifth bite is the first to pay, with 5 to 8 points. Each bite also costs 5 hunger, which
  // takes 100 to 75.
  Bump(*bots[0]);
  EXPECT_THAT(Score().playerScore, testing::AllOf(testing::Ge(5), testing::Le(8)));
  EXPECT_NEAR(Hunger().current, 75, 0.5f);

  // This bot stays in contact for half a second and may bite only once, so 75 falls to 70 and not
  // further.
  bots[1]->object.SetPosition(Shark().Position());
  game.Wait(0.5);
  EXPECT_NEAR(Hunger().current, 70, 1);
}

TEST_F(ReefbiteTest, BotsEatThoughTheLevelHasNoFishSupplyOrRanking) {
  StartReefbite();
  SharkMove& bot = *Bots().at(0);
  // The Ref turns empty when its object is destroyed, which is how the test sees that the fish was
  // eaten.
  const Ref<Object> fish = Object::Create("fish").SetPosition(bot.object.Find("mouth")->Position());
  fish->tag = Tag::SmallFish;
  fish->layer = SeaLayer::Prey;
  AddSphereCollider(*fish, 1).AsTrigger();
  game.Wait(0.1);
  EXPECT_FALSE(fish);
  EXPECT_FLOAT_EQ(bot.scale, 1.6f);
}

TEST_F(ReefbiteTest, StarvingWarnsThenEndsTheMatchAndCountsItOnce) {
  StartReefbite();
  // Enough for one second: the warning shows after half of it, and the shark is dead by 1.5.
  Hunger().current = 0.5f;
  game.Wait(0.5);
  EXPECT_TRUE(game.Sees("STARVING"));
  EXPECT_TRUE(Heard("criticalHealthSFX"));

  game.Wait(1);
  EXPECT_TRUE(ReefbiteShark().isDead);
  // This level also has a GameManagerGF, and the death must end that one along with Reefbite's
  // own.
  EXPECT_TRUE(GulpfinMatch().isGameOver);
  EXPECT_TRUE(game.Find("RB_PanelLevelFailed").empty());
  game.Wait(2.5);
  EXPECT_EQ(game.Find("RB_PanelLevelFailed").size(), 1);

  // A starved match raises totalVictory and gamePlayCounter by one each, while the count of
  // completed Breach games stays at 0.
  const std::map<std::string, int> counters{{"totalVictory", 1},
                                            {"gamePlayCounter", 1},
                                            {"TotalGameCount", 2},
                                            {"TotalGameCountBreach", 10991001},
                                            {"CompleteGameCountBreach", 0}};
  for (const auto& [key, value] : counters) EXPECT_EQ(Prefs().GetInt(key), value) << key;
}

TEST_F(ReefbiteTest, TheHuntersKillStartsTheLevelAfreshAndCountsNothing) {
  StartReefbite();
  // About 10.8 from the hunter, 4 up and 10 back, which is near enough to set it off.
  Shark().SetPosition(FindByName("hunter")->Position() + Vec3(0, 4, -10));
  ASSERT_TRUE(game.WaitUntil([] { return ReefbiteShark().isDead; }, 5));
  game.Wait(3.2);
  // The level is loaded again and waits at its title, with no failure counted, unlike after
  // starving.
  EXPECT_EQ(Levels::Current(), kLevel);
  EXPECT_TRUE(game.CanTap("btnTapToPlay"));
  EXPECT_EQ(Prefs().GetInt("totalVictory"), 0);
}

TEST_F(ReefbiteTest, ASharkThatSwimsIntoTheHuntersMouthIsEaten) {
  StartReefbite();
  const Vec3 jaws = FindByName("hunter")->Position();
  ASSERT_TRUE(game.WaitUntil(
      [&] {
        // Set anew at every check, because the shark cruises on by itself and would leave the
        // mouth.
        Shark().SetPosition(jaws + Vec3(0, 1, -2));
        return ReefbiteShark().isDead;
      },
      5));
  EXPECT_TRUE(ReefbiteMatch().isGameOver);
}

TEST_F(ReefbiteTest, TheFirstLeapIsScreamedAtAndTheIslandShowsOnlyNearTheSurface) {
  StartReefbite();
  Swim({0.3f, 1}, 0.9f);
  game.Up();
  EXPECT_GT(Shark().Position().y, 30);
  EXPECT_TRUE(game.WaitUntil([] { return ReefbiteShark().controlActive; }, 3));
  EXPECT_TRUE(Heard("ScreamSFX"));
  EXPECT_TRUE(ReefbiteShark().island->IsActive());

  // Two seconds of diving take the shark far enough down for the island to be hidden and the
  // bubbles to show.
  Swim({0, -1}, 2);
  EXPECT_FALSE(ReefbiteShark().island->IsActive());
  EXPECT_TRUE(ReefbiteShark().waterBubble->IsActive());
}

TEST_F(ReefbiteTest, TheVictoryCutscenesLeapInSlowMotionAndGiveTheTimeBack) {
  struct Case {
    // A pointer to the member function lets both cutscenes go through the same checks.
    void (GameManager::*play)();
    float timeScale;
    float lastHeight;
    float lastView;
  };
  for (const Case& each :
       {Case{&GameManager::VictoryCutscene, 0.4f, -20, 60}, Case{&GameManager::VictoryCutsceneV2, 0.5f, -10, 45}}) {
    // Loads the level afresh, so the second cutscene does not begin from where the first left the
    // shark and the camera.
    StartReefbite();
    (ReefbiteMatch().*each.play)();
    game.Wait(1.5);
    EXPECT_FLOAT_EQ(Time::Scale(), each.timeScale);
    game.Wait(5);
    // The time scale is global, so a cutscene that kept it would slow down everything played after
    // it.
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    EXPECT_NEAR(ReefbiteShark().playerAnimator->object.Position().y, each.lastHeight, 0.01f);
    EXPECT_NEAR(ReefbiteMatch().mainCam->fieldOfView, each.lastView, 0.01f);
  }
  // Comes after the loop and so speaks for the second cutscene only.
  EXPECT_NEAR(FindByName("crownObject")->Position().y, -5, 0.01f);
}

TEST_F(ReefbiteTest, ASharkSteeredUpwardLeapsAgainAndAgainAndIsUnderWaterBetween) {
  StartReefbite();
  int leaps = 0;
  // A rising shark breaks the surface a moment before the leap zone reports it.
  int framesSwimmingAbove = 0, mostFramesSwimmingAbove = 0;
  // Twelve seconds at 60 frames each; the last four let a leap already under way come to its end.
  for (int frame = 0; frame < 12 * 60; ++frame) {
    // Up and to the right for eight seconds, then let go.
    frame < 8 * 60 ? SidePilot::Steer({0.4f, 1}) : Input::Release();
    // Read before the frame, so that a leap is counted once, when it begins, and not on every
    // frame in the air.
    const bool wasLeaping = ReefbiteShark().jumping;
    game.RunFrame();
    if (ReefbiteShark().jumping && !wasLeaping) ++leaps;
    // During a leap control is off, so time in the air does not count. What remains is a shark
    // that swims where there is no water.
    const bool swimsAbove = ReefbiteShark().controlActive && Shark().Position().y > SideView::kSurface;
    // Falls back to 0 as soon as the shark is under water or leaping, so the maximum is the
    // longest unbroken stretch. Five frames, a twelfth of a second, are allowed.
    framesSwimmingAbove = swimsAbove ? framesSwimmingAbove + 1 : 0;
    mostFramesSwimmingAbove = std::max(mostFramesSwimmingAbove, framesSwimmingAbove);
  }
  EXPECT_GE(leaps, 4);
  EXPECT_LE(mostFramesSwimmingAbove, 5);
}
