/*
 * Builds the props of the slide ending: ramp and buoys, the float with the lady, four landing
 * boxes and the tapping meter. AddSlideStage only leaves a hidden object under the upper water
 * map, and BuildSlide fills it when it is first shown, so a match that ends otherwise does not
 * load the models. Props that later code needs are stored in GameManager, FatLadyFly,
 * BonusDetection and TimerSlider. The order in BuildSlide counts: the meter needs the flyer, and
 * the boxes are written into both the flyer and the landing.
 */
#include "arena/level/arena_level.h"
#include "arena/match/game_manager.h"
#include "arena/scenery/set_dressing.h"
#include "arena/slide/bonus_detection.h"
#include "arena/slide/fat_lady_fly.h"
#include "arena/slide/timer_slider.h"
#include "arena/tags.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "shell/effects/effects.h"
#include "shell/kit/kit.h"

namespace {

// The course runs up the middle of the arena, along z.
constexpr float kRunUpStart = -70;
// Places along z: the ramp at 6, the float at 34, and the boxes at 54, 67, 80 and 93, one pitch of
// 13 apart.
constexpr float kRamp = 6;
constexpr float kFloat = 34;
constexpr float kFirstBox = 54;
constexpr float kBoxPitch = 13;
/// From the lady's middle, about which she tumbles, to her feet.
constexpr float kLadyHalfHeight = 2.7f;
/// Where the HUD raises the boxes' parent to.
constexpr float kBoxesHeight = 7.76f;

Object& Hidden(Object& object) {
  object.SetActive(false);
  return object;
}

void AddRunUp(GameManager& game, Object& stage) {
  game.endSceneDestination1 = stage.AddChild("endSceneDestination1", {0, 0, kRunUpStart});
  game.endSceneDestination1->tag = Tag::FirstTarget;
  AddSphereCollider(*game.endSceneDestination1, 18).AsTrigger();
  game.endSceneDestination = stage.AddChild("endSceneDestination", {0, 0, kRamp + 14});
  game.landingZone = stage.AddChild("landingZone", {0, 0, kFloat - 10});

  game.jumpPoint = Hidden(stage.AddChild("jumpPoint", {0, -8, kRamp}));
  AddModel(*game.jumpPoint, "Models/Props/Ramp").SetLocalScale({1.7f, 1.1f, 1.1f});
  game.jumpPoint1 = Hidden(stage.AddChild("jumpPoint1", {0, 0, kRamp + 2}));
  game.jumpPoint1->tag = Tag::JumpWall;
  AddBoxCollider(*game.jumpPoint1, {2 * kArenaReach, 20, 10}).AsTrigger();
  // Five pairs of buoys, at z = -50, -38, -26, -14 and -2. They hang from jumpPoint, so they show
  // and hide with the ramp, and kRamp is taken off because their positions are local to it: -50
  // becomes -56.
  for (float z = kRunUpStart + 20; z < kRamp; z += 12) {
    for (const float x : {-13, 13}) AddModel(*game.jumpPoint, "Models/Props/Buoy").SetLocalPosition({x, 0, z - kRamp});
  }

  // Off to the side, so that the leap is seen along the shark rather than from behind, at its belly.
  Object& pose = stage.AddChild("changeCamPos", {44, 30, -50});
  pose.LookAt({0, 9, kFloat - 10});
  game.changeCamPos = {pose};
}

void AddBoxes(GameManager& game, Object& stage, FatLadyFly& flyer, BonusDetection& landing) {
  struct Box {
    Landing landing;
    /// How far the lady's body is let down when she lands there.
    float drop;
  };
  // The parent waits at -10, and the boxes are set kBoxesHeight below it, so they stand at 0 once
  // it has been raised to 7.76. The world positions read below are those of the low state, but
  // what is placed with them hangs under this parent and rises with it.
  game.finishBoxes = Hidden(stage.AddChild("finishBoxes", {0, -10, 0}));
  for (int number = 1;
       const auto& [which, drop] : {Box{kLastBox, 0}, {kThirdBox, 0}, {kSecondTopBox, 1.8f}, {kTopBox, 0.5f}}) {
    // The number goes up within the next statement, so here it still names the current model:
    // LandingBox1 is kLastBox at z = 54, LandingBox4 is kTopBox at 93.
    Object& box = AddModel(*game.finishBoxes, fmt::format("Models/Props/LandingBox{}", number));
    box.SetLocalPosition({0, -kBoxesHeight, kFirstBox + kBoxPitch * (number++ - 1)}).SetLocalScale(1.2f);
    const Vec3 top = box.Find("Top")->Position();
    // The height of the lady's middle before her body is let down: 2.7 above the top for the first
    // two boxes, 4.5 for kSecondTopBox and 3.2 for kTopBox.
    const Vec3 flightsEnd = top + kUp * (kLadyHalfHeight + drop);

    Object& mesh = *box.Find("Mesh");
    flyer.finishBoxs[which.box] = mesh.AddChild("mark").SetPosition(flightsEnd - kUp * which.height);
    // Tall enough to stand over the lady's head once she lands, rather than before her face.
    flyer.SignOf(which) = Hidden(box.Find("Sign")->SetLocalScale(1.3f));
    Object& finish = mesh.AddChild("finish").SetPosition(flightsEnd);
    finish.tag = "finish";
    AddSphereCollider(finish, 1).AsTrigger();
    if (which != kTopBox) continue;

    Object& chest =
        AddModel(box, "Models/Props/Chest").SetPosition(top + Vec3(3.2f, 0, -2.4f)).SetLocalRotation(Euler(0, 195, 0));
    landing.chest = chest.Find("Lid");
    landing.chestSpark = Hidden(fx::AddEmitter(*chest.Find("Spark"), {.sprite = kit::Icon("coin"),
                                                                      .rate = 16,
                                                                      .loops = true,
                                                                      .cone = 22,
                                                                      .speed = {7, 11},
                                                                      .life = {0.8f, 1.1f},
                                                                      .size = {0.8f, 1.1f},
                                                                      .spin = {-200, 200},
                                                                      .gravity = {0, -20, 0}})
                                    .object);
    // Rotator and camera are children of finishBoxes, not of the box, and so stay free of its
    // scale. The view is aimed while the boxes are still low; it holds because camera and box rise
    // together.
    landing.rotator = game.finishBoxes->AddChild("rotator").SetPosition(top).SetLocalRotation(Euler(0, -60, 0));
    landing.cams = Hidden(game.finishBoxes->AddChild("cams").SetPosition(top + Vec3(12, 11, -24)));
    landing.cams->LookAt(top + 3.5f * kUp);
    landing.cams->tag = "MainCamera";
    landing.cams->Add<Camera>().nearPlane = 4;
  }
}

void AddMeter(Object& stage, FatLadyFly& flyer) {
  constexpr float kLength = 380;
  Object& column = kit::Column(AddCanvas(&stage, "SlideCanvas").object);
  flyer.tapfast = Hidden(AddRect(column, "tapfast", At({0, -340}, {})));
  kit::Heading(*flyer.tapfast, "text", At({0, -70}, {480, 90}), "TAP FAST!", 76, theme::kCoins);
  kit::Pulse(kit::Picture(*flyer.tapfast, "hand", At({0, 40}, {130, 130}), kit::Icon("hand")).object, 0.25f);

  flyer.slider =
      Hidden(kit::Plate(column, "slider", At(Anchor::Left, {62, 0}, {52, kLength + 12}), theme::kInk, 26).object);
  flyer.slider->Add<CanvasGroup>();
  Image& fill = kit::Plate(*flyer.slider, "fill", Fill(6), theme::kCoins, 20);
  fill.fill = Image::Fill::FromBottom;
  fill.fillAmount = 0;
  fill.bottomTint = Color(1, 0.55f, 0.5f, 1);
  // A notch stands level with the top of the fill at the same fillAmount: 0.35 gives 6 + 0.35 *
  // 380 = 139, where the 6 is the fill's margin.
  for (const float notch : {0.21f, 0.35f, 0.65f}) {
    AddImage(*flyer.slider, "notch", Across(0, 6 + notch * kLength, 4, 6), nullptr, WithAlpha(kWhite, 0.8f));
  }

  auto& meter = fill.object.Add<TimerSlider>();
  flyer.ts = meter;
  meter.img = fill;
  meter.fy = flyer;
  meter.imgSlide =
      kit::Picture(*flyer.slider, "imgSlide", At(Anchor::Bottom, {48, 0}, {60, 60}), kit::Icon("fin")).object;
}

void BuildSlide(Object& stage) {
  GameManager& game = *GameManager::Instance;
  AddRunUp(game, stage);
  game.poolFloat = Hidden(AddModel(stage, "Models/Props/PoolFloat").SetLocalPosition({0, -6, kFloat}));
  game.poolFloat->SetLocalRotation(Euler(0, 180, 0)).SetLocalScale(1.6f);

  // The object's origin is her middle, 3.3 up, and the model hangs 2.7 below it, so her feet start
  // at 0.6 and turning the object tumbles her about her middle.
  Object& lady = Hidden(stage.AddChild("fatlady", {0, kLadyHalfHeight + 0.6f, kFloat}));
  game.fatlady = lady;
  Object& model = AddModel(lady.AddChild("body"), "Models/People/FatLadyFlying", "sit");
  model.SetLocalPosition({0, -kLadyHalfHeight, 0}).SetLocalRotation(Euler(0, 180, 0)).SetLocalScale(1.8f);
  lady.Add<Rigidbody>();
  AddSphereCollider(lady, 0.4f).AsTrigger();

  auto& flyer = lady.Add<FatLadyFly>();
  flyer.anim = model.Get<Animator>();
  AddMeter(stage, flyer);

  auto& landing = lady.Add<BonusDetection>();
  landing.ft = flyer;
  landing.character = model;
  // Has to follow AddMeter, which creates the slider.
  landing.timer = flyer.slider;
  // A bright flash between two soft glows, so that the box ends lit but keeps its colour.
  landing.startColor = Rgb(0x6A5A30);
  landing.endColor = Rgb(0x1C1608);
  landing.confetti = Hidden(Instantiate(fx::Confetti(), &lady));
  // As large on a wide screen, which shows the slide lower, as upright.
  Canvas& sign = AddWorldCanvas(lady, "signBoard", {170, 60}, kit::IsWide() ? 0.047f : 0.032f);
  sign.facesCamera = true;
  kit::Pill(sign.object, "bonus", "txtBonus", Fill(), kit::Icon("coin"));
  landing.signBoard = Hidden(sign.object.SetLocalPosition({0, 11.6f, 0}));
  AddBoxes(game, stage, flyer, landing);
}

}  // namespace

// Needs upperWaterMap, so AddBeachWorld has to run first. The stage is hidden on its own account
// too, so that showing the map alone does not build it.
void AddSlideStage(GameManager& game) {
  game.slideStage = Hidden(game.upperWaterMap->AddChild("slideStage"));
  game.slideStage->Add<BuiltWhenShown>(BuildSlide);
}
