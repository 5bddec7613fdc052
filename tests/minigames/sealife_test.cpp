/*
 * Puts the shark or a creature at a chosen spot, lets the game run for a moment and checks how the
 * creature turns, flees, calls for help or vanishes. The tests of fright watch the Reefbite level
 * with the shark parked at a fixed place, bring it near and mostly take it back there to end the
 * scare. The test of patrols plays a Gulpfin match instead, because it also checks the catch.
 */
#include "minigame_test.h"
#include "minigames/sealife/bot_behave.h"
#include "minigames/sealife/fish.h"
#include "minigames/sealife/patrollers.h"
#include "minigames/sealife/victim.h"

class SeaLifeTest : public MiniGameTest {
 protected:
  /// The level with everything loose but the shark, which stays where it is put.
  void WatchReefbite() {
    Enter(Reefbite2::kLevel);
    ReefbiteMatch().smallFish->SetActive(true);
    Shark().SetPosition({0, -44, -140});
    game.RunFrame();
  }
  // Takes the first object of that name, and at(0) throws if there is none. The component is
  // searched for below the object too.
  template <class T>
  T& The(const char* name) {
    return *game.Find(name).at(0)->GetInChildren<T>();
  }
};

TEST_F(SeaLifeTest, AFishTurnsAtTheWallAndSwimsNoseFirst) {
  WatchReefbite();
  auto& fish = The<Reefbite2::botBehaveFish>("fishChunk");
  // The fish may start in either direction. Multiplying by this sign lets the same limits serve
  // both: at 143 it is past the turning point, and it must come back below 140 facing the other
  // way.
  const float way = fish.speed > 0 ? 1 : -1;
  fish.object.SetPosition({0, 0, 143 * way});
  game.Wait(3);
  EXPECT_LT(fish.object.Position().z * way, 140);
  EXPECT_LT(fish.object.Child(0).Forward().z * way, -0.99f);
}

TEST_F(SeaLifeTest, AGullBoltsFromTheSharkForTwoSeconds) {
  WatchReefbite();
  auto& gull = The<Reefbite2::botBehave>("gull");
  const Vec3 heading = gull.direction;
  Shark().SetPosition(gull.object.Position() + kUp * 5.2f);
  game.Wait(0.1);
  EXPECT_EQ(gull.direction, -heading);
  EXPECT_EQ(gull.speed, 25);
  EXPECT_TRUE(Heard("panicBirdSFXs"));

  Shark().SetPosition({0, -44, -140});
  // With the 0.1 above this is 2.1 seconds, just past the two seconds of panic.
  game.Wait(2);
  EXPECT_EQ(gull.speed, 5);
  EXPECT_FALSE(gull.panicUi->IsActive());
}

TEST_F(SeaLifeTest, ABatherPanicsAndLosesHisBallBeforeHisLife) {
  WatchReefbite();
  // A Ref and not a plain reference, since the last approach destroys him and the test then asks
  // whether he is still there.
  const Ref<Gulpfin::NPC> bather = The<Gulpfin::NPC>("SwimmerMale1");
  // Brings the shark below and behind him for 0.1 seconds, then parks it for 1.1. At depth 9 he is
  // only frightened; at depth 2 the first visit costs the ball and the second his life.
  const auto approach = [&](float depth) {
    Shark().SetPosition(bather->object.Position() - Vec3(0, depth, 3));
    game.Wait(0.1);
    Shark().SetPosition({0, -44, -140});
    game.Wait(1.1);
  };
  approach(9);
  EXPECT_EQ(bather->currentSpeed, 2 * bather->normalSpeed);
  approach(2);
  EXPECT_LT(bather->object.Forward().z, 0) << "he turned twice in one panic";
  EXPECT_FALSE(bather->ball->IsActive());
  approach(2);
  EXPECT_FALSE(bather);
}

TEST_F(SeaLifeTest, AFleeingSwimmerEndsAtTheBeachCallingForHelp) {
  WatchReefbite();
  auto& swimmer = The<Gulpfin::NPC>("SwimmerFemale1");
  // She panics there only seven times in ten.
  for (int arrival = 0; arrival < 20 && !swimmer.isPanicked; ++arrival) {
    swimmer.flee = false;
    swimmer.object.SetPosition({0, 27, -60});
    game.Wait(0.1);
    swimmer.object.SetPosition(FindWithTag(Tag::Beach)->Position());
    game.Wait(0.1);
  }
  game.Wait(2.6);
  EXPECT_EQ(swimmer.currentSpeed, 0);
  EXPECT_TRUE(swimmer.anim->GetBool("Help"));
}

TEST_F(SeaLifeTest, APufferfishGivesUpItsPatrolAndFlees) {
  WatchReefbite();
  auto& fright = The<Panic>("pufferfish");
  // The fright sits on a child, while the patrol and the movement belong to its parent.
  Object& puffer = *fright.object.Parent();
  Shark().SetPosition(puffer.Position() + kUp * 5.5f);
  game.Wait(0.7);
  EXPECT_EQ(puffer.Get<Gulpfin::BackNForth>(), nullptr);
  EXPECT_TRUE(fright.fearEmo->IsActive());

  const float from = puffer.Position().z;
  game.Wait(1);
  EXPECT_NEAR(puffer.Position().z - from, 20, 0.5f);
}

TEST_F(SeaLifeTest, PatrollersKeepToTheirCoursesAndATurtleIsWorthNothing) {
  StartGulpfin();
  const Ref<Gulpfin::WpPatrol> turtle = The<Gulpfin::WpPatrol>("turtle");
  Object& ray = *game.Find("ray").at(0);
  ray.SetPosition({-32, 12, 135});
  game.Wait(2.1);
  EXPECT_EQ(turtle->TargetWpToGo, "TurtleWay-0");
  EXPECT_TRUE(game.WaitUntil([&] { return turtle->CurrentWpNumber == 1; }, 8));
  game.Wait(2);
  // From 135 the ray has had at least 4.1 seconds, so staying below 138 means that it keeps to its
  // course.
  EXPECT_LT(ray.Position().z, 138);

  Shark().SetPosition(turtle->object.Position() - kForward * 2.0f);
  game.Wait(0.1);
  // The turtle is gone, yet the catch stays at 0.
  EXPECT_FALSE(turtle);
  EXPECT_EQ(GulpfinShark().count, 0);
}
