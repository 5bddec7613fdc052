/*
 * Builds the playing field of level 0 and fills the game manager's fields with what it makes.
 * AddArena creates the manager first and passes it through the parts: camera, worlds, walls,
 * sharks and prey, effects, closing stages and overlays. Later parts use fields set by earlier
 * ones, so their order matters. Several objects are made inactive and wait to be switched on.
 */
#include "arena/level/arena_level.h"

#include "arena/match/game_manager.h"
#include "arena/match/map_manager.h"
#include "arena/prey/human_spawner.h"
#include "arena/prey/prey_templates.h"
#include "arena/scenery/fx_object_pooler.h"
#include "arena/sharks/bot_manager.h"
#include "arena/sharks/camera_controller.h"
#include "arena/sharks/player_canvas.h"
#include "arena/sharks/shark_templates.h"
#include "arena/tags.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/off_screen_indicator.h"
#include "keys/key_manager_ui.h"
#include "shell/effects/effects.h"
#include "shell/kit/kit.h"

namespace {

void AddGameCamera(GameManager& game) {
  constexpr Vec3 kFollowOffset{0, 42, -33};
  // Where the follow camera will hold the player's shark, which starts in the middle: a match opens framed.
  Object& object = Object::Create("gameCamera").SetPosition(kFollowOffset);
  object.LookAt(Vec3(0));
  object.tag = "MainCamera";
  // Nothing is seen through this camera until it is switched on; GamePanel::CrossCallBack switches
  // it off again on the way to the victory offer.
  object.SetActive(false);
  game.gameCamera = object.Add<Camera>();
  game.gameCamera->nearPlane = 2;
  game.gameCamera->farPlane = 700;

  auto& follower = object.Add<CameraController>();
  game.cameraController = follower;
  // The same offset as the camera's starting place. If the two differed, the camera would have to
  // move to its follow position as the match opens.
  follower.offset = kFollowOffset;
  follower.smoothFactor = 52;
  follower.shakeInfluence = 0.012f;
  follower.playerCanvas = Instantiate(NamePlateTemplate()).Require<PlayerCanvas>();
  // The streaks start 24 ahead of the camera and fly back towards it. Being local, they stay with
  // the camera as it moves.
  follower.cameraDashFX = fx::AddEmitter(object,
                                         {.sprite = fx::Particle("streak"),
                                          .facing = ParticleSettings::Facing::AlongMotion,
                                          .rate = 110,
                                          .seconds = 0.3f,
                                          .area = {7, 12, 2},
                                          .direction = -kForward,
                                          .cone = 2,
                                          .speed = {50, 70},
                                          .life = {0.2f, 0.3f},
                                          .size = {2, 3.5f},
                                          .colors = {WithAlpha(kWhite, 0.6f)},
                                          .fadeIn = 0.3f,
                                          .isLocal = true},
                                         {0, 0, 24});
  // Without this the streaks would burst out whenever the camera is switched on.
  follower.cameraDashFX->playsOnEnable = false;
}

/// `border1` and `border2` are the far side and the two flanks, which the slide ending takes away.
void AddWalls(GameManager& game) {
  constexpr float kThickness = 20;
  Object& walls = Object::Create("Walls");
  game.border1 = walls.AddChild("border1");
  game.border2 = walls.AddChild("border2");
  // One wall is made facing forward and turned about the arena's centre, so the same offsets serve
  // all four sides. At yaw 90 the wall stands on a flank.
  for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
    // The near side hangs on `walls` itself, so it stays when both borders are taken away.
    Object& side = (yaw == 0 ? *game.border1 : yaw == 180 ? walls : *game.border2).AddChild("wall");
    side.SetLocalRotation(Euler(0, yaw, 0)).tag = Tag::Wall;
    // The box is centred half its thickness beyond kArenaReach, so its inner face lies exactly at
    // the reach. With a reach of 100 it would fill 100 to 120 and be 240 long, which closes the
    // corners. As a trigger it reports contact but does not block.
    AddBoxCollider(side, {2 * (kArenaReach + kThickness), 40, kThickness}, {0, 0, kArenaReach + kThickness / 2})
        .AsTrigger();
    AddModel(side, "Models/Props/Border").SetLocalPosition({0, 0, kArenaReach + 2}).SetLocalScale(1.02f);
  }
}

void AddSharksAndPrey(GameManager& game) {
  auto& bots = Object::Create("botManager").Add<BotManager>();
  // The manager keeps the object rather than the component, because GamePanel hides all the bots
  // through it at the end.
  game.botManager = bots.object;
  // Too far for any of them to reach the player in the first seconds.
  bots.botsPosition = {{-88, 0, -88}, {88, 0, -88}, {0, 0, -94}, {-94, 0, 10}, {94, 0, 10}};
  bots.object.Add<PointGenerator>();

  game.NPCContainer = Object::Create("NPCContainer");
  game.NPCGenerator = Object::Create("NPCGenerator");
  // Switched off before the spawner is added, so that the spawner has its container and templates
  // by the time the object is shown.
  game.NPCGenerator->SetActive(false);
  auto& spawner = game.NPCGenerator->Add<HumanSpawner>();
  spawner.NPCContainer = game.NPCContainer;
  spawner.keyPrefab = CollectableKeyTemplate(1.7f);
  spawner.humanPrefabs = HumanTemplates();
  spawner.fishPrefabs = FishTemplates();
  // Prey pass through one another. The rule is set for the layer as a whole, so it covers prey
  // spawned later too.
  Physics::IgnoreLayers(kPreyLayer, kPreyLayer);
}

void AddEffectPool() {
  // A bite puff at double size with a single skull over it; the skull is local, so it follows the
  // effect's root.
  const Template deathBurst{
      "DeathBurst", [](Object& root) {
        Instantiate(fx::BitePuff(), &root).SetLocalScale(2);
        fx::AddEmitter(
            root,
            {.sprite = kit::Icon("skull"), .burst = 1, .size = {4}, .growth = 1.5f, .fadeIn = 0.1f, .isLocal = true});
      }};
  // One ring, lying flat because it faces up, which turns and grows during its two seconds.
  const Template magicCircle{"MagicCircle", [](Object& root) {
                               fx::AddEmitter(root, {.sprite = fx::Particle("magic-circle"),
                                                     .facing = ParticleSettings::Facing::Up,
                                                     .burst = 1,
                                                     .life = {2},
                                                     .size = {7},
                                                     .growth = 1.5f,
                                                     .spin = {120},
                                                     .colors = {theme::kCoins},
                                                     .fadeIn = 0.15f});
                             }};

  auto& pool = Object::Create("FXObjectPooler").Add<FXObjectPooler>();
  pool.BotFxList = {{deathBurst, 3}, {magicCircle, 3}};
  // The lowering and the scale sit on the model inside the root, so whoever places the crown can
  // move the root freely.
  pool.crownPrefab = {"crown", [](Object& root) {
                        AddModel(root, "Models/Props/Crown").SetLocalPosition({0, -0.7f, 0}).SetLocalScale(0.7f);
                      }};
}

void AddOverlays(GameManager& game) {
  Object& canvas = AddCanvas(nullptr, "ArenaCanvas").object;
  // Needs the camera made by AddGameCamera, so the overlays come after it.
  AddOffScreenIndicator(canvas, "demoFighterPanel", Fill(34, 110, 34, 34), kit::Icon("arrow")).camera = game.gameCamera;
  game.starveText =
      kit::Heading(canvas, "starveText", At({0, -150}, {420, 50}), "Starving! Eat something!", 32, theme::kCoral)
          .object;
  // The pulse is set up once here; after that, showing or hiding the text is a matter of
  // SetActive.
  kit::Pulse(*game.starveText, 0.1f);
  game.starveText->SetActive(false);
}

}  // namespace

GameManager& AddArena() {
  // Comes first, because the parts below write their objects into it.
  auto& game = Object::Create("GameManager").Add<GameManager>();
  Object::Create("MapManager").Add<MapManager>();
  game.directionalLight = Object::Create("directionalLight").SetRotation(Euler(52, 28, 0)).Add<Light>();

  AddGameCamera(game);
  AddBeachWorld(game);
  AddUnderWaterWorld(game);
  AddShowcase(game);
  AddWalls(game);
  AddSharksAndPrey(game);
  AddEffectPool();
  // Hangs its stages under upperWaterMap and underWaterMap, so both worlds must be there before
  // it.
  AddEndStages(game);
  AddSlideStage(game);
  AddOverlays(game);
  return game;
}
