/*
 * Plays the opening of lands, islands and the thicket with coins or adverts, and checks where the
 * keeper can and cannot walk. The payment tests enter with a known purse, place him on a sign, let
 * time pass while coins flow, then compare purse, remaining price and counters. The walking tests
 * use straight joystick walks, whose answer tells whether something stopped him. Time passes only
 * through the game's waits, so their lengths matter to the results.
 */
#include "core/delimited_text.h"
#include "data/creatures/db_product_info.h"
#include "habitat/coins/resource_manager.h"
#include "habitat/food/food_delivery_point.h"
#include "habitat/level/island_plans.h"
#include "habitat_test.h"
#include "services/telemetry/user_stats.h"
#include "support/system_calls.h"

using namespace habitat;
using testing::IsEmpty;
using testing::Not;

class Unlocking : public HabitatTest {
 protected:
  bool IsOpen(std::string_view lot) const { return The(lot).Find("land")->IsActive(); }
  void OpenByAdvert(std::string_view unlocker) {
    // Standing on the sign also starts a payment if the purse holds coins, so with a filled purse
    // some may be spent before the advert opens the lot.
    StandAt(unlocker);
    game.Wait(1);
    game.Tap("btnUnlockProductLandRewAd");
    WatchAdvert();
    game.Wait(0.5);
  }
};

TEST_F(Unlocking, AHalfPaidPriceSurvivesARelaunchAndTheRestOpensTheLand) {
  Enter(40);
  StandAt("Land3");
  game.Wait(3);
  EXPECT_EQ(game.Text("textCoinValue"), "0");
  // The price is 100 and all 40 coins went into it, which leaves 60.
  EXPECT_EQ(TextOf("Land3", "txtBuyPrice"), "60");

  game.Relaunch().Wait(4.5);
  LoadLevel();
  EXPECT_EQ(TextOf("Land3", "txtBuyPrice"), "60");
  EXPECT_FALSE(IsOpen("Land3"));
  EXPECT_EQ(Logged("UnlockHabiat_1"), 1);
  // Neither the land that is open from the start nor a part payment counts as a land owned, so the
  // key does not exist yet.
  EXPECT_FALSE(Prefs().HasKey("ProductLandOwnCount"));

  ResourceManager::AddCoin(75);
  StandAt("Land3");
  game.Wait(3);
  EXPECT_TRUE(IsOpen("Land3"));
  EXPECT_TRUE(Saves().IsProductLandUnlocked("3"));
  // Only the open 60 is taken from the 75 coins.
  EXPECT_EQ(game.Coins(), 15);
  // Stepped aside from the sign, onto the rim of the land's water.
  const Vec3 aside = Keeper().Position() - The("Land3").Position();
  // The larger of the two offsets decides whether he is outside the square of water. An offset of
  // (5.3, 0, 4) passes both checks: 5.3 is above 5.2, and it lies 1.3 from (4, 0, 4).
  EXPECT_GT(std::max(std::abs(aside.x), std::abs(aside.z)), 5.2f);
  EXPECT_LT(glm::distance(aside, Vec3(4, 0, 4)), 1.5f);
  EXPECT_EQ(Logged("UnlockHabiat_3"), 1);
  EXPECT_EQ(Prefs().GetInt("ProductLandOwnCount"), 1);
}

TEST_F(Unlocking, CoinsPaidWhileTheSaveFileCannotBeWrittenAreNotLost) {
  Enter(40);
  // Lets the writes made on entering finish, so that only those of the payment meet the refusal.
  TheDevice().FlushFiles();
  {
    const RefusedWrite refused(dataFolder.path / "GameData");
    StandAt("Land3");
    game.Wait(3);
    // The file is written off the frame, so the refusal is told by a later frame or else by the flush.
    bool isRefused = !TakeErrors().empty();
    try {
      TheDevice().FlushFiles();
    } catch (const std::system_error&) {
      isRefused = true;
    }
    EXPECT_TRUE(isRefused);
    // Quits while the file is still refused, so whatever is written on the way out cannot reach it
    // either. The refusal ends with this block, before the relaunch.
    game.Quit();
  }
  game.Relaunch().Wait(4.5);
  LoadLevel();
  const int price = ParseInt(TextOf("Land3", "txtBuyPrice"));
  EXPECT_LT(price, 100);
  // No coin may vanish or be doubled: what is left in the purse and what was paid must add up to
  // the 40 at the start. With 60 still to pay, the purse must be empty: 0 + (100 - 60) = 40.
  EXPECT_EQ(game.Coins() + (100 - price), 40);
}

TEST_F(Unlocking, SteppingOffAndOnNeitherHastensNorOverpays) {
  Enter(500);
  // Four arrivals with no time between them. If each started a payment of its own, the coins would
  // drain several times as fast.
  for (int i = 0; i < 4; ++i) {
    StandAt(kPlaza);
    StandAt("Land3");
  }
  game.Wait(1.5);
  // About 30 coins are gone, the pace of a single payment. Later the purse stops at 400, exactly
  // the price of 100 below the start.
  EXPECT_NEAR(game.Coins(), 470, 2);
  game.Wait(5);
  EXPECT_EQ(game.Coins(), 400);
  EXPECT_EQ(Saves().GetProductLandData("3")->landUnlockPrice, 0);
  EXPECT_EQ(Prefs().GetInt("ProductLandOwnCount"), 1);
}

TEST_F(Unlocking, ALandPaidOffDuringItsAdvertCountsOnce) {
  // Index 2 is the row of land 3.
  Enter(500, {}, [](SaveSystem::GameData& data) { data.productLandDataList[2].landUnlockPrice = 45; });
  OpenByAdvert("Land3");
  game.Wait(3);
  // Coins flow on the sign before the advert opens the land, so the exact sum is open, but never
  // more than the 45 that was due: 500 - 45 = 455.
  EXPECT_GE(game.Coins(), 455);
  EXPECT_EQ(Saves().GetProductLandData("3")->landUnlockPrice, 0);
  EXPECT_EQ(Prefs().GetInt("ProductLandOwnCount"), 1);
}

TEST_F(Unlocking, OnlyTheFirstSixLandsAreMilestones) {
  // The 250 coins pay for both lands, at 100 and 150. They become the sixth and seventh owned:
  // both are counted, but only the sixth leaves a key.
  Enter(250, {.preferences = {{"ProductLandOwnCount", 5}}});
  for (const char* lot : {"Land3", "Land4"}) {
    StandAt(lot);
    game.Wait(6);
  }
  EXPECT_EQ(Prefs().GetInt("ProductLandOwnCount"), 7);
  EXPECT_TRUE(Marlo::UserStats::GetInstance().IsKeyPresent("Island_Buy_6"));
  EXPECT_FALSE(Marlo::UserStats::GetInstance().IsKeyPresent("Island_Buy_7"));
}

TEST_F(Unlocking, ABridgeIsBarredUntilItsIslandIsOpened) {
  Enter();
  const Vec3 overThere = The("Unlock7002").Position() + Vec3(38, 0, 0);
  StandAt("Unlock7002");
  EXPECT_FALSE(WalkTo(overThere));
  // The lots of a closed island are not there at all. Land7 appears, with its price, once 7002 is
  // open.
  EXPECT_EQ(Count("Land7"), 0);

  OpenByAdvert("Unlock7002");
  EXPECT_TRUE(Saves().IsIsLandUnlocked("7002"));
  EXPECT_EQ(Logged("UnlockIsland_7002"), 1);
  EXPECT_EQ(TextOf("Land7", "txtBuyPrice"), "100");
  EXPECT_TRUE(WalkTo(overThere));

  StandAt("Unlock7003");
  // This bridge leads the other way, towards negative x, and stays barred although 7002 is open.
  EXPECT_FALSE(WalkTo(Keeper().Position() - Vec3(8, 0, 0)));
}

TEST_F(Unlocking, TheThicketBarsTheWholeIslandUntilItIsPaidAway) {
  Enter(0, {}, [](SaveSystem::GameData& data) { data.IsLandPortionDataList[0].unlockPrice = 10; });
  const float thicket = The("Thicket").Position().z;
  // Both sides and the middle are tried. The lawn ends about 17.5 from its middle, so 16.4 would
  // find a gap beside the thicket.
  for (float x : {-16.4f, 0.0f, 16.4f}) {
    StandAt(Vec3(x, 0, thicket - 2));
    EXPECT_FALSE(WalkTo({x, 0, thicket + 3})) << x;
  }

  ResourceManager::AddCoin(10);
  StandAt("Unlock8001");
  game.Wait(1.2);
  EXPECT_TRUE(Saves().IsIsLandPortionUnlocked("8001"));
  EXPECT_TRUE(WalkTo({0, 0, thicket + 3}));
}

TEST_F(Unlocking, EveryPenAndCounterCanBeReachedOnFoot) {
  // Half the land's width and the keeper's.
  constexpr float kLandReach = 5 + 0.7f;
  EnterWithEverythingOpen();
  for (const IslandPlan& plan : {IslandPlans::kHome, IslandPlans::kEast, IslandPlans::kWest}) {
    Object& island = The(plan.model);
    // The point on the island's middle line at the height of its bridge. Walks go in straight
    // lines, so each one starts and ends here to keep clear of pens and counters.
    const Vec3 crossroads{island.Position().x, 0, island.Find("BridgeEast")->Position().z};
    ASSERT_TRUE(WalkTo(crossroads)) << plan.model;
    for (FoodType food : plan.counters) {
      const auto counters = island.GetAllInChildren<FoodDeliveryPoint>();
      const auto counter = std::ranges::find(counters, food, &FoodDeliveryPoint::_FoodType);
      ASSERT_NE(counter, counters.end());
      // The way back is part of the check, and it also sets him up for the next walk.
      EXPECT_TRUE(WalkTo((*counter)->object.Position()) && WalkTo(crossroads));
    }

    for (const PenPlan& pen : plan.pens) {
      const std::string lot = fmt::format("Land{}", pen.landId);
      // He goes along the middle line until he is level with the pen, then turns straight towards
      // it.
      const Vec3 middle = The(lot).Position(), path{crossroads.x, 0, middle.z};
      // He is stopped at the water's edge, where the land still reaches him.
      EXPECT_TRUE(IsOpen(lot) && WalkTo(path)) << lot;
      EXPECT_FALSE(WalkTo(middle)) << lot;
      // The limit is 5 + 0.7 = 5.7 from the pen's middle, so the water stops him only where he
      // already touches the land.
      EXPECT_LT(std::abs(Keeper().Position().x - middle.x), kLandReach) << lot;
      EXPECT_TRUE(WalkTo(path)) << lot;
      EXPECT_THAT(plan.counters, testing::Contains(pen.food)) << lot;
      EXPECT_EQ(DBProductInfo::GetProductInfo(pen.productId).productid, pen.productId) << lot;
    }
    ASSERT_TRUE(WalkTo(crossroads));
  }
}

TEST_F(Unlocking, TheKeeperCannotWalkIntoTheSea) {
  EnterWithEverythingOpen();
  constexpr float kHalfWidth = 17.5f, kNear = -13.5f, kFar = 76, kBridge = -6, kBridgeHalfWidth = 2.4f;
  const std::array middles{0.0f, The("BlossomIsland").Position().x, The("EmberIsland").Position().x};
  const auto isAshore = [&](Vec3 at) {
    const bool isOnLawn = std::ranges::any_of(middles, [&](float x) { return std::abs(at.x - x) < kHalfWidth; });
    // One strip stands for both bridges. It runs from the third middle to the second, so it also
    // crosses the home island.
    const bool isOnBridge = std::abs(at.z - kBridge) < kBridgeHalfWidth && at.x < middles[1] && at.x > middles[2];
    return isOnBridge || (isOnLawn && at.z > kNear && at.z < kFar);
  };

  // Two starts on the bridges, then two on each of three islands at four depths, make 26. Vec2
  // holds x and z here, so its y goes into z below.
  std::vector<Vec2> starts{{31, kBridge}, {-31, kBridge}};
  for (float x : middles) {
    for (float z : {-10.0f, kBridge, 30.0f, 72.0f}) starts.insert(starts.end(), {{x - 15, z}, {x + 15, z}});
  }
  for (Vec2 start : starts) {
    for (float heading = 0; heading < 360; heading += 30) {
      // Put back before each heading, because the last move left him elsewhere. From 15 off the
      // middle, a move of 12 would carry him well past the edge at 17.5 if nothing stopped him.
      Keeper().SetPosition({start.x, kGroundHeight, start.y});
      PlayerController::Instance->_characterController->Move(Euler(0, heading, 0) * kForward * 12.0f);
      EXPECT_TRUE(isAshore(Keeper().Position())) << start.x << ", " << start.y << " heading " << heading;
    }
  }
}
