/*
 * Plays short arena matches and checks their rules in game time. Most tests call StartEmptyMatch,
 * place their own prey, boat or bot near the shark, let the game run, and then read the result
 * from Match, Shark and Bots. Prey must be placed after that call, because it clears the container
 * and the boats.
 */
#include "arena/prey/boat.h"
#include "arena/prey/human_spawner.h"
#include "arena/prey/npc.h"
#include "arena/prey/prey_templates.h"
#include "arena/scenery/fx_object_pooler.h"
#include "arena_test.h"
#include "engine/audio/audio_source.h"
#include "playtest/arena_pilot.h"

namespace {

TEST_F(Arena, ANewPlayerIsDroppedIntoTheBeachAndEarnsWhatTheSharkEats) {
  Launch();
  ASSERT_TRUE(game.WaitUntil([] { return Match().isGameStarted; }, 6));
  game.Wait(0.1);
  EXPECT_EQ(Match().gameMode, GameMode::UpperWater);
  EXPECT_EQ(game.Find("NPC").size(), 150u);
  EXPECT_EQ(game.Text("txtTimeCounter"), "00:29");
  EXPECT_TRUE(game.Sees("Drag to steer"));
  EXPECT_THAT(game.Find("CollectableKey"), testing::IsEmpty());
  EXPECT_EQ(Audio::CurrentMusic(), "Sounds/Main/SharkAttackbg");

  const int coins = game.Coins();
  // The comma runs the steering each time the condition is checked, so the pilot keeps hunting
  // while the test waits.
  ASSERT_TRUE(game.WaitUntil([] { return SteerArenaShark(), Shark().humanKillCount >= 5; }, 10));
  // Read again, since the count may have passed five by the time the wait ends. Each swimmer is
  // worth one coin, and the relaunch shows that the coins were saved.
  const int eaten = Shark().humanKillCount;
  EXPECT_EQ(game.Text("playerCanvas/plate/level/label"), "Lvl. 2");
  EXPECT_EQ(game.Relaunch().Coins(), coins + eaten);
}

TEST_F(Arena, TheSharkFollowsTheDragAndDashesOncePerCoolDown) {
  StartEmptyMatch(GameMode::UpperWater);
  // Measures by letting the game run, so each call also uses up a tenth of a second: 1.4 units
  // covered gives a pace of 14.
  const auto pace = [&] {
    const Vec3 before = Shark().object.Position();
    game.Wait(0.1);
    return (Shark().object.Position() - before) / 0.1f;
  };
  EXPECT_NEAR(pace().z, 14, 0.1);

  game.Down({500, 500});
  // A drag of 15 pixels is too short to steer, while the 200 below turn the shark fully to x.
  game.Move({515, 500});
  EXPECT_NEAR(pace().x, 0, 0.01);
  game.Move({700, 500});
  game.Wait(1);
  EXPECT_NEAR(pace().x, 14, 0.1);

  game.Up();
  EXPECT_NEAR(pace().x, 42, 0.5);
  game.Wait(0.5);
  // Lifting the finger above has just caused a dash, at three times the pace of 14. The first
  // double tap comes too soon after it and changes nothing; the second, two seconds later, dashes
  // again.
  for (const float expected : {14, 42}) {
    for (int tap = 0; tap < 2; ++tap) game.Drag({500, 500}, {500, 500}, 1);
    EXPECT_NEAR(pace().x, expected, 0.5);
    game.Wait(2);
  }

  ASSERT_TRUE(game.WaitUntil([] { return Shark().moveDirection.x < -0.9f; }, 5));
  EXPECT_LE(Shark().object.Position().x, 100.5f);
}

TEST_F(Arena, UnderWaterEveryTenthFishScoresAndEveryFortiethGrows) {
  StartEmptyMatch(GameMode::UnderWater);
  Shark().speed = 0;
  const int coins = game.Coins();
  const int fishBefore = Shark().humanKillCount;
  // Each fish placed adds three to the count. From zero, 12 gives a score of 1, 39 gives 3 at
  // level 1, and 42 gives 4 at level 2, which also accounts for the four coins.
  for (int fish = fishBefore + 3; fish < 43; fish += 3) {
    Instantiate(FishTemplates()[0], Shark().visuals->Find("mouth")->Position(), kNoRotation).SetLocalScale(0.3f);
    game.Wait(0.3);
    EXPECT_EQ(Shark().score, fish / 10);
    EXPECT_EQ(Shark().level, fish < 40 ? 1 : 2);
  }
  game.Wait(0.5);
  EXPECT_EQ(game.Coins(), coins + 4);
}

TEST_F(Arena, ASwimmerFleesTheMouthForFourSeconds) {
  StartEmptyMatch(GameMode::UpperWater);
  // Placed to the +x side of the shark's path, so fleeing means facing +x.
  auto& swimmer =
      Instantiate(HumanTemplates()[0], Shark().object.Position() + Vec3(6, 0, 8), Euler(0, -90, 0)).Require<NPC>();
  game.Wait(1);
  EXPECT_TRUE(swimmer.PanicUI->IsActive());
  EXPECT_GT(swimmer.object.Forward().x, 0.9f);
  EXPECT_FLOAT_EQ(swimmer.currentSpeed, 2.5f * swimmer.normalSpeed);
  // With the second already waited, this makes five, past the end of the panic.
  game.Wait(4);
  EXPECT_FALSE(swimmer.isPanicked);
  EXPECT_EQ(swimmer.currentSpeed, swimmer.normalSpeed);
}

TEST_F(Arena, AFatLadyTurnedByTheBorderBacksAwayAndStaysInside) {
  StartEmptyMatch(GameMode::UpperWater);
  const float border = kArenaReach;
  // The shark keeps away, so that she lives to the end.
  Shark().speed = 0;
  Shark().object.SetPosition({-border / 2, 0, -border / 2});
  // Held as a Ref so that the loop can tell when she is gone.
  const Ref<Object> lady = Instantiate(HumanTemplates()[8], {0, 0, border - 2}, kNoRotation);
  ASSERT_EQ(lady->Require<NPC>().type, NPC::VictimType::FatLady);
  float farthest = 0;
  // Twelve seconds, looked at frame by frame so that even a brief step over the border counts.
  for (int frame = 0; frame < 12 * 60; ++frame) {
    game.RunFrame();
    ASSERT_TRUE(lady) << "gone at frame " << frame;
    farthest = std::max(farthest, lady->Position().z);
  }
  EXPECT_LT(farthest, border + 2);
}

// One meeting with a player of level 2. The rule is a remote setting that decides only when the
// levels are equal: "1" kills the player, "2" the bot and "0" neither.
struct Duel {
  int botLevel;
  const char* sameLevelRule;
  bool playerDies;
  bool botDies;
};

class Duels : public Arena, public testing::WithParamInterface<Duel> {};

TEST_P(Duels, GoByLevel) {
  StartEmptyMatch(GameMode::UpperWater, {.remote = {{"SamelvlHitCondition", GetParam().sameLevelRule}}});
  // Both levels must be set before MeetBot, which runs the game long enough for the two to
  // collide.
  Shark().SetLevel(2);
  Bots()[0]->SetLevel(GetParam().botLevel);
  MeetBot(0);
  EXPECT_EQ(Match().isGameOver, GetParam().playerDies);
  EXPECT_EQ(Bots()[0]->_isKilled, GetParam().botDies);
  EXPECT_EQ(GamePanel::sharedInstance->botKilledCount, GetParam().botDies);
}

// The first two cases carry a rule that would give the opposite result at equal levels, which
// shows that the higher level wins whatever the rule.
INSTANTIATE_TEST_SUITE_P(Arena, Duels,
                         testing::Values(Duel{3, "2", true, false}, Duel{1, "1", false, true},
                                         Duel{2, "1", true, false}, Duel{2, "2", false, true},
                                         Duel{2, "0", false, false}));

TEST_F(Arena, ARammedBoatSinksAndLeavesTwoSwimmers) {
  StartEmptyMatch(GameMode::UpperWater);
  const Ref<Boat> boat =
      Instantiate(SmallBoatTemplate(), Shark().object.Position() + Vec3(0, 0, 10), Euler(0, 90, 0)).Require<Boat>();
  // Keeps the boat across the shark's path, ten units ahead, until it is hit.
  boat->speed = 0;
  ASSERT_TRUE(game.WaitUntil([&] { return !boat->object.IsActive(); }, 5));
  EXPECT_EQ(Shark().score, 3);
  // The container was emptied at the start, so its two children are the boat's swimmers.
  EXPECT_EQ(Match().NPCContainer->ChildCount(), 2);
}

TEST_F(Arena, AShootersMissileKillsASharkThatSwimsIntoIt) {
  StartEmptyMatch(GameMode::UpperWater);
  Instantiate(ShooterTemplate(), Shark().object.Position() + Vec3(0, 0, 30), kNoRotation);
  ASSERT_TRUE(game.WaitUntil([] { return Match().isGameOver; }, 4));
  // Waits longer than for the kill, as the result opens only after about five seconds of blast.
  EXPECT_TRUE(game.WaitUntil([&] { return game.Sees("Killed in Action"); }, 5.5));
}

TEST_F(Arena, TheLeaderIsCrownedInEveryMatchAndThePlayersRowIsFoundInAnyLanguage) {
  game.options.device.language = "German";
  StartEmptyMatch(GameMode::UpperWater);
  for (int match = 0; match < 2; ++match) {
    Shark().score = 7;
    game.Wait(0.3);
    EXPECT_EQ(FXObjectPooler::Instance->crown->Parent(), Shark().visuals.Get());
    const Object& row = *game.Find("txtPlayerName").front();
    EXPECT_EQ(row.Require<Text>().text, "Du");
    EXPECT_EQ(row.Parent()->Require<Image>().color, Rgb(0xFFD300));

    GamePanel::sharedInstance->CrossCallBack();
    game.Wait(1);
    // Plays again in the same game without a launch, so the second pass checks that the crown and
    // the row survive a return to the start screen.
    PressPlay();
  }
}

}  // namespace
