/*
 * Builds the Reefbite match: a sea with land, folk and fish, the player's chosen creature, the
 * screens, the props of the cutscenes, the rivals and the hunter. Several parts are built but left
 * switched off, among them the controller, the small fish, the panel of the match and the rival
 * spawner; a tap on the title calls the match's TapToPlay. Order counts in Build: the shark comes
 * before the camera that follows it, the camera before the props that hang from it, and the panel
 * before the hunter.
 */
#include "minigames/contacts.h"
#include "minigames/gulpfin/game_manager_gf.h"
#include "minigames/levels/hud_parts.h"
#include "minigames/levels/levels.h"
#include "minigames/levels/reefbite_prey.h"
#include "minigames/levels/sea.h"
#include "minigames/levels/sealife_templates.h"
#include "minigames/levels/shark_templates.h"
#include "minigames/reefbite/game_manager.h"
#include "minigames/reefbite/player_controller.h"
#include "minigames/reefbite/rb_health_bar.h"
#include "minigames/reefbite/sound_manager.h"
#include "minigames/result/result_panels.h"
#include "minigames/sharks/camera_followers.h"
#include "shell/canvas_order.h"
#include "shell/effects/effects.h"
#include "shell/kit/kit.h"

namespace Reefbite2 {
namespace {

const SeaLook kKelpCoast{.name = "Kelp",
                         .land = "KelpIsland",
                         .sky = {.zenith = Rgb(0x8A6FE0),
                                 .horizon = Rgb(0xFFCB8E),
                                 .ground = Rgb(0xFFCB8E),
                                 .sun = Rgb(0xFFF0B8),
                                 .clouds = 0},
                         .haze = Rgb(0x16889B),
                         .ambient = Rgb(0xA2B0D8),
                         .sunlight = Rgb(0xFFEBD2),
                         .nearWater = Rgb(0x2CC4B8),
                         .farWater = Rgb(0x4A9CC4),
                         .sunbeams = Rgb(0x343018)};

// (z, y)
const std::vector<Vec2> kJellyfish{{-128, -16}, {-102, 10}, {-72, -12}, {-44, -22}, {-34, 4},  {28, -34},
                                   {34, -6},    {62, 6},    {70, -30},  {104, 10},  {132, -12}};

/// The player's selected creature. The shark has colliders of its own, so every age is brought to their size.
void AddModelOfChoice(PlayerController& shark) {
  auto& loader = shark.object.Add<PlayerInitialization>();
  loader.playerContainer = shark.mainplayerObj;
  // Fills loader.playerObj, which is dereferenced right below. The container has to be set first,
  // as it is the place for the model.
  loader.SetPlayer();

  Object& model = loader.playerObj->SetLocalPosition({}).SetLocalScale(1);
  model.Child(0).SetLocalScale(1);
  // Destroys the object that holds a collider, not just the component. The creature's colliders
  // therefore have to sit on objects of their own, apart from the mesh and the animator looked up
  // next.
  for (Collider* collider : model.GetAllInChildren<Collider>()) collider->object.Destroy();
  shark.playerAnimator = model.GetInChildren<Animator>();
  shark.playerRenderer = model.GetInChildren<MeshRenderer>();
}

PlayerController& AddPlayer(const Sea& sea) {
  Object& root = Object::Create("Player").SetPosition({0, 11, 0});
  auto& shark = root.Add<PlayerController>();
  // Starts switched off, so the shark is not steered while the title is up.
  shark.SetEnabled(false);
  shark.joySpeed = 27;
  Object& visual = AddSharkBody(shark);
  AddModelOfChoice(shark);
  visual.SetLocalScale(1.45f);

  shark.island = sea.land;
  shark.jumpCollider = sea.jumpVolume;
  shark.eatLength = 0.3f;
  // A child of the enlarged visual, so its offset grows too: 3.4 * 1.45 = 4.93 ahead in the
  // shark's own units.
  shark.eatFx = AddIdleEffect(visual, fx::BitePuff(), {0, 0, 3.4f}, 0.6f);
  shark.jumpParticle = AddIdleEffect(root, fx::Splash(), {}, 1.3f);
  shark.dropParticle = AddIdleEffect(root, WaterDropEffect());
  shark.deathFx = AddDeathEffect();
  shark.popScore = PopTextTemplate("popScore", "", theme::kCoins);
  return shark;
}

// Lays two equal bars over each other in one frame: a white one, kept as damageImage, and a green
// one, kept as mask. When the green shrinks first, the white behind it shows what was just lost.
void AddHungerBar(Object& panel) {
  const Place place = At(Anchor::TopLeft, {304, -48}, {300, 44});
  Image& lost = kit::Bar(panel, "hungerBar", "damageImage", place, kWhite);
  Object& frame = *lost.object.Parent();
  auto& bar = Object::Create("RB_HealthBar").Add<RB_HealthBar>();
  // Both 30, so the bar starts full; change them together.
  bar.maximum = 30;
  bar.current = 30;
  bar.damageImage = lost;

  // Takes place, sprite, slicing, border, fill and tint from the white bar. If one of these
  // differed, the white would show at the edges or the two would shrink in different ways.
  Image& mask = AddImage(frame, "mask", lost.object.Require<Rect>().GetPlace(), lost.sprite, theme::kGo);
  mask.slice = lost.slice;
  mask.border = lost.border;
  mask.fill = lost.fill;
  mask.bottomTint = lost.bottomTint;
  bar.mask = mask;
  bar.healthIcon = kit::Picture(frame, "healthIcon", At(Anchor::Left, {-6, 0}, {70, 70}), kit::Icon("heart")).object;

  bar.starveImage =
      AddImage(panel, "starveImage", Fill(), fx::Particle("vignette"), WithAlpha(theme::kDanger, 0.45f)).object;
  // Moves the red vignette to the front of the panel's list of children, so it is drawn beneath
  // the joystick and the bars. The warning is its child and comes and goes with it.
  bar.starveImage->SetSiblingIndex(0);
  bar.starveImage->SetActive(false);
  kit::Pulse(
      kit::Heading(*bar.starveImage, "warning", At(Anchor::Top, {0, -130}, {420, 64}), "STARVING!", 54, theme::kDanger)
          .object,
      0.1f);
}

/// Answers the panel of the match, which is hidden until the player taps to play.
Object& AddHud(GameManager& match) {
  PlayerController& shark = *match.player;
  Object& canvas = AddCanvas(nullptr, "GameCanvas", CanvasOrder::Game).object;
  Object& panel = AddRect(canvas, "panelGame");
  // The parts added to the panel stay hidden with it. The title and the home button hang from the
  // canvas instead, so they can be seen before the match starts.
  panel.SetActive(false);
  shark.fj = AddSwimJoystick(panel);
  shark.hitImage = AddHitImage(panel);
  shark.scratchImage = AddScratchImage(panel);
  shark.tutorial = AddDragLesson(panel, "tutorial", "Drag to swim, eat to live");
  shark.coinText =
      kit::Pill(panel, "coinBar", "coinText", At(Anchor::TopRight, {-92, -48}, {148, 50}), kit::Icon("coin"));
  shark.coinBar = shark.coinText->object.Parent();
  shark.coinBar->SetActive(false);
  AddHungerBar(panel);

  Object& title = AddRect(canvas, "title");
  kit::Heading(title, "name", At({0, 130}, {580, 130}), "REEFBITE", 104, theme::kCoral);
  KitButton& play = kit::PushButton(title, "btnTapToPlay", At(Anchor::Bottom, {0, 260}, {420, 116}),
                                    {.label = "TAP TO PLAY", .icon = "play", .color = theme::kGo});
  kit::Pulse(play.object);
  // The captured references go on pointing to the match and the title object after this function
  // returns, as they are bound to those objects and not to local copies. Both have to live as long
  // as the button can be tapped; the button is a child of the title.
  play.OnClick(match, [&match, &title] {
    SoundManager::Instance->PlaySFX(SoundManager::Instance->tapBtn);
    title.SetActive(false);
    match.TapToPlay();
  });
  match.btnHome = kit::PushButton(canvas, "btnHome", At(Anchor::TopLeft, {58, -52}, {80, 84}), {.icon = "home"});
  return panel;
}

// Needs match.mainCam, from which the bubbles hang.
void AddCutsceneProps(GameManager& match, Light& sun) {
  match.confettiFX = fx::Confetti();
  match.waterSplashFX = fx::Splash();
  match.crownObject = {"crownObject", [](Object& root) {
                         AddIdleEffect(root, fx::CoinSparkle(), {}, 3);
                         AddModel(root, "Models/Props/Crown").SetLocalScale(1.5f);
                       }};
  // Fixed to the camera, 12 below and 50 ahead of it, so the bubbles fill the view wherever the
  // shark is.
  match.bubbleFXMax =
      Instantiate(fx::Bubbles(), &match.mainCam->object).SetLocalPosition({0, -12, 50}).SetLocalScale(6);
  match.bubbleFXMax->SetActive(false);

  match.dirLight = sun.object.Add<LightAnimator>();
  // A share of 0 gives the level's own sunlight and 1 the golden tone, with a blend between. The
  // sun is captured by reference, and the animator sits on the sun's own object, so the two share
  // a lifetime.
  match.dirLight->show = [&sun](float share) { sun.color = Lerp(kKelpCoast.sunlight, Rgb(0xFFE08A), share); };
  match.sky = Object::Create("sky").Add<LightAnimator>();
  // Captures nothing, because it changes the one current Atmosphere; the zenith goes from the
  // level's own at 0 to pink at 1.
  match.sky->show = [](float share) {
    Atmosphere::Current().sky.zenith = Lerp(kKelpCoast.sky.zenith, Rgb(0xFF7AB8), share);
  };
}

void Build() {
  auto& match = Object::Create("GameManager").Add<GameManager>();
  Object::Create("GameManagerGF").Add<GameManagerGF>();
  Object::Create("RB_ScoreManager").Add<RB_ScoreManager>();
  AddModeSound<SoundManager>("SoundManager");

  const Sea sea = AddSea(kKelpCoast);
  AddZone(sea.root, Tag::Water, -14, 60);
  AddJellyfish(sea.root, kJellyfish);
  AddRays(sea.root);
  AddReefbiteFolk(sea.root);
  match.smallFish = Object::Create("smallFish");
  // Switched off before it is filled, so the schools, pufferfish and minnows are added under an
  // inactive parent and wait there until it is shown.
  match.smallFish->SetActive(false);
  AddReefbiteFish(*match.smallFish);

  PlayerController& shark = AddPlayer(sea);
  match.player = shark;
  match.mainCam = AddSideCamera(shark.object);
  match.mainCam->object.Add<CameraFollowGF>().target = shark.object;
  // Picked by its position among the camera's children. It depends on the order in which
  // AddSideCamera adds them, so a new child put in before it would be taken for the bubbles.
  shark.waterBubble = match.mainCam->object.Child(1);
  match.panelGame = AddHud(match);
  AddCutsceneProps(match, sea.sun);

  match.spawner = Object::Create("spawner").Add<RB_BotSpawner>();
  // Off while it is being stocked, so that no rival comes before the match.
  match.spawner->object.SetActive(false);
  StockRivalSpawner(*match.spawner, {{0, -16, -70}, {0, -22, 84}});
  // Starts at the far right and is turned by 180 degrees, so it faces left, towards the player at
  // z = 0.
  Object& hunter = Object::Create("hunter").SetPosition({0, -46, 143}).SetRotation(Euler(0, 180, 0));
  // Uses the panel of the match, so what the hunter adds there is hidden along with the panel
  // until play starts.
  DressHunter(hunter.Add<Gulpfin::FollowPlayer>(), 2356, shark.object, *match.panelGame);

  auto& director = match.object.Add<MatchDirector>();
  director.panelCanvas = AddResultCanvas();
  director.panelVictory = ReefbiteVictoryTemplate();
  director.panelLevelFailed = ReefbiteLevelFailedTemplate();
}

}  // namespace
}  // namespace Reefbite2

void BuildReefbiteLevel() { Reefbite2::Build(); }
