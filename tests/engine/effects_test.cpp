/*
 * Puts particles, a trail and a level's fog through simulated frames and reads their state back,
 * with nothing drawn.
 */
#include "engine/render/decals.h"
#include "engine/render/lighting.h"
#include "engine/render/particle_system.h"
#include "engine/scene/levels.h"
#include "engine/scene/random.h"
#include "support/engine_test.h"

namespace {

using Effects = EngineTest;

TEST_F(Effects, ParticlesPlayWhenShownAndLeaveTheGamesLuckAlone) {
  Random::Seed(3);
  const float luck = Random::Value();
  Random::Seed(3);

  Object& object = Object::Create("splash");
  auto& splash = object.Add<ParticleSystem>();
  splash.settings = {.burst = 10, .rate = 20, .seconds = 0.5f, .cone = 10, .speed = {2}, .life = {1}};
  object.SetPosition({50, 0, 0});
  Wait(0.9f);
  // The burst of 10 plus 20 a second for 0.5 s makes 20, and at 0.9 s the burst is still within
  // its life of 1 s.
  EXPECT_NEAR(splash.Particles().size(), 20, 1);
  // 2 units a second for 0.9 s is 1.8 up, and a 10 degree cone strays about 0.31 sideways at most.
  EXPECT_LT(glm::distance(splash.Particles().front().position, Vec3(50, 1.8f, 0)), 0.35f);
  Wait(0.7f);
  EXPECT_FALSE(splash.IsPlaying());

  object.SetActive(false);
  object.SetActive(true);
  RunFrames();
  EXPECT_EQ(splash.Particles().size(), 10);
  // Equals the first draw after the seed, so the particles took nothing from the game's generator.
  EXPECT_EQ(Random::Value(), luck);
}

TEST_F(Effects, ATrailKeepsUpWithItsObjectAndRunsOut) {
  Object& shark = Object::Create("shark").SetPosition({0, -2, 0});
  auto& wake = shark.Add<TrailRenderer>();
  wake.height = 0;
  for (int frame = 0; frame < 120; ++frame) {
    shark.Move(kForward * 0.25f);
    RunFrames();
  }
  EXPECT_EQ(wake.Points().back().position, Vec3(0, 0, 30));
  // A quarter unit a frame is 15 units a second at 60 frames.
  EXPECT_NEAR(wake.Points().front().position.z, 30 - 15 * wake.seconds, 1.1f);

  wake.isEmitting = false;
  Wait(wake.seconds + 0.1f);
  EXPECT_THAT(wake.Points(), testing::IsEmpty());
}

TEST_F(Effects, FogEndsWithItsLevel) {
  Levels::Define("deep", [] { Atmosphere::Current().fog.isOn = true; });
  Levels::Define("beach", [] {});
  for (const auto& [level, isFoggy] : {std::pair{"deep", true}, {"deep", true}, {"beach", false}}) {
    Levels::Load(level);
    RunFrames();
    // beach sets no fog, so the load itself has to clear what deep switched on.
    EXPECT_EQ(Atmosphere::Current().fog.isOn, isFoggy);
  }
}

}  // namespace
