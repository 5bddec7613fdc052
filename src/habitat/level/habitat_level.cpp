/*
 * Assembles the whole habitat scene in code. BuildHabitatLevel sets the collision layers, then
 * creates the camera, sea, sound, HUD and managers, then the islands and the keeper, and last the
 * egg, keys and tutorial. Later steps use what earlier ones return: the egg and the keys need the
 * HUD's canvas, the keeper needs the plaza, and the tutorial needs both the counters and the
 * keeper. Parts are linked through component fields or looked up by object name, so a renamed
 * object has to be changed at its lookup too.
 */
#include "habitat/level/habitat_level.h"

#include "engine/physics/physics.h"
#include "engine/render/lighting.h"
#include "habitat/extras/egg_reward.h"
#include "habitat/extras/key_spawn_manager.h"
#include "habitat/food/counter_foods.h"
#include "habitat/game_manager.h"
#include "habitat/keeper/camera_controller.h"
#include "habitat/level/pieces.h"
#include "habitat/level/templates.h"
#include "habitat/sound_manager.h"
#include "habitat/tutorial/tutorial_manager.h"
#include "keys/key_manager_ui.h"
#include "shell/effects/effects.h"
#include "shell/kit/theme.h"

namespace _Emberwood::Scripts {

namespace {

// The keeper is about 38.8 units away, well within the clip planes of 1 and 200. The line to him
// drops by about 55 degrees against the camera's pitch of 53, so he appears slightly below the
// middle.
constexpr Vec3 kCameraOffset{0, 32, -22};
// 5 - 2.4 = 2.6, which leaves the lawns standing 2.4 above the water.
constexpr float kSeaLevel = kGroundHeight - 2.4f;
/// Along the path between the pens, where the ground is free for twelve units all round.
constexpr std::array kEggSpots{Vec3(0, kGroundHeight, 4.5f), Vec3(0, kGroundHeight, 17.5f),
                               Vec3(0, kGroundHeight, 30.5f)};

CameraController& AddCamera() {
  Object& object = Object::Create("Main Camera").SetRotation(Euler(53, 0, 0));
  object.tag = "MainCamera";
  auto& camera = object.Add<Camera>();
  camera.fieldOfView = 56;
  camera.nearPlane = 1;
  camera.farPlane = 200;
  camera.clear = Camera::Clear::SolidColor;
  camera.background = theme::kOpenWater;
  return object.Add<CameraController>();
}

void AddSeaAndSun() {
  auto& sea = Object::Create("Sea").SetPosition({0, kSeaLevel, 30}).Add<MeshRenderer>();
  sea.mesh = Mesh::Plane({360, 260}, 8);
  sea.material = {.shading = Shading::Water, .color = Rgb(0x18B4E0), .secondColor = theme::kOpenWater};
  Object::Create("Sun").SetRotation(Euler(58, 35, 0)).Add<Light>();
}

void AddEgg(Object& canvas) {
  // The coins land five units below the manager.
  Object& root = Object::Create("EggRewardAdManager").SetPosition(kUp * (kGroundHeight + 5.9f));
  auto& manager = root.Add<EggRewardAdManager>();
  // SetPosition places the spots in the world, so the height of the root above them doesn't
  // matter.
  for (const Vec3& spot : kEggSpots) manager.trList.emplace_back(root.AddChild("spot").SetPosition(spot));

  Object& egg = root.AddChild("EggReward");
  manager._eggAdReward = egg;
  // The egg is hidden from the start, and its model, trigger and sparks hang on it, so they appear
  // and vanish together.
  egg.SetActive(false);
  AddPiece(egg, "Egg");
  AddShadow(egg, Vec2(4.4f));
  AddSphereCollider(egg, 1.5f, kUp).AsTrigger();
  fx::AddEmitter(egg,
                 {.sprite = fx::Particle("spark"),
                  .rate = 7,
                  .loops = true,
                  .area = Vec3(1.6f),
                  .cone = 10,
                  .speed = {1, 2},
                  .life = {0.7f, 1.1f},
                  .size = {0.7f, 1.3f},
                  .fadeIn = 0.3f},
                 kUp * 2.0f);

  auto& reward = egg.Add<EggReward>();
  reward.eggRewardAdManager = manager;
  reward._coinEffectPrefab = CoinEffectTemplate(-4);
  reward._rewardPopUpPrefab = EggRewardPopUpTemplate();
  reward._canvas = canvas;
}

void AddKeys(Object& canvas) {
  auto& keys = Object::Create("KeySpawnManager").Add<KeySpawnManager>();
  keys._canvas = canvas;
  keys.keyPrefab = CollectableKeyTemplate(0.75f);
}

Object& AddPointer(Object& parent, Vec3 localPosition, float scale) {
  Object& pointer = AddPiece(parent, "Pointer", localPosition).SetLocalScale(scale);
  // Unlit, so that the pointer keeps its full colour whichever way it turns to the sun.
  SetMaterialInChildren(pointer, {.shading = Shading::Unlit});
  return pointer;
}

Object& AddTutorialArrow(Object& tutorial, Vec3 position) {
  Object& arrow = tutorial.AddChild("tutorialArrow").SetPosition(position);
  // The height and the turn towards the camera belong to this object, not to the pointer below it:
  // Bobbing overwrites the pointer's local position and would drop a height set there.
  Object& hovering = arrow.AddChild("hovering", kUp * 3.2f);
  hovering.Add<BillBoard>();
  auto& bobbing = AddPointer(hovering, {}, 1.15f).SetLocalRotation(Euler(90, 0, 0)).Add<Bobbing>();
  // A swing over five times as high as that of the food and more than twice as fast, to catch the
  // eye.
  bobbing.height = 0.45f;
  bobbing.seconds = 0.9f;
  arrow.AddChild("lineEnd", kUp * 0.8f);
  return arrow;
}

void AddTutorial(Object& home, Object& keeper) {
  const auto [firstFood, secondFood] = IslandPlans::kHome.counters;
  // Relies on the names that AddCounter gives. The result is used without a check, so the home
  // island must already hold the counters for both foods of its plan.
  Object& counter = *home.Find(NameOf(firstFood) + "Counter");
  Object& root = Object::Create("TutorialManager");
  auto& tutorial = root.Add<TutorialManager>();
  // Just the stall, so that the pad and the floating food, which are its siblings, are left out of
  // what the tutorial does with it.
  tutorial.foodCounter = counter.Find("stall");
  // A second stall on the very same place. The renderers gathered below are those of this copy,
  // not of the real stall.
  tutorial._dummyFoodCounter = AddStall(root, firstFood).SetPosition(counter.Position());
  for (MeshRenderer* part : tutorial._dummyFoodCounter->GetAllInChildren<MeshRenderer>()) {
    tutorial.foodCounterRenderList.emplace_back(part);
  }
  tutorial.secondFoodDeliveryPoint = home.Find(NameOf(secondFood) + "Counter")->Find("FoodDeliveryPoint");
  // The order counts: the arrow for the first food, then the one for the second.
  tutorial.tutorialArrowList = {AddTutorialArrow(root, counter.Find("FoodDeliveryPoint")->Position()),
                                AddTutorialArrow(root, tutorial.secondFoodDeliveryPoint->Position())};

  tutorial._directionIndicator = keeper.AddChild("directionIndicator", kUp * 0.9f);
  // The pointer stands 2.4 units ahead of its pivot, so turning the indicator swings it in a
  // circle around the keeper.
  AddPointer(*tutorial._directionIndicator, kForward * 2.4f, 0.6f);

  auto& line = root.AddChild("directionArrow").Add<DirectionArrow>();
  line._startTr = keeper.AddChild("lineStart", kUp * 0.8f);
  line._lineRenderer = line.object.Add<LineRenderer>();
  line._lineRenderer->sprite = HabitatPicture("chevron");
  line._lineRenderer->width = 1.1f;
  line._lineRenderer->tileLength = 1.2f;
  tutorial._directionArrow = line;
}

}  // namespace

void BuildHabitatLevel() {
  // Coins pass through each other and through Default objects, and the keeper's reach takes no
  // notice of Default objects.
  Physics::IgnoreLayers(Layer::Coin, Layer::Coin);
  Physics::IgnoreLayers(Layer::Coin, Layer::Default);
  Physics::IgnoreLayers(Layer::Reach, Layer::Default);

  CameraController& camera = AddCamera();
  AddSeaAndSun();
  AddSound();
  const Hud hud = AddHud();
  // The button has to be set before GameManager::Start runs, which binds the click to it.
  Object::Create("GameManager").Add<GameManager>().btnHome = hud.btnHome;
  Object::Create("PrefabManager").Add<PrefabManager>().playPopUpPrefab = PlayPopUpTemplate();

  Object& home = AddIslands();
  // The islands come first because the keeper starts at the position of their plaza.
  Object& keeper = AddKeeper(home.Find("Plaza")->Position()).object;
  camera._target = keeper;
  camera._offset = kCameraOffset;
  // Puts the camera in its final place at once; otherwise the level would open with a glide from
  // the origin, an eighth of the gap per frame.
  camera.object.SetPosition(keeper.Position() + kCameraOffset);

  AddEgg(hud.canvas);
  AddKeys(hud.canvas);
  AddTutorial(home, keeper);
}

}  // namespace _Emberwood::Scripts
