/*
 * Builds the sea that a level is played in and the camera that watches it from the side. The
 * sharks swim in the plane x = 0, with z along the screen and y up, while the camera looks down
 * the x axis. AddSea sets the atmosphere, hangs the models, the water and the bounding volumes
 * under one root, and returns references to the main parts. The volumes are triggers, so they stop
 * nothing by themselves: whatever touches one has to react.
 */
#include "minigames/levels/sea.h"

#include "engine/motion/camera_shake.h"
#include "engine/motion/tween.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/input.h"
#include "minigames/contacts.h"
#include "minigames/scenery/markers.h"
#include "minigames/sharks/camera_followers.h"
#include "minigames/side_view.h"
#include "shell/effects/effects.h"

using SideView::kSurface;

namespace {

// Also the local depth of the focus and the bubbles, which puts them in the shark's plane.
constexpr float kCameraDistance = 60;
/// The water is cut open just behind the sharks, so that the sky and the depths are seen together.
constexpr float kCut = -1.3f;

/// Scenery is modelled as seen from the front.
Object& AddScenery(Object& parent, const std::string& name, const Material& material) {
  Object& model = AddModel(parent, "Models/Minigames/" + name).SetLocalRotation(Euler(0, 90, 0));
  // The whole model gets one material, so a single part such as "Ceiling" or "Clouds" can be
  // changed only after this call.
  SetMaterialInChildren(model, material);
  return model;
}

void AddWater(Object& sea, const SeaLook& look) {
  const Material plain{.shading = Shading::Unlit, .takesFog = false};
  Material& ceiling = AddScenery(sea, look.name + "Distance", plain).Find("Ceiling")->Require<MeshRenderer>().material;
  ceiling.texture = Resources::LoadTexture("Images/Minigames/ripples");
  ceiling.scroll = {0.05f, 0.03f};

  constexpr Vec2 kTopSize{700, 1600};
  // The plane runs from x = -701.3 to x = -1.3, so its near edge lies exactly on the cut.
  auto& top = sea.AddChild("surface", {kCut - kTopSize.x / 2, kSurface, 0}).Add<MeshRenderer>();
  top.mesh = Mesh::Plane(kTopSize);
  top.material = {.shading = Shading::Water, .color = look.nearWater, .secondColor = look.farWater, .takesFog = false};

  constexpr float kWavelength = 12;
  Object& waves = AddScenery(sea, "Waterline", plain).SetLocalPosition({kCut + 0.1f, kSurface, 0});
  // The waves slide 12 units and jump back to where they began, which goes unseen only while the
  // model repeats every 12 units.
  tween::MoveLocal(waves, tween::Z, kWavelength, 4).SetEase(Ease::Linear).SetLoops(kForever);

  Object& beams =
      AddScenery(sea, "Sunbeams",
                 {.shading = Shading::Unlit, .blend = Blend::Additive, .color = look.sunbeams, .takesFog = false});
  tween::MoveLocal(beams, tween::Z, 7, 6).SetEase(Ease::InOutSine).SetLoops(kForever, Loop::Yoyo);
}

Object& AddVolume(Object& parent, const char* tag, int layer, Vec3 center, Vec3 size) {
  Object& volume = parent.AddChild(tag, center);
  volume.tag = tag;
  volume.layer = layer;
  AddBoxCollider(volume, size).AsTrigger();
  return volume;
}

void AddWalls(Object& sea) {
  constexpr float kThickness = 10;
  // The z passed in is the face turned to the water: 139 puts the centre at 144 and the wall from
  // 139 to 149, and -139 mirrors it.
  const auto addSide = [&](const char* tag, int layer, float z) -> Object& {
    return AddVolume(sea, tag, layer, {0, 0, z + std::copysign(kThickness / 2, z)}, {20, 140, kThickness});
  };
  for (const float side : {-1.0f, 1.0f}) {
    addSide(Tag::Wall, SeaLayer::Zone, side * 149);
    addSide(Tag::Wall, SeaLayer::Fence, side * 139);
    // With a body here the fish need none.
    addSide(Tag::WallReefbiteS, SeaLayer::Fence, side * 146).Add<Rigidbody>();
  }
  // Here too the inner faces are what counts, at -39 and 26. The length of 280 reaches z = 140,
  // one unit into the side fences, so the corners have no gap.
  for (const float y : {-39.0f - kThickness / 2, 26.0f + kThickness / 2}) {
    AddVolume(sea, Tag::Wall, SeaLayer::Fence, {0, y, 0}, {20, kThickness, 280});
  }
}

ParticleSettings Motes() {
  return {.sprite = fx::Particle("glow"),
          .rate = 16,
          .loops = true,
          .isPrewarmed = true,
          .area = {10, 18, 45},
          .speed = {0.2f, 0.8f},
          .life = {2, 3},
          .size = {0.35f, 0.8f},
          .colors = {WithAlpha(kWhite, 0.55f)},
          .fadeIn = 0.3f};
}

ParticleSettings Bubbles() {
  return {.sprite = fx::Particle("bubble"),
          .rate = 12,
          .loops = true,
          .isPrewarmed = true,
          .area = {36, 14, 12},
          .cone = 12,
          .speed = {2.5f, 5},
          .life = {1.5f, 2.4f},
          .size = {0.5f, 1.3f},
          .colors = {WithAlpha(kWhite, 0.7f)},
          .fadeIn = 0.2f};
}

}  // namespace

Sea AddSea(const SeaLook& look) {
  SeaLayer::SeparateLayers();
  // Replaces the whole atmosphere, sky included, so the sky's own fog flag has to be set
  // afterwards.
  Atmosphere::Current() = {
      .sky = look.sky, .fog = {.isOn = true, .color = look.haze, .start = 60, .end = 160}, .ambient = look.ambient};
  // The haze is the water's, not the air's.
  Atmosphere::Current().sky.takesFog = false;
  auto& sun = Object::Create("dirLight").SetRotation(Euler(42, -62, 0)).Add<Light>();
  sun.color = look.sunlight;

  Object& sea = Object::Create("Sea");
  AddScenery(sea, look.name + "Bed", {});
  Object& caustics = sea.AddChild("caustics", {0, kSurface, 0});
  AddCaustics(caustics, 15);
  caustics.Require<Projector>().material.color = Rgb(0x24383A);
  AddWater(sea, look);
  AddWalls(sea);

  Object& land = AddScenery(sea, look.land, {.takesFog = false}).SetLocalPosition({0, kSurface, 0});
  land.Find("Clouds")->Require<MeshRenderer>().material.emission = Rgb(0x303030);
  // The zone starts half a unit above the surface, so it is met only once the shark's middle has
  // left the water.
  return {sea, land, sun, AddZone(sea, Tag::Jump, kSurface + 0.5f, kSurface + 3)};
}

Object& AddZone(Object& parent, const char* tag, float bottom, float top) {
  return AddVolume(parent, tag, SeaLayer::Zone, {0, (bottom + top) / 2, 0}, {20, top - bottom, 400});
}

Camera& AddSideCamera(Object& shark) {
  Object& object = Object::Create("mainCam");
  object.SetPosition(shark.Position() + Vec3(kCameraDistance, 2, 0)).SetRotation(Euler(0, -90, 0)).tag = "MainCamera";
  object.Add<CameraShake>();
  auto& camera = object.Add<Camera>();
  if (Screen::Width() > Screen::Height()) camera.fieldOfView = 42;
  camera.nearPlane = 4;
  camera.farPlane = 900;

  // The focus goes in before the bubbles, because the bubbles have to be the second child.
  object.AddChild("focus", {0, 0, kCameraDistance});
  fx::AddEmitter(object, Bubbles(), {0, -20, kCameraDistance}).object.name = "waterBubble";

  // The specks that make the shark's speed felt in open water.
  auto& drift = Object::Create("motes").Add<Gulpfin::CameraController>();
  drift.target = shark;
  drift.offset = {0, -19, 0};
  fx::AddEmitter(drift.object, Motes());
  return camera;
}
