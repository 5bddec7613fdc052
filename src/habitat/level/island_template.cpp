/*
 * Builds the three islands out of models and the plans in IslandPlans. Places come from named
 * marker children of the models, not from coordinates, so a bridge or island is first moved until
 * its markers meet and only then furnished. Furnish raises the walls and sets out the counters,
 * the lots with their pens, and the thicket. Lots, portions and islands get their unlockers from
 * AddUnlocker, which ties a trigger, a sign and a save id to the area it is to open.
 */
#include "core/store_panel.h"
#include "engine/render/mesh_renderer.h"
#include "habitat/level/pieces.h"
#include "habitat/level/templates.h"
#include "habitat/unlocking/unlockers.h"
#include "shell/effects/effects.h"
#include "shell/kit/kit.h"

namespace _Emberwood::Scripts {

namespace {

constexpr float kWallHeight = 12;
/// A wide screen shows the island whole, so its signs stand farther from the eye than on an upright one.
constexpr float kWideSignGrowth = 1.6f;

// Gives a place in the world, so the model must already stand where it belongs when a mark is
// read.
Vec3 Mark(const Object& model, std::string_view name) { return Ref(model.Find(name))->Position(); }

/// Walls along the model's fences, each a list of corners.
void RaiseFences(Object& model) {
  constexpr float kThickness = 0.6f;
  // Corners are joined in child order and the last is not joined to the first, so a closed fence
  // must repeat its first corner. A fence with fewer than two corners raises no wall.
  for (Object* fence : model.Children()) {
    if (fence->name != "Fence") continue;

    for (int i = 1; i < fence->ChildCount(); ++i) {
      Object& corner = fence->Child(i - 1);
      const Vec3 next = fence->Child(i).Position();
      const float length = glm::distance(corner.Position(), next);
      // Turning the corner towards the next one lets the box run along its own forward axis. For
      // corners 10 apart the box is 10.6 long with its middle at 5, so it reaches 0.3 past both
      // corners and neighbouring walls overlap without a gap.
      corner.LookAt(next);
      AddBoxCollider(corner, {kThickness, kWallHeight, length + kThickness}, {0, 0, length / 2});
    }
  }
}

// Fills in the unlocker's references to its sign, price text and advert button, so it needs an
// unlocker that is already on its object.
void AddSign(AbstractUnlockLand& unlocker, Sprite prize) {
  Object& sign = unlocker.object.AddChild("landCanvas");
  unlocker._landCanvas = sign;
  Object& board = sign.AddChild("board").SetLocalScale(kit::IsWide() ? kWideSignGrowth : 1);
  AddPiece(board, "Sign");

  // At 40 canvas units to a world unit the face is 4.3 by 1.9, before the board's growth on a wide
  // screen.
  Object& face = AddWorldCanvas(board, "face", {172, 76}, 1 / 40.0f).object;
  face.SetLocalPosition({0, 2.56f, 3.55f}).SetLocalRotation(Euler(48, 0, 0));
  Object& badge = kit::Card(face, "badge", At({0, 80}, {104, 96}), Rgb(0xC8F0FF)).object;
  kit::Picture(badge, "prize", At({0, 3}, {96, 96}), std::move(prize));
  kit::Picture(face, "coin", At({-54, 0}, {52, 52}), kit::Icon("coin"));
  unlocker._txtBuyPrice = AddText(face, "txtBuyPrice", At({29, 0}, {112, 66}), "", 58);
  unlocker._txtBuyPrice->color = theme::kInk;

  // Hangs from the sign and not from the board, so the wide-screen growth of the board is not
  // applied to it.
  Object& pin = AddPinnedRect(sign, "pin", sign.Position() - kForward * 4.4f, {190, 76});
  auto& advert = kit::PushButton(pin, "btnUnlockProductLandRewAd", Fill(),
                                 {.label = "FREE", .icon = "advert", .color = theme::kAdvert});
  kit::PopIn(advert.object);
  advert.object.SetActive(false);
  unlocker.btnUnlockProductLandRewAd = advert;
}

/// The sign shows `prize` over the price.
template <class Unlocker>
Unlocker& AddUnlocker(Object& parent, Vec3 position, int id, Object& area, Sprite prize) {
  // The id names the object and, as text, is the key of the area's row in the save file. It must
  // match a row there: land 3 becomes "Unlock3" and looks for "3".
  Object& object = parent.AddChild(fmt::format("Unlock{}", id)).SetPosition(position);
  AddBoxCollider(object, {3.6f, 4, 3.6f}).AsTrigger();
  auto& unlocker = object.Add<Unlocker>();
  unlocker._landId = std::to_string(id);
  unlocker._land = area;
  AddSign(unlocker, std::move(prize));

  // Beside the unlocker, so that it plays on when that is gone.
  ParticleSystem& confetti = Instantiate(fx::Confetti(), position, kNoRotation, &parent).Require<ParticleSystem>();
  // Otherwise the burst would go off whenever its parent is switched on, not just at an unlocking.
  confetti.playsOnEnable = false;
  confetti.settings.seconds = 0.6f;
  unlocker._unlockEffect = confetti;
  return unlocker;
}

// The pen comes hidden from AddPen and is handed to the unlocker as its area; the sign shows the
// face of the creature that lives there.
void AddLot(Object& island, Vec3 position, const PenPlan& plan) {
  Object& lot = island.AddChild(fmt::format("Land{}", plan.landId)).SetPosition(position);
  const Sprite creature = StorePanel::GetFrontFaceImage(plan.productId);
  auto& unlocker = AddUnlocker<UnlockProductLand>(lot, position, plan.landId, AddPen(lot, plan), creature);
  // A child of the sign's canvas, so the plot is shown and hidden together with the sign.
  AddPiece(*unlocker._landCanvas, "Plot");
}

void AddPortion(Object& island, Vec3 position, int id) {
  Object& thicket = AddPiece(island, "Thicket").SetPosition(position);
  AddBoxCollider(thicket, {40, kWallHeight, 2});
  AddUnlocker<UnlockIslandPortion>(island, position - kForward * 5.4f, id, thicket, kit::Icon("land"));
}

// The island must be in its final place, because the marks are read as world positions.
void Furnish(Object& island, const IslandPlan& plan) {
  RaiseFences(island);
  SetMaterialInChildren(*island.Find("Surf"), {.shading = Shading::Unlit, .blend = Blend::Additive});
  for (size_t i = 0; i < plan.counters.size(); ++i) {
    AddCounter(island, plan.counters[i], Mark(island, fmt::format("Counter{}", i)));
  }
  // The mark goes by the position in the plan, not by the land's id: on the home island the
  // seventh pen, land 13, stands at "Pen6".
  for (size_t i = 0; i < plan.pens.size(); ++i) AddLot(island, Mark(island, fmt::format("Pen{}", i)), plan.pens[i]);
  AddPortion(island, Mark(island, "Thicket"), plan.portionId);
}

/// `side` is 1 for the east and -1 for the west.
void AddNeighbour(Object& world, const Object& home, float side, const IslandPlan& plan) {
  // For the east side the chain is the home's "BridgeEast", the bridge's "West" and "East", then
  // the island's "BridgeWest".
  const std::string outward = side > 0 ? "East" : "West", homeward = side > 0 ? "West" : "East";
  const Vec3 bridgehead = Mark(home, "Bridge" + outward);
  Object& bridge = AddPiece(world, "Bridge");
  // Moving by the difference of two marks lays one on the other. With the bridgehead at x 30 and
  // the bridge's near end at x -8, the bridge moves by 38.
  bridge.Move(bridgehead - Mark(bridge, homeward));
  RaiseFences(bridge);

  Object& island = AddPiece(world, plan.model);
  island.Move(Mark(bridge, outward) - Mark(island, "Bridge" + homeward));
  // The island starts hidden. Its unlocker is therefore put under the world below, where it stays
  // active while the island is off.
  island.SetActive(false);
  Furnish(island, plan);

  // The quarter turn lays the 6 wide box across the bridge, which runs east to west.
  Object& barrier = AddPiece(world, "Barrier").SetPosition(bridgehead).SetRotation(Euler(0, 90, 0));
  AddBoxCollider(barrier, {6, kWallHeight, 1});
  // Steps back from the bridgehead towards the home island, whichever side the bridge is on, so
  // that the trigger lies before the barrier.
  const Vec3 square = bridgehead - kRight * side * 3.4f;
  auto& unlocker = AddUnlocker<UnlockIsland>(world, square, plan.islandId, island, kit::Icon("island"));
  unlocker.landType = ProductLandType::IsLand;
  unlocker._collider = barrier;
}

}  // namespace

// The home island comes first, since both neighbours are measured from its bridge marks.
Object& AddIslands() {
  Object& world = Object::Create("Islands").SetPosition(kUp * kGroundHeight);
  Object& home = AddPiece(world, IslandPlans::kHome.model);
  Furnish(home, IslandPlans::kHome);
  // The home island has an unlocker like the others, but its row costs 0 on a fresh install, so
  // there is no price to show and the sign is hidden.
  AddUnlocker<UnlockIsland>(world, Mark(home, "Plaza"), IslandPlans::kHome.islandId, home, kit::Icon("island"))
      ._landCanvas->SetActive(false);

  AddNeighbour(world, home, 1, IslandPlans::kEast);
  AddNeighbour(world, home, -1, IslandPlans::kWest);
  return home;
}

}  // namespace _Emberwood::Scripts
