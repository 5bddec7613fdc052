#include "autobattle/fight/fight_level.h"

#include <numeric>

#include "autobattle/fight/fight_dragon_auto.h"
#include "autobattle/fight/fight_manager.h"
#include "autobattle/result/fight_win_loose.h"
#include "data/app_delegate.h"
#include "data/creatures/product_data.h"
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

constexpr float kWideZoom = 1.6f;
/// How far above the middle of its model a plate's middle is seen, beyond half the model's height.
constexpr float kPlateRise = 30;
constexpr float kPlateHeight = 60;
/// Kept clear between the two sides and between ranks, where a damage number shows beside the fighter that it hurts.
constexpr float kMiddleGap = 150;

/// The field's layout for the larger side's count: where each place stands, as seen in canvas units from the
/// middle for the player's side (the opponents mirror it), and the box that each model is fitted into.
struct Formation {
  std::vector<Vec2> places;
  Vec2 modelSize{0};
  /// How the opponents' places mirror the player's.
  Vec2 mirror{-1, 1};
};

/// Two alone on an upright screen face each other across the field's diagonal, the player's below, so that each has
/// the better part of the screen's width and the stage is filled; a taller screen sets them further apart.
Formation FaceToFace(float halfHeight) {
  constexpr Vec2 kSize{460, 280};
  constexpr float kSideMargin = 20;
  const float halfRise = 210 * std::max(1.0f, halfHeight / (Canvas::kReference.y / 2));
  const float x = -(Canvas::kReference.x / 2 - kSideMargin - kSize.x / 2);
  return {.places = {{x, -halfRise}}, .modelSize = kSize, .mirror = {-1, -1}};
}

/// In a column of rows, seen from the top (the title) to the bottom (the commentary), and in one or two ranks.
/// Every fighter has a row to itself within its rank, the first places take the middle rows, where the blows fall
/// most, and each row is as tall as the count allows, so that a few fighters are seen large and six still read.
Formation Lay(int count, bool isWide, float halfHeight) {
  if (count == 1 && !isWide) return FaceToFace(halfHeight);
  // Below the title and above the commentary, which are of the interface's size, and so smaller on the zoomed field.
  const float top = halfHeight - (isWide ? 118 : 129), bottom = -halfHeight + (isWide ? 45 : 69);
  const int ranks = isWide && count > 3 ? 2 : 1;
  const int rows = (count + ranks - 1) / ranks;
  const float pitch = (top - bottom) / static_cast<float>(rows);
  // Narrow enough to keep a margin at the sides for the swing of a tail; a wide field in one rank has room to spare.
  const float width = isWide ? (ranks == 1 ? 340 : 190) : (count >= 5 ? 190 : 220);
  const float height = std::min(pitch - kPlateHeight - 12, 220.0f);

  // Rows nearest the middle first.
  std::vector<int> order(rows);
  std::iota(order.begin(), order.end(), 0);
  const float middle = (rows - 1) / 2.0f;
  std::ranges::stable_sort(order, {}, [&](int row) { return std::abs(row - middle + 0.01f); });

  Formation formation{.modelSize = {width, height}};
  for (int place = 0; place < count; ++place) {
    const int rank = place / rows;
    const int row = order[place % rows];
    // The model's middle, with its plate above it, in the middle of the row.
    const float rowTop = top - pitch * static_cast<float>(row);
    const float y = rowTop - pitch / 2 - (kPlateHeight / 2 + kPlateRise) / 2;
    // The ranks are as far apart as the sides, so that a number beside a fighter of the back rank is clear too.
    const float x = -(kMiddleGap / 2 + width / 2) - static_cast<float>(rank) * (width + kMiddleGap);
    formation.places.emplace_back(x, y);
  }
  return formation;
}

bool IsWide() { return !AppDelegate::sharedManager().isPortraitEnable; }

Vec3 OnField(Vec2 seen) { return Vec3(seen.x, 0, seen.y / std::sin(glm::radians(kCameraPitch))) * kUnit; }

int LargerSide() {
  const AppDelegate& app = AppDelegate::sharedManager();
  const size_t owned = ProductData::GetFighterList(app.selectedBattleType).size();
  const size_t opponents = ProductData::GetOpponentFighterList(app.selectedBattle).size();
  return std::clamp(static_cast<int>(std::max(owned, opponents)), 1, 6);
}

/// Half of what the camera sees.
/// Measured in units of the upright reference, whichever way the screen is turned.
Vec2 HalfView() {
  const Vec2 fits = Screen::Size() / Canvas::kReference;
  return Screen::Size() / std::min(fits.x, fits.y) * kUnit / (IsWide() ? 2 * kWideZoom : 2);
}

class FieldCamera : public Camera {
  void LateUpdate() override { orthographicSize = HalfView().y; }
};

Vec2 StageSize() { return Vec2(2.05f * std::max(HalfView().x, HalfView().y)); }

/// A square picture that covers the view, with a little to spare for the camera's shaking.
class StagePicture : public SpriteRenderer {
  void LateUpdate() override { size = StageSize(); }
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

void BuildFighterNode(Object& root, Vec2 modelSize) {
  auto& node = root.Add<FighterNode>();
  node.fighterHolder = root.AddChild("fighterHolder").SetLocalScale(1.08f);
  node.fitSize = modelSize * kUnit;
  node.bodyFighter = root.AddChild("bodyFighter");
  auto& shadow = node.bodyFighter->Add<BlobShadow>();
  shadow.size = {1.9f, 1.1f};
  shadow.groundHeight = -kHover;

  Canvas& plate = AddWorldCanvas(root, "plate", {220, 60}, kUnit);
  plate.facesCamera = true;
  // Seen just above the model's box.
  const float rise = (modelSize.y / 2 + kPlateRise) / std::cos(glm::radians(kCameraPitch));
  plate.object.SetLocalPosition({0, rise * kUnit, 0});
  node.imgProgressBar = kit::Bar(plate.object, "imgProgressBarBack", "imgProgressBar", At({22, -9}, {150, 21}));
  Object& bar = *node.imgProgressBar->object.Parent();
  node.imgProgressBarBack = bar.Require<Image>();
  // The health is written over the bar's edges, as large as a wide screen or a tall phone, which give the fighters
  // fewest pixels, can read.
  node.lblHealth = kit::Heading(bar, "lblHealth", Across(1, 10, 26, -4), "", 25);
  node.imgLevelShow = AddImage(plate.object, "imgLevelShow", At({-74, 0}, Vec2(72)));
  node.imgLevelShow->object.SetLocalScale(0.68f);
  node.lblLevel = kit::Heading(node.imgLevelShow->object, "lblLevel", Fill(10), "", 38);
}

void BuildBattle(Object& root, Vec2 modelSize) {
  auto& battle = root.Add<FightDragonAuto>();
  const Vec3 behindTheField = Euler(kCameraPitch, 0, 0) * kForward * kCameraDistance;
  battle.imgBackground = root.AddChild("imgBackground", behindTheField).Add<StagePicture>();
  battle.imgBackground->size = StageSize();
  battle.nodeFighterPreFab = {"FighterNode", [modelSize](Object& node) { BuildFighterNode(node, modelSize); }};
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
  const Formation formation = Lay(LargerSide(), IsWide(), HalfView().y / kUnit);
  manager.fightDragonAutoPrefabs = {"FightDragonAuto",
                                    [size = formation.modelSize](Object& root) { BuildBattle(root, size); }};
  manager.fightDragonHudPrefabs = kit::ScreenTemplate("FightDragonHud", BuildHud, kit::kArrangedForWide);
  manager.panelLoadingPrefab = LoadingPanelTemplate();
  manager.resourceClaimAnimPrefab = ResourceClaimAnimationTemplate();
  for (const Vec2& place : formation.places) {
    manager.ownedFightersPositionList.push_back(OnField(place));
    manager.opponentFightersPositionList.push_back(OnField(place * formation.mirror));
  }
}

}  // namespace campaign
