/*
 * Runs tweens on one shared target for known times and compares the result with easing worked out
 * by hand. Several expected values rest on an ease-out that is three quarters done at half time;
 * others set a linear one. Completion callbacks are tied to a component, so a test can end the
 * target or the listener separately.
 */
#include "engine/motion/camera_shake.h"
#include "engine/motion/timeline.h"
#include "support/engine_test.h"

namespace {

class TweenTest : public EngineTest {
 protected:
  float X() const { return target.Position().x; }

  Object& target = Object::Create("target");
  Component& owner = Object::Create("owner").Add<Component>();
};

TEST_F(TweenTest, EasesOutAndCompletesOnce) {
  int completions = 0;
  tween::Move(target, {8, 0, 0}, 1).SetDelay(0.5f).OnComplete(owner, [&] { ++completions; });
  // Moved during the delay, so the tween must read its start when it sets off: after half of its
  // second, 4 + 0.75 * 4 = 7.
  target.SetPosition({4, 0, 0});
  Wait(1);
  EXPECT_NEAR(X(), 7, 1e-3);
  Wait(2);
  EXPECT_EQ(X(), 8);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, TweensAndSequencesLoopInThreeWays) {
  for (const auto& [kind, expected] : {std::pair{Loop::Restart, 1.0f}, {Loop::Yoyo, 3.0f}, {Loop::Incremental, 5.0f}}) {
    target.SetPosition({});
    const Tween move = tween::Move(target, tween::X, 4, 1).SetEase(Ease::Linear).SetLoops(kForever, kind);
    // A quarter into the second round: 1 from the start again, 4 - 1 on the way back, or 4 + 1
    // going on.
    Wait(1.25f);
    EXPECT_NEAR(X(), expected, 1e-3);
    move.Kill();
  }
  for (const auto& [kind, expected] : {std::pair{Loop::Restart, 1.0f}, {Loop::Yoyo, 3.0f}}) {
    target.SetPosition({});
    const Tween sequence = tween::Sequence(owner)
                               .Append(tween::Move(target, tween::X, 2, 0.5f))
                               .Append(tween::Move(target, tween::X, 4, 0.5f))
                               .SetEase(Ease::Linear)
                               .SetLoops(2, kind);
    Wait(1.25f);
    EXPECT_NEAR(X(), expected, 1e-3);
    sequence.Kill();
  }
}

TEST_F(TweenTest, AKeptSequenceRewindsItselfAndPlaysAgain) {
  int calls = 0;
  const Tween sequence = tween::Sequence(owner)
                             .Append(tween::Move(target, {2, 0, 0}, 1))
                             .Insert(0.5f, tween::Scale(target, 3, 1))
                             .InsertCallback(0.25f, [&] { ++calls; })
                             .Keep()
                             .Pause();
  sequence.OnComplete(owner, [sequence] { sequence.Rewind(); });
  for (int run = 1; run <= 2; ++run) {
    // The first run is still paused here. On the second, the last 0.5 s passes and completion puts
    // both values back.
    Wait(1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(target.LocalScale().x, 1);
    sequence.Restart();
    Wait(1);
    EXPECT_EQ(X(), 2);
    // The scale began at 0.5 s and is half way in time: 1 + 0.75 * 2.
    EXPECT_NEAR(target.LocalScale().x, 2.5f, 1e-3);
    EXPECT_EQ(calls, run);
  }
}

TEST_F(TweenTest, ATweenEndsWithItsTargetAndACallbackWithItsListener) {
  Object& other = Object::Create("other");
  int calls = 0;
  tween::Move(other, kUp, 1).OnComplete(target.Add<Component>(), [&] { ++calls; });
  tween::Move(target, kRight, 1).OnComplete(owner, [&] { ++calls; });
  // Gone half way through its move, so that tween never completes.
  other.Destroy(0.5f);
  owner.DestroyComponent();
  Wait(2);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(X(), 1);
}

TEST_F(TweenTest, TweensStartedEveryFrameDoNotPileUp) {
  for (int frame = 0; frame < 200; ++frame) {
    // Each lasts 45 frames, so 45 would run together if new ones did not replace the old.
    tween::RotateLocal(target, {0, 0, 180}, 0.75f);
    RunFrames();
    ASSERT_LE(Timeline::Playing().size(), 2u);
  }
  EXPECT_LT(Angle(target.Rotation(), Euler(0, 0, 180)), 1);
}

TEST_F(TweenTest, PunchesAndShakesShowButLeaveNoTrace) {
  tween::PunchScale(target, 0.5f, 1);
  tween::PunchScale(target, 0.5f, 1).SetDelay(0.05f);
  const Tween shake = tween::ShakePosition(target, Vec3(3), 5);
  target.Add<CameraShake>().ShakeOnce(3, 3, 0.1f, 0.5f);
  Wait(0.1f);
  EXPECT_GT(target.WorldScale().x, 1.4f);
  EXPECT_GT(glm::length(target.TransformPoint({})), 0.5f);

  // Set while the shake runs: an offset written into the position itself would be lost or left
  // behind.
  target.SetPosition({5, 0, 0});
  shake.Kill();
  Wait(2);
  EXPECT_EQ(target.TransformPoint(kUp), Vec3(5, 1, 0));
}

TEST_F(TweenTest, JumpsPathsAndLongTurnsPassWhereTheyShould) {
  tween::Jump(target, {10, 0, 0}, 6, 1, 2);
  // 720 over 8 s is 90 degrees a second. As rotations 720 and 0 are the same, so the full turns
  // have to be asked for.
  tween::Rotate(target, {0, 720, 0}, 8, tween::Turn::Beyond360).SetEase(Ease::Linear);
  Wait(1);
  EXPECT_LT(glm::distance(target.Position(), Vec3(5, 6, 0)), 1e-3);
  EXPECT_LT(glm::distance(target.Forward(), kRight), 1e-3);

  Wait(1);
  tween::Path(target, {{20, 0, 10}, {30, 0, 0}}, 2).SetEase(Ease::Linear);
  // The path starts where the jump ended, at (10, 0, 0), and its two legs mirror each other, so
  // half the time reaches the middle point.
  Wait(1);
  EXPECT_LT(glm::distance(target.Position(), Vec3(20, 0, 10)), 0.01f);
}

}  // namespace
