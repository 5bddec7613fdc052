/*
 * Builds the Gulpfin level in one pass: the sea with its zones, creatures and pick-ups, then the
 * player's shark, the camera, the interface, the fish, the rivals and the hunter. The steps are
 * tied together by pointers, so their order counts. The match gets its player before AddGulpfinHud
 * reads it, and the hunter comes after the interface, whose IndicatorUI it is given. The sharks'
 * water is the plane x = 0, which is why the tables of places hold just z and y, while the patrols
 * use depth as well.
 */
#include <fmt/format.h>

#include "keys/key_manager_ui.h"
#include "minigames/contacts.h"
#include "minigames/gulpfin/game_manager_gf.h"
#include "minigames/gulpfin/player.h"
#include "minigames/gulpfin/player_controller_gf.h"
#include "minigames/gulpfin/player_info.h"
#include "minigames/gulpfin/sound_manager_gf.h"
#include "minigames/gulpfin/spawn_manager.h"
#include "minigames/levels/gulpfin_hud.h"
#include "minigames/levels/levels.h"
#include "minigames/levels/sea.h"
#include "minigames/levels/sealife_templates.h"
#include "minigames/levels/shark_templates.h"
#include "minigames/scenery/markers.h"
#include "minigames/sealife/patrollers.h"
#include "minigames/sharks/camera_followers.h"
#include "shell/effects/effects.h"
#include "shell/kit/kit.h"

using namespace Gulpfin;

namespace {

// Fields that are left out, such as the zenith of the sky, keep the defaults of their types.
const SeaLook kLagoon{.name = "Lagoon",
                      .land = "LagoonIsles",
                      .sky = {.ground = Rgb(0xCFF3FF), .clouds = 0},
                      .haze = Rgb(0x1899DC),
                      .ambient = Rgb(0xA4BEE8),
                      .sunlight = kWhite,
                      .nearWater = Rgb(0x2FD8DC),
                      .farWater = Rgb(0x12A5D9),
                      .sunbeams = Rgb(0x24342E)};

// Places are (z, y).
const std::vector<Vec2> kJellyfish{{-118, 6}, {-84, -24}, {-52, 12}, {-26, -30},
                                   {34, 14},  {58, -16},  {92, 4},   {124, -26}};
constexpr Vec2 kTimers[]{{-96, 14}, {-124, -38}, {-44, -36}, {48, 34}, {108, -34}};
constexpr Vec2 kHearts[]{{-70, 34}, {12, -38}, {130, 12}};

// The sprite sits 12 ahead of an empty pointer, and the components are on the pointer. Turning the
// pointer therefore swings the arrow round the shark on a circle of radius 12, with no need to
// move the sprite.
void AddDirectionArrow(Object& shark) {
  Object& pointer = shark.AddChild("directionArrow");
  auto& arrow = pointer.AddChild("arrow", {0, 0, 12}).Add<SpriteRenderer>();
  arrow.object.SetLocalRotation(Euler(90, 0, 0));
  arrow.sprite = kit::Icon("arrow");
  arrow.size = Vec2(2.6f);
  arrow.color = WithAlpha(theme::kCoins, 0.85f);
  // Keeps the sprite in the rotation set above instead of turning it to the camera; otherwise it
  // could not show a direction.
  arrow.facing = SpriteRenderer::Facing::Object;
  pointer.Add<DistanceCompare>();
  pointer.Add<TargetIndicator>();
}

PlayerControllerGF& AddPlayer() {
  Object& root = Object::Create("Player").SetPosition({0, 8, 0});
  auto& shark = root.Add<PlayerControllerGF>();
  shark.joySpeed = 28;
  // Comes before the loop, which hangs the models from mainplayerObj.
  shark.visual = AddSharkBody(shark);
  root.Require<Rigidbody>().gravityScale = 2.6f;

  // Makes the model of every stage up front, in the order of kGulpfinStages, so an index into
  // shark.sharks is also the index of the stage.
  for (const GulpfinStage& stage : kGulpfinStages) {
    Object& model = AddSharkModel(*shark.mainplayerObj, stage.productId, stage.skin).SetLocalScale(stage.scale);
    auto& form = model.Add<Shark>();
    form.animator = model.Require<Animator>();
    form.playerRenderer = model.Require<MeshRenderer>();
    // The mouth moves out with the model: 3.6 * 0.86 = 3.096 ahead for the first stage and 3.6 *
    // 1.14 = 4.104 for the last.
    form.eatColliderPos = {0, 0, 3.6f * stage.scale};
    // True for the first model alone, as the list is still empty then. This has to stay above the
    // emplace_back, or the shark would start with no visible model.
    model.SetActive(shark.sharks.empty());
    shark.sharks.emplace_back(form);
  }

  auto& effects = root.Add<PlayerEffects>();
  effects.eatFx = AddIdleEffect(*shark.visual, WaterDropEffect(), {}, 0.3f);
  effects.jumpFx = AddIdleEffect(root, fx::Splash(), {}, 1.3f);
  effects.evolveFx01 = AddIdleEffect(root, fx::Evolution(), {-3, 0, 0}, 1.4f);
  effects.evolveFx02 = AddIdleEffect(root, fx::LevelUp(), {-3, 0, 0}, 1.2f);
  effects.waterDropFx = AddIdleEffect(root, WaterDropEffect());
  effects.deathFx = AddDeathEffect();

  auto& player = root.Add<Player>();
  // The Player is joined to its controller here; its hud and progressUI stay unset until
  // AddGulpfinHud fills them in.
  player.controller = shark;
  player.healthPickUpFX = fx::LevelUp();
  root.Add<PlayerCollision>();
  root.Add<PlayerInfo>();
  AddDirectionArrow(root);
  return shark;
}

Object& AddPickUp(Object& sea, const char* tag, Vec2 place, const std::string& name, Color glow) {
  Object& pickUp = AddBobbing(sea, tag, place, 2.2f, 1.5f);
  Object& model = AddModel(pickUp, "Models/Minigames/" + name).SetLocalScale(1.3f).SetLocalRotation(Euler(0, 62, 0));
  // Swings from 62 to 62 + 56 = 118 degrees and back, which is 28 to either side of 90. Changing
  // the start angle alone would put the swing off centre.
  tween::RotateBy(model, {0, 56, 0}, 1.2f).SetEase(Ease::InOutSine).SetLoops(kForever, Loop::Yoyo);
  AddHalo(pickUp, glow, 11);
  return pickUp;
}

void AddPickUps(Object& sea) {
  for (const Vec2& place : kTimers) {
    // An object has one tag, and the timer's own is taken by Tag::Timer, so a child carries the
    // second. The hearts below need no such child but get a HealthPickUp component.
    AddPickUp(sea, Tag::Timer, place, "Stopwatch", Rgb(0xFFF3A0, 0.8f)).AddChild("beacon").tag = Tag::GillForge;
  }
  for (const Vec2& place : kHearts) {
    AddPickUp(sea, Tag::HealthPickUp, place, "Heart", WithAlpha(kWhite, 0.8f)).Add<HealthPickUp>();
  }
}

void AddFishSupply(PlayerControllerGF& shark) {
  auto& supply = Object::Create("SpawnManager").Add<SpawnManager>();
  supply.player = shark;
  supply.keyPrefab = CollectableKeyTemplate(1.5f);
  supply.maxAmount = 130;
  // The fish templates are made once, when the lambda is created, and kept in it; the schools
  // built from this prefab share them. A spawnXRange of 0 keeps the fish in the sharks' plane,
  // where they can be reached.
  supply.spawnerPrefab = {"school", [fish = SmallFishTemplates(3.5f)](Object& root) {
                            auto& school = root.Add<Spawner>();
                            school.templates = fish;
                            school.spawnXRange = 0;
                            school.spawnYRange = 22;
                            school.spawnZRange = 138;
                          }};
}

/// Turtles, and a shoal too tight to bite into, go round a course that passes behind the sharks' water.
void AddPatrols(Object& sea) {
  // Serves as the waypoints' tag, the start of their names and the patrollers' WaypointTag. The
  // tag and WaypointTag have to match for a patroller to find its course.
  constexpr char kCourse[] = "TurtleWay";
  Object& course = sea.AddChild("course");
  // The second and third points are at x = 0, so between z = -20 and z = 50 the course runs
  // through the sharks' plane. Elsewhere it lies up to 24 behind it.
  for (const Vec3& point : {Vec3(-10, 14, -90), Vec3(0, -6, -20), Vec3(0, 10, 50), Vec3(-14, -12, 110),
                            Vec3(-24, -26, 20), Vec3(-20, -20, -70)}) {
    // The count is read before the child is added, so the names run from TurtleWay-0 to
    // TurtleWay-5.
    Object& waypoint = course.AddChild(fmt::format("{}-{}", kCourse, course.ChildCount()), point);
    waypoint.tag = kCourse;
    waypoint.layer = SeaLayer::Fence;
    AddSphereCollider(waypoint, 8).AsTrigger();
  }
  AddZone(sea, Tag::PlayerBusSensor, -70, 40).layer = SeaLayer::Fence;
  // Widened in depth because the course leaves the plane x = 0.
  sea.Find(Tag::PlayerBusSensor)->Require<Collider>().size.x = 120;

  // Makes the moving part without a model and answers it, so that the caller can hang one turtle
  // or a whole shoal from it.
  const auto addPatroller = [&](const char* name, Vec3 start, FishType type) -> Object& {
    Object& root = sea.AddChild(name, start);
    root.layer = SeaLayer::Prey;
    root.Add<Rigidbody>().isKinematic = false;
    AddSphereCollider(root, 2).AsTrigger();
    auto& patrol = root.Add<WpPatrol>();
    patrol.WaypointTag = kCourse;
    patrol.fishType = type;
    return root;
  };
  for (const Vec3& start : {Vec3(-6, 6, -70), Vec3(-4, 4, 32)}) {
    AddSeaModel(addPatroller("turtle", start, FishType::Single), "Turtle", 1.7f).SetLocalRotation(Euler(0, 0, -25));
  }
  Object& shoal = addPatroller("shoal", {-22, -22, 4}, FishType::Group);
  // Builds a wedge: fish 0 leads at (-1, 0, 0), then pairs follow above and below, such as 1 at
  // (1, 1, -2) and 2 at (-1, -1, -2), back to 5 and 6 at (1, 3, -6) and (-1, -3, -6). It relies on
  // integer division, so i must stay an int.
  for (int i = 0; i < 7; ++i) {
    AddSeaModel(shoal, "BlueTang", 1.1f)
        .SetLocalPosition({i % 2 * 2 - 1, (i + 1) / 2 * (i % 2 * 2 - 1), -(i + 1) / 2 * 2});
  }
}

}  // namespace

void BuildGulpfinLevel() {
  auto& match = Object::Create("GameManagerGF").Add<GameManagerGF>();
  match.gameDuration = 60;
  AddModeSound<SoundManagerGF>("SoundManagerGF");

  Object& sea = AddSea(kLagoon).root;
  AddZone(sea, Tag::DisableBubble, 20, 60);
  AddJellyfish(sea, kJellyfish);
  AddPickUps(sea);
  AddPatrols(sea);
  AddRays(sea);

  PlayerControllerGF& shark = AddPlayer();
  // Has to be set before AddGulpfinHud, which dereferences it.
  match.player = shark;
  auto& follower = AddSideCamera(shark.object).object.Add<CameraFollowZ>();
  follower.target = shark.object;
  follower.offset = 2;
  AddGulpfinHud(match);

  AddFishSupply(shark);
  StockRivalSpawner(Object::Create("BotSpawner").Add<BotSpawner>(), {{0, -14, -60}, {0, -20, 64}});
  Object& hunter = Object::Create("hunter").SetPosition({0, -44, -143});
  // Needs the IndicatorUI that AddGulpfinHud has made, so it can't move above that call.
  DressHunter(hunter.Add<FollowPlayerGF>(), 2361, shark.object, *match.IndicatorUI);
}
