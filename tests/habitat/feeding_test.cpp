/*
 * Plays the feeding loop of the habitat: collecting food at counters, carrying it to a creature's
 * pool, and earning coins, sounds, cards and adverts for a full meal. Some tests walk the keeper
 * with the stick to prove that routes work, while others place him and his food directly to reach
 * a state quickly. Most go through Enter(); those about the start of the level launch and load by
 * themselves. Waits matter throughout, since creatures grow hungry, eat and pay out over game
 * time.
 */
#include "arena/match/game_manager.h"
#include "data/app_delegate.h"
#include "engine/audio/audio_source.h"
#include "engine/motion/timeline.h"
#include "engine/scene/levels.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "habitat/creatures/product_land_obj.h"
#include "habitat/creatures/products.h"
#include "habitat/game_manager.h"
#include "habitat_test.h"

using namespace habitat;
using enum FoodType;

class Feeding : public HabitatTest {
 protected:
  Vec3 FishPad() const { return The("SmallFish_1Counter").Find("FoodDeliveryPoint")->Position(); }
  std::string Bubble() const { return TextOf("Land1", "txtDemandedFoodCount"); }
};

TEST_F(Feeding, APoolAppearsWholeFloorRimAndWaterInOneFrame) {
  LaunchToStartScreen();
  // Loads the level directly because LoadLevel() would run 0.3 seconds of frames, and it is the
  // very first frames that count here.
  Levels::Load("GameScene");
  int seen = 0;
  for (int frame = 0; frame < 20; ++frame) {
    game.RunFrame();
    for (const char* shown : {"Floor", "Rim", "Water"}) {
      for (Object* piece : game.Find(shown)) {
        // A piece may hang under a "basin" object or directly under the pen, so the pen is found
        // one or two levels up.
        Object& pen = piece->Parent()->name == "basin" ? *piece->Parent()->Parent() : *piece->Parent();
        for (const char* other : {"Floor", "Rim", "Water"}) {
          EXPECT_TRUE(Ref(pen.Find(other))->IsActive()) << shown << " without its " << other << " at " << frame;
        }
        ++seen;
      }
    }
    // Nor does a creature stand on the bare ground before its pool comes.
    for (Object* root : Scene::Current().Roots()) {
      for (ProductLandObj* land : root->GetAllInChildren<ProductLandObj>()) {
        if (!land->object.IsActive() || !Ref(land->object.GetInChildren<Products>())->object.IsActive()) continue;
        EXPECT_TRUE(Ref(land->object.Find("basin"))->IsActive())
            << land->object.name << " without its pool at " << frame;
      }
    }
  }
  // Without this, a scene in which no piece was ever found would pass the loops unchecked.
  EXPECT_GT(seen, 0);
}

TEST_F(Feeding, TheTutorialLeadsANewPlayerToHisFirstCoins) {
  // Goes in by the button on the start screen, as a new player would. Enter() would also touch the
  // screen once, and here the drag hint has to be waiting.
  LaunchToStartScreen();
  const int startingCoins = game.Coins();
  game.Tap("btnSharkIsland");
  ASSERT_TRUE(game.WaitUntil([&] { return game.Sees("DRAG TO MOVE"); }, 5));
  EXPECT_EQ(Audio::CurrentMusic(), "Sounds/Habitat/bg");
  EXPECT_EQ(Count("FoodDeliveryPoint"), 1);

  ASSERT_TRUE(WalkTo(The("tutorialArrow").Position()));
  EXPECT_EQ(Count("handTutorial"), 0);
  ASSERT_TRUE(game.WaitUntil([] { return Stack().GetAllFoodCount() == 5; }, 3));
  EXPECT_EQ(Count("FoodDeliveryPoint"), 2);

  // Then to the other counter, whose pad has just come.
  const Vec3 fruitPad = The("DragonFruitCounter").Find("FoodDeliveryPoint")->Position();
  EXPECT_LT(glm::distance(The("tutorialArrow").Position(), fruitPad), 0.1f);
  // WalkTo() heads straight for its goal and finds no way round obstacles, so longer routes are
  // split at open places such as the plaza.
  ASSERT_TRUE(WalkTo(kPlaza) && WalkTo(fruitPad));
  ASSERT_TRUE(game.WaitUntil([] { return Stack().HasAvailableFood(DragonFruit); }, 3));

  const Vec3 pen = The("Land1").Position();
  ASSERT_TRUE(WalkTo(kPlaza) && WalkTo({0, 0, pen.z}));
  // The result is ignored on purpose: the keeper is stopped at the pool's edge before he reaches
  // its middle.
  WalkTo(pen);
  ASSERT_TRUE(game.WaitUntil([&] { return Count("CoinPrefab") == 20; }, 5));
  EXPECT_EQ(Count("tutorialArrow"), 0);
  game.Wait(1.1);
  WalkToAllCoins();
  EXPECT_EQ(game.Coins(), startingCoins + 20);
  EXPECT_EQ(game.Text("textCoinValue"), std::to_string(startingCoins + 20));
  EXPECT_EQ(Count("CoinEffect"), 0);

  game.Tap("btnHome");
  game.Wait(0.2);
  EXPECT_EQ(Levels::Current(), "0");
  // The start screen runs at 60 frames a second and the habitat at 30, so the rate must change on
  // the way out and again on the way in.
  EXPECT_EQ(Time::TargetRate(), 60);
  LoadLevel();
  EXPECT_EQ(Time::TargetRate(), 30);
  EXPECT_EQ(Count("tutorialArrow"), 0);
  EXPECT_EQ(Count("handTutorial"), 1);
}

TEST_F(Feeding, TheKeeperStopsAtThePoolsEdgeFeedsFromThereAndCanWalkToEveryCoin) {
  Enter();
  game.Wait(6);
  Carry(SmallFish_1, 5);
  const Vec3 pen = The("Land1").Position();
  // Lines the keeper up with the pool first, so that he comes at it along x and the gap in x is
  // his distance from the middle.
  ASSERT_TRUE(WalkTo({0, 0, pen.z}));
  EXPECT_FALSE(WalkTo(pen));
  EXPECT_GT(std::abs(Keeper().Position().x - pen.x), 4.5f);

  ASSERT_TRUE(game.WaitUntil([] { return habitat::GameManager::FoodServeCount() == 1; }, 5));
  ASSERT_TRUE(game.WaitUntil([&] { return Count("CoinPrefab") == 20; }, 3));
  game.Wait(1.1);
  WalkToAllCoins();
  EXPECT_EQ(Count("CoinPrefab"), 0);
  EXPECT_EQ(game.Coins(), 20);
}

TEST_F(Feeding, CoinsStillLyingOrFlyingWhenThePlayerLeavesAreCredited) {
  Enter();
  FeedTheFirstShark();
  ASSERT_TRUE(game.WaitUntil([&] { return Count("CoinPrefab") == 20; }, 3));
  game.Wait(1.1);
  StandAt("CoinPrefab");
  game.Wait(0.2);
  // Some coins are already picked up or in flight and others still lie there, so leaving has to
  // credit both kinds, and each coin once.
  ASSERT_LT(Count("CoinPrefab"), 20);

  game.Tap("btnHome");
  EXPECT_EQ(game.Coins(), 20);
  EXPECT_EQ(game.Relaunch().Coins(), 20);

  // Closing the game leaves the habitat too.
  LoadLevel();
  FeedTheFirstShark();
  ASSERT_TRUE(game.WaitUntil([&] { return Count("CoinPrefab") == 20; }, 3));
  // Relaunches without going home first; the 20 coins saved earlier and the 20 still lying there
  // make 40.
  EXPECT_EQ(game.Relaunch().Coins(), 40);
}

TEST_F(Feeding, TheTutorialsPointerIsAimedEveryFrameWithoutPilingUpTweens) {
  Enter();
  game.Wait(1);
  Object& pointer = The("directionIndicator");
  // Counts tweens that belong to the pointer and are still alive. Aiming again each frame must
  // replace the old one, or the count would grow with the frames.
  const auto isPointers = [&](const auto& tween) { return tween->IsAlive() && tween->owner == TweenOwner(pointer); };
  EXPECT_EQ(std::ranges::count_if(Timeline::Playing(), isPointers), 1);

  // Height is zeroed because the pointer turns on the ground; 0.99 allows it to be about 8 degrees
  // off.
  const Vec3 toArrow = (The("tutorialArrow").Position() - pointer.Position()) * Vec3(1, 0, 1);
  EXPECT_GT(glm::dot(pointer.Forward(), glm::normalize(toArrow)), 0.99f);
}

TEST_F(Feeding, TheKeeperRunsAsFastAsTheStickIsTiltedBeyondItsDeadZone) {
  Enter();
  const auto& player = *habitat::PlayerController::Instance;
  const Vec2 thumb{540, 400}, fullTilt{player.joystick->radius * Canvas::ScaleFactor(), 0};
  // A tilt of 0.19 is within the dead zone and gives nothing, half a tilt gives half the speed,
  // and three times the radius is capped at full speed.
  for (const auto& [tilt, share] : {std::pair{0.19f, 0.0f}, {0.5f, 0.5f}, {3.0f, 1.0f}}) {
    game.Down(thumb);
    game.Move(thumb + fullTilt * tilt);
    // Placed after the stick has been moved, so that the half second below is all the running that
    // gets measured. That is why the distance is the speed times the share, divided by two.
    Keeper().SetPosition(kPlaza - kForward * 4.0f);
    game.Wait(0.5);
    EXPECT_NEAR(Keeper().Position().x, player._moveSpeed * share / 2, 0.01f) << tilt;
    EXPECT_EQ(player._animController->CurrentAnimState, share > 0 ? AnimState::Run : AnimState::Idle) << tilt;
    game.Up();
  }
  EXPECT_NEAR(EulerAngles(Keeper().Rotation()).y, 90, 0.1f);
}

TEST_F(Feeding, ACounterRunsOutRegrowsAndStopsAtAFullStack) {
  Enter();
  StandAt(FishPad());
  game.Wait(0.2);
  EXPECT_EQ(Stack().GetAllFoodCount(), 1);
  game.Wait(11);
  EXPECT_EQ(Stack().GetAllFoodCount(), 12);
  // A whole minute adds only 13 items where the eleven seconds before added 11, because the stack
  // is full at 25.
  game.Wait(60);
  EXPECT_EQ(Stack().GetAllFoodCount(), 25);
}

TEST_F(Feeding, TheTopmostWantedItemIsTakenAndThoseAboveDrop) {
  Enter();
  // Listed from the bottom up, so the upper Chicken is at index 2 with one DragonFruit above it.
  Carry({Chicken, DragonFruit, Chicken, DragonFruit});
  game.Wait(0.6);
  const std::vector<Object*> items = game.Find("carried");
  // Holds the height of the third item, the place into which the fourth must drop.
  const float gap = items[2]->LocalPosition().y;

  // Asking for the food also takes it off the stack, which leaves the gap to be closed.
  EXPECT_EQ(&Stack().GetAvailableFood(Chicken).object, items[2]);
  game.Wait(0.9);
  EXPECT_FLOAT_EQ(items[3]->LocalPosition().y, gap);
}

TEST_F(Feeding, AMealBroughtInTwoTripsCompletesAndEndsTheTutorial) {
  Enter();
  Carry({SmallFish_1, DragonFruit, SmallFish_1, SmallFish_1});
  StandAt("Land1");
  game.Wait(5);
  // The creature takes nothing for the first five seconds, even with the keeper beside it. Then
  // the three fish go and the DragonFruit stays.
  EXPECT_EQ(Stack().GetAllFoodCount(), 4);
  game.Wait(2);
  EXPECT_EQ(Bubble(), "3/5");

  StandAt(kPlaza);
  Carry(SmallFish_1, 2);
  StandAt("Land1");
  game.Wait(1.5);
  // The two fish complete the five, and the bubble starts again from zero.
  EXPECT_EQ(Bubble(), "0/5");
  EXPECT_EQ(Count("CoinPrefab"), 20);
  EXPECT_EQ(Prefs().GetInt("TutorialComplete"), 1);
  // Both pads are there although no counter was visited: the finished meal alone ends the
  // tutorial.
  EXPECT_EQ(Count("FoodDeliveryPoint"), 2);
}

TEST_F(Feeding, SteppingOffAndOnDuringAMealCompletesItOnce) {
  Enter();
  game.Wait(6);
  Carry(SmallFish_1, 15);
  // Each pass starts and breaks off a feeding within two frames. If that left several running side
  // by side, more than five of the 15 fish would go or the coins would be paid twice.
  for (int i = 0; i < 8; ++i) {
    StandAt("Land1");
    StandAt(kPlaza);
  }
  game.Wait(2);
  EXPECT_EQ(habitat::GameManager::FoodServeCount(), 1);
  EXPECT_EQ(Stack().GetAllFoodCount(), 10);
  EXPECT_EQ(Count("CoinPrefab"), 20);
}

TEST_F(Feeding, TheFeedSoundsWrapWhenALaterMealIsEatenSlowly) {
  Enter();
  FeedTheFirstShark();
  // The keeper still stands on the rim, so the new fish are taken as soon as the creature is
  // hungry again.
  game.Wait(31.5);
  Audio::History().clear();
  Carry(SmallFish_1, 3);
  game.Wait(1);
  // There are six sounds, and the place in the row carries over from the first meal: its five fish
  // used 0 to 4, so these three get 5, 0 and 1.
  EXPECT_THAT(Audio::History(), testing::ElementsAre("Sounds/Habitat/feedSoundList5", "Sounds/Habitat/feedSoundList0",
                                                     "Sounds/Habitat/feedSoundList1"));
}

TEST_F(Feeding, ADragonFedAgainAndAgainStillComesDown) {
  Enter();
  game.Wait(1);
  const float restingHeight = The("2338").Position().y;
  StandAt(The("Land2").Position() + Vec3(3, 0, 3));
  game.Wait(6);
  // Enough for two meals of five. A height that drifted a little with each meal would show after
  // the second.
  Carry(DragonFruit, 10);
  game.Wait(85);
  EXPECT_EQ(habitat::GameManager::FoodServeCount(), 2);
  EXPECT_NEAR(The("2338").Position().y, restingHeight, 0.01f);
}

TEST_F(Feeding, AFedSharkCanBeTakenIntoTheArena) {
  // The rows count from 0, so index 3 is Land4; a price of 0 makes it open from the start.
  Enter(0, {}, [](SaveSystem::GameData& data) { data.productLandDataList[3].landUnlockPrice = 0; });
  Carry(SmallFish_1, 5);
  StandAt("Land4");
  game.Wait(8.5);
  EXPECT_FALSE(game.CanTap("btnPlay"));
  game.Wait(1.5);
  EXPECT_TRUE(game.Sees("Mallet"));

  game.Tap("btnPlay");
  // Both the arena and the habitat have a GameManager. The leading colons pick the arena's, as the
  // bare name would be ambiguous under the using directive.
  ASSERT_TRUE(game.WaitUntil([] { return ::GameManager::Instance && ::GameManager::Instance->playerClone; }, 10));
  EXPECT_EQ(::GameManager::Instance->playerClone->name, "2305");
  EXPECT_FALSE(AppDelegate::sharedManager().IsFromIdleArcade);
}

TEST_F(Feeding, ThePlayButtonCanBeSwitchedOffAndItsCardGoesWithHunger) {
  Enter(0, {.remote = {{"IdleArcadePlayBtnEnabled", "0"}}});
  FeedTheFirstShark();
  game.Wait(4);
  EXPECT_TRUE(game.Sees("Finn"));
  EXPECT_FALSE(game.CanTap("btnPlay"));
  // Together with the 4 seconds above this makes 31.5, by which time the shark is hungry again and
  // its card has gone.
  game.Wait(27.5);
  EXPECT_FALSE(game.Sees("Finn"));
}

/// The remote number of meals to an advert, the meals so far, and the adverts that the next one brings.
using InterstitialCase = std::tuple<std::string, int, int>;
class FeedingInterstitial : public HabitatTest, public testing::WithParamInterface<InterstitialCase> {};

TEST_P(FeedingInterstitial, ComesWithEveryNthMeal) {
  const auto& [mealsAnAdvert, mealsBefore, shown] = GetParam();
  Enter(0, {.remote = {{"FoodServeToIntAD", mealsAnAdvert}}, .settings = {{"advertNetwork", "local"}}});
  habitat::GameManager::FoodServeCount() = mealsBefore;
  FeedTheFirstShark();
  EXPECT_EQ(Logged("SharkFeedIntAdView"), shown);
}

// With "3" the second meal brings no advert and the sixth does. "0" turns adverts off, whereas
// "-1" still shows one at the first meal.
INSTANTIATE_TEST_SUITE_P(Habitat, FeedingInterstitial,
                         testing::Values(InterstitialCase{"3", 1, 0}, InterstitialCase{"3", 5, 1},
                                         InterstitialCase{"0", 2, 0}, InterstitialCase{"-1", 0, 1}));
