/*
 * Sets colliders at known distances, steps the scene and counts the callbacks that arrive. The
 * counting component sits on the object under test, beside its body if it has one. Distances are
 * chosen so that one change starts or ends a touch, and a count of one then means one event.
 */
#include "engine/physics/physics.h"

#include "support/engine_test.h"

namespace {

struct Toucher : Component {
  void OnTriggerEnter(Collider& other) override {
    ++enters;
    // Done inside the callback, so that another collider of the same body does not report the
    // eaten one again.
    if (eats) other.SetEnabled(false);
  }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider&) override { ++exits; }
  void OnCollisionEnter(Collider&) override { ++collisions; }

  bool eats = false;
  int enters = 0, stays = 0, exits = 0, collisions = 0;
};

Toucher& Ball(Vec3 position, bool isTrigger, bool hasBody) {
  Object& ball = Object::Create("ball").SetPosition(position);
  AddSphereCollider(ball, 1).isTrigger = isTrigger;
  if (hasBody) ball.Add<Rigidbody>();
  return ball.Add<Toucher>();
}

using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, APairReportsOnlyWithABodyAndAsATriggerWhenEitherIsOne) {
  struct Case {
    bool isTrigger, hasBody;
    int enters, collisions;
  };
  float x = 0;
  for (const Case each : {Case{true, false, 0, 0}, {false, false, 0, 0}, {true, true, 1, 0}, {false, true, 0, 1}}) {
    // Each case stands 10 further on, out of reach of the one before.
    Toucher& plain = Ball({x += 10, 0, 0}, false, false);
    Toucher& other = Ball({x + 1.5f, 0, 0}, each.isTrigger, each.hasBody);
    Wait(0.2f);
    // Two radii of 1 overlap at 1.5 apart; another 1.5 sideways makes about 2.12, so the pair
    // parts.
    other.object.Move({0, 0, 1.5f});
    Wait(0.2f);
    for (const Toucher* side : {&plain, &other}) {
      EXPECT_EQ(side->enters, each.enters);
      EXPECT_EQ(side->exits, each.enters);
      EXPECT_EQ(side->stays > 5, each.enters == 1);
      EXPECT_EQ(side->collisions, each.collisions);
    }
  }
}

TEST_F(PhysicsTest, TheBodyHearsItsGrownChildAndAnEatenColliderIsEatenOnce) {
  Object& shark = Object::Create("shark");
  Toucher& toucher = shark.Add<Toucher>();
  toucher.eats = true;
  AddBoxCollider(shark.AddChild("mouth", {0, 0, 1}), Vec3(1)).AsTrigger();
  AddCapsuleCollider(shark.AddChild("trunk"), 0.5f, 3);
  shark.Add<Rigidbody>();
  Ball({0, 0, 4}, true, false);
  Wait(0.1f);
  EXPECT_EQ(toucher.enters, 0);

  // The mouth reached z 1.5 and the ball begins at 3; three times as large, the mouth spans 1.5 to
  // 4.5.
  shark.SetLocalScale(3);
  Wait(0.1f);
  EXPECT_EQ(toucher.enters, 1);
}

TEST_F(PhysicsTest, AFallingBodyRestsOnTheFloorAndIsHitByARay) {
  AddBoxCollider(Object::Create("floor"), {50, 2, 50}, {0, -1, 0});
  Toucher& ball = Ball({0, 6, 0}, false, true);
  Rigidbody& body = ball.object.Require<Rigidbody>();
  body.isKinematic = false;
  body.usesGravity = true;
  Wait(3);
  EXPECT_NEAR(ball.object.Position().y, 1, 0.02f);
  EXPECT_EQ(ball.collisions, 1);

  const auto hit = Physics::Raycast({{0, 10, 0}, -kUp});
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->collider->object, &ball.object);
  // The ball's centre rests at 1 and its top at 2, which is 8 below the ray's start.
  EXPECT_NEAR(hit->distance, 8, 0.05f);
  EXPECT_FALSE(Physics::Raycast({{0, 10, 0}, kUp}));
}

TEST_F(PhysicsTest, ACharacterSlidesAlongAThinWallAndEntersTriggers) {
  auto& walker = Object::Create("walker").Add<CharacterController>();
  AddBoxCollider(Object::Create("wall"), {100, 10, 0.1f}, {0, 0, 3});
  Toucher& pad = Ball({10, 0, 2}, true, false);
  walker.Move({10, 0, 10});
  Wait(0.1f);
  // The wall's near face is at 2.95. The walker stops half a unit short of it but keeps its whole
  // 10 along x, though the step would have ended far beyond the wall.
  EXPECT_LT(glm::distance(walker.object.Position(), Vec3(10, 0, 2.45f)), 0.05f);
  EXPECT_EQ(pad.enters, 1);
}

}  // namespace
