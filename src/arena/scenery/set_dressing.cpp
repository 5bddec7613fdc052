/*
 * Dresses a level with small components that each act on their own object or on those they are
 * given. Some build scenery on demand, set the fog or pick an environment, others turn or name
 * objects. AddCaustics loads the frames that causeProjector then plays.
 */
#include "arena/scenery/set_dressing.h"

#include "engine/render/camera.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"

void BuiltWhenShown::OnCreate() {
  const BuildScope scope;
  build(object);
}

void Depths::OnEnable() {
  Atmosphere::Current().fog = fog;
  camera->background = fog.color;
}

void Depths::OnDisable() { Atmosphere::Current().fog.isOn = false; }

void EnvironmentSwitch::Start() {
  // All are hidden first, so that just the drawn one shows whatever their state was before.
  for (const auto& environment : environments) environment->SetActive(false);
  Random::Pick(environments)->SetActive(true);
}

void causeProjector::Update() {
  // With no frames the modulo below would divide by zero.
  if (causticsTextures.empty()) return;

  // At 10 frames a second, 1.25 seconds give frame 12, which wraps to texture 4 of 8.
  const auto frame = static_cast<size_t>(Time::Now() * FramesPerSecond);
  pr->material.SetTexture("_MainTex", causticsTextures[frame % causticsTextures.size()]);
}

void AddCaustics(Object& object, float tileSize) {
  constexpr int kFrames = 8;
  auto& caustics = object.Add<causeProjector>();
  caustics.FramesPerSecond = 10;
  caustics.pr = object.Add<Projector>();
  caustics.pr->tileSize = tileSize;
  caustics.pr->material.color = Rgb(0x34494C);
  for (int frame = 0; frame < kFrames; ++frame) {
    caustics.causticsTextures.push_back(Resources::LoadTexture(fmt::format("Images/Effects/caustics{}", frame)));
  }
}

void Lookat::Update() {
  if (const Camera* camera = Camera::Main()) object.SetRotation(camera->object.Rotation());
}

void WayPointsRenamer::Start() {
  for (int i = 0; i < object.ChildCount(); ++i) object.Child(i).name = fmt::format("{}-{}", WpName, i);
}
