#include "autobattle/fight/fight_level.h"

#include "autobattle/fight/fight_dragon_auto.h"
#include "autobattle/fight/fight_manager.h"
#include "autobattle/result/fight_win_loose.h"
#include "data/app_delegate.h"
#include "engine/motion/camera_shake.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/scene/input.h"
#include "shell/canvas_order.h"
#include "shell/claim/resource_claim_animation.h"
#include "shell/effects/effects.h"
#include "shell/kit/kit.h"
#include "shell/widgets/panel_loading.h"

namespace campaign {
namespace {

/// A canvas unit in the world: the field is as large on screen as the interface is, whatever the window.
constexpr float kUnit = 0.01f;
constexpr float kCameraPitch = 24;
constexpr float kCameraDistance = 30;
/// How high over the sand the fighters swim.
constexpr float kHover = 0.5f;

/// The player's side as seen, in canvas units from the middle; the opponents mirror it. Everyone has a row to
/// themselves, so that no bar covers a fighter, and the two who take most blows stand forward.
constexpr std::array<Vec2, 6> kFormation{
    {{-146, 35}, {-146, -120}, {-168, 190}, {-168, -275}, {-180, 345}, {-180, -430}}};
/// A wide screen has them in two ranks, seen from closer.
constexpr std::array<Vec2, 6> kWideFormation{
    {{-140, -50}, {-150, -230}, {-150, 130}, {-400, -50}, {-410, 130}, {-410, -230}}};
constexpr float kWideZoom = 1.6f;

bool IsWide() { return !AppDelegate::sharedManager().isPortraitEnable; }

Vec3 OnField(Vec2 seen) { return Vec3(seen.x, 0, seen.y / std::sin(glm::radians(kCameraPitch))) * kUnit; }

/// Half of what the camera sees.
/// Measured in units of the upright reference, whichever way the screen is turned.
Vec2 HalfView() {
  const Vec2 fits = Screen::Size() / Canvas::kReference;
  return Screen::Size() / std::min(fits.x, fits.y) * kUnit / (IsWide() ? 2 * kWideZoom : 2);
}

class FieldCamera : public Camera {
  void LateUpdate() override { orthographicSize = HalfView().y; }
};

/// A square picture that covers the view, with a little to spare for the camera's shaking.
class StagePicture : public SpriteRenderer {
  void LateUpdate() override { size = Vec2(2.05f * std::max(HalfView().x, HalfView().y)); }
};

void AddCamera() {
  Object& eye = Object::Create("Main Camera").SetRotation(Euler(kCameraPitch, 0, 0));
  eye.SetPosition(-kCameraDistance * eye.Forward());
  eye.tag = "MainCamera";
  auto& camera = eye.Add<FieldCamera>();
  camera.orthographicSize = HalfView().y;
  camera.farPlane = 3 * kCameraDistance;
  camera.clear = Camera::Clear::SolidColor;
  camera.background = theme::kDeep;
  auto& shake = eye.Add<CameraShake>();
  shake.positionInfluence = Vec3(0.07f);
  shake.rotationInfluence = Vec3(0);

  Object::Create("Sun").SetRotation(Euler(52, 18, 0)).Add<Light>();
  fx::AddEmitter(eye,
                 {.sprite = fx::Particle("bubble"),
                  .rate = 3,
                  .loops = true,
                  .isPrewarmed = true,
                  .area = {5, 6, 0},
                  .cone = 12,
                  .speed = {0.4f, 0.9f},
                  .life = {4, 6},
                  .size = {0.08f, 0.24f},
                  .colors = {WithAlpha(kWhite, 0.6f)},
                  .fadeIn = 0.2f},
                 {0, -2, 1.6f * kCameraDistance});
}

void BuildFighterNode(Object& root) {
  auto& node = root.Add<FighterNode>();
  node.fighterHolder = root.AddChild("fighterHolder").SetLocalScale(1.08f);
  node.bodyFighter = root.AddChild("bodyFighter");
  auto& shadow = node.bodyFighter->Add<BlobShadow>();
  shadow.size = {1.9f, 1.1f};
  shadow.groundHeight = -kHover;

  Canvas& plate = AddWorldCanvas(root, "plate", {220, 60}, kUnit);
  plate.facesCamera = true;
  plate.object.SetLocalPosition({0, 0.8f, 0});
  node.imgProgressBar = kit::Bar(plate.object, "imgProgressBarBack", "imgProgressBar", At({22, -9}, {150, 21}));
  Object& bar = *node.imgProgressBar->object.Parent();
  node.imgProgressBarBack = bar.Require<Image>();
  node.lblHealth = kit::Heading(bar, "lblHealth", Across(1, 10, 26, 4), "", 21);
  node.imgLevelShow = AddImage(plate.object, "imgLevelShow", At({-74, 0}, Vec2(72)));
  node.imgLevelShow->object.SetLocalScale(0.68f);
  node.lblLevel = kit::Heading(node.imgLevelShow->object, "lblLevel", Fill(10), "", 38);
}

void BuildBattle(Object& root) {
  auto& battle = root.Add<FightDragonAuto>();
  const Vec3 behindTheField = Euler(kCameraPitch, 0, 0) * kForward * kCameraDistance;
  battle.imgBackground = root.AddChild("imgBackground", behindTheField).Add<StagePicture>();
  battle.nodeFighterPreFab = {"FighterNode", BuildFighterNode};
  battle.fightWinPrefab = FightWinTemplate();
  battle.fightLoosePrefab = FightLooseTemplate();
}

void BuildHud(Object& root) {
  const int battleId = AppDelegate::sharedManager().selectedBattle;
  Text& title = kit::Ribbon(root, At(Anchor::Top, {0, -52}, {380, 68}),
                            DBBattleInfo::GetBattleFromBattleId(battleId).battle_name, theme::kCoral);
  kit::Badge(*title.object.Parent(), "number", At(Anchor::Bottom, {0, -10}, {150, 38}),
             fmt::format("Battle {}", battleId), theme::kDeep);

  auto& hud = root.Add<FightDragonHud>();
  hud.btnCross = kit::CloseButton(root, "btnCross", At(Anchor::TopRight, {-46, -54}, {66, 70}));
  hud.lblComentry = kit::Heading(root, "lblComentry", At(Anchor::Bottom, {0, -40}, {600, 48}), "", 30);
}

}  // namespace

void BuildFightLevel() {
  AddCamera();

  auto& manager = Object::Create("FightManager").Add<FightManager>();
  manager.canvas = AddCanvas(nullptr, "Canvas", CanvasOrder::Main).object;
  manager.music = manager.object.Add<AudioSource>();
  manager.music->clip = Resources::LoadSound("Sounds/Battle/bg");
  manager.music->loops = true;
  manager.fightDragonAutoPrefabs = {"FightDragonAuto", BuildBattle};
  manager.fightDragonHudPrefabs = kit::ScreenTemplate("FightDragonHud", BuildHud, kit::kArrangedForWide);
  manager.panelLoadingPrefab = LoadingPanelTemplate();
  manager.resourceClaimAnimPrefab = ResourceClaimAnimationTemplate();
  for (const Vec2& place : IsWide() ? kWideFormation : kFormation) {
    manager.ownedFightersPositionList.push_back(OnField(place));
    manager.opponentFightersPositionList.push_back(OnField({-place.x, place.y}));
  }
}

}  // namespace campaign
