#include "engine/render/mesh_renderer.h"
#include "engine/scene/random.h"
#include "habitat/coins/coin_effect.h"
#include "habitat/creatures/product_land_obj.h"
#include "habitat/creatures/species.h"
#include "habitat/extras/play_pop_up.h"
#include "habitat/level/pieces.h"
#include "habitat/level/templates.h"
#include "shell/kit/kit.h"

namespace _Emberwood::Scripts {

namespace {

/// A land's origin lies this far under the lawn, which brings its coins to the height of the keeper's knees.
constexpr float kSunk = 0.6f;
/// A creature's own space, in which its path is measured, against the world's.
constexpr float kCreatureSpace = 0.38f;
/// The water of every pen, which the keeper keeps out of: he feeds from its rim, still inside the land.
constexpr float kPoolWidth = 9.1f;

struct Breed {
  const char* pen;
  Color water;
  float size;
  /// Of the body's middle over the lawn.
  float height;
};
constexpr std::array kBreeds{Breed{"SharkPen", Rgb(0x38D8FF, 0.45f), 0.82f, 0.95f},
                             Breed{"SaurelPen", Rgb(0x40E0E8, 0.45f), 0.86f, 0.95f},
                             Breed{"DragonPen", Rgb(0xA890FF, 0.45f), 0.98f, 1.8f}};

/// How much larger than its design a creature's bubble is drawn, so that its count reads at arm's length: a tall
/// phone sees the island narrower than the upright reference, and a wide screen sees it from farther.
float BubbleGrowth() { return kit::IsWide() ? 2.4f : 1.4f; }

/// `worldSpace` is a child of the creature in which a unit is a world unit.
void AddBubble(Object& worldSpace, FoodType food) {
  auto& bubble = worldSpace.Add<FoodBubblePopUp>();
  bubble.foodBubble = worldSpace.AddChild("foodBubble", {0, 2, 0});
  bubble.dragonFoodIconList = {{food, HabitatPicture(NameOf(food))}};
  bubble._coinEffect = CoinEffectTemplate(0.5f);

  Object& canvas = AddFloatingCanvas(*bubble.foodBubble, "canvas", {}, {100, 240});
  canvas.SetLocalScale(canvas.LocalScale() * BubbleGrowth());
  Object& card = kit::Picture(canvas, "card", At({0, 66}, {100, 121}), HabitatPicture("bubble")).object;
  bubble._imgFoodIcon = kit::Picture(card, "imgFoodIcon", At({0, 24}, {64, 64}), nullptr);
  bubble._txtDemandedFoodCount = AddText(card, "txtDemandedFoodCount", At({0, -19}, {84, 34}), "", 31);
  bubble._txtDemandedFoodCount->color = theme::kInk;
  bubble.foodBubble->SetActive(false);
}

void AddCreature(Object& land, const PenPlan& plan, const Breed& breed) {
  const bool isDragon = plan.species == Species::Dragon;
  const Vec3 home{0, kSunk + breed.height, isDragon ? 0 : 0.5f};
  Object& creature = land.AddChild(std::to_string(plan.productId), home / ProductLandObj::kScale);
  creature.SetLocalScale(kCreatureSpace / ProductLandObj::kScale);

  const std::string path = fmt::format("Animal/{0}/{0}", plan.productId);
  Object& model = AddModel(creature, path, isDragon ? "idle" : "wlk").SetLocalScale(breed.size / kCreatureSpace);
  SetMaterialInChildren(model, {.texture = Resources::LoadTexture(path + "b")});
  auto& animator = model.Require<Animator>();
  animator.speed = 0.7f;
  animator.states = {{.parameter = "Attack", .clip = "atk", .speed = 1.6f},
                     {.parameter = "Walk", .clip = "wlk", .loops = true},
                     {.parameter = "Idle", .clip = "idle"}};
  AddShadow(model, {3.4f, 7.5f});
  if (plan.species != Species::Saurel) AddSphereCollider(creature, 1 / kCreatureSpace);

  const Vec3 mouth = model.Find("mouth")->Position();
  Object& servePoint = (isDragon ? model : creature).AddChild("ServePointTr").SetPosition(mouth);
  servePoint.SetLocalScale(ProductLandObj::kScale / servePoint.Parent()->WorldScale());
  AddBubble(creature.AddChild("FoodBubblePopUp").SetLocalScale(1 / kCreatureSpace), plan.food);

  switch (plan.species) {
    case Species::Shark:
      creature.Add<Shark>();
      break;
    case Species::Saurel:
      creature.Add<Saurel>();
      break;
    case Species::Dragon:
      creature.Add<Dragon>();
      break;
  }
}

Template CoinTemplate() {
  return {"CoinPrefab", [](Object& coin) {
            coin.layer = Layer::Coin;
            AddPiece(coin, "Coin").SetLocalScale(1.15f).SetLocalRotation(Euler(55, Random::Range(0.0f, 360.0f), 0));
            AddSphereCollider(coin, 0.6f).AsTrigger().SetEnabled(false);
            coin.Add<Rigidbody>();
            coin.Add<CoinPrefab>();
          }};
}

}  // namespace

Object& AddPen(Object& lot, const PenPlan& plan) {
  const Breed& breed = kBreeds.at(static_cast<size_t>(plan.species));
  Object& land = lot.AddChild("land", -kUp * kSunk).SetLocalScale(ProductLandObj::kScale);
  land.SetActive(false);
  auto& pen = land.Add<ProductLandObj>();
  pen._collider = AddBoxCollider(land, Vec3(1)).AsTrigger();
  AddBoxCollider(land.AddChild("pool"), Vec3(kPoolWidth, 12, kPoolWidth) / ProductLandObj::kScale);

  Object& model =
      AddPiece(land, breed.pen, kUp * kSunk / ProductLandObj::kScale).SetLocalScale(1 / ProductLandObj::kScale);
  SetMaterialInChildren(
      *model.Find("Water"),
      {.shading = Shading::Water, .blend = Blend::Alpha, .color = breed.water, .secondColor = breed.water});
  // The pool's floor, rim and water are one part, so that it never shows as a bare floor or a rim round nothing; its
  // ornaments come after.
  Object& pool = model.AddChild("basin");
  pool.SetSiblingIndex(0);
  for (const char* piece : {"Floor", "Rim", "Water"}) Ref(model.Find(piece))->SetParent(&pool);
  for (Object* part : model.Children()) {
    part->SetActive(false);
    pen._allParts.emplace_back(part);
  }
  AddCreature(land, plan, breed);
  return land;
}

Template PlayPopUpTemplate() {
  return {"PlayPopUp", [](Object& root) {
            Object& pin = AddPinnedRect(root, "pin", root.Position() + Vec3(0, 4.5f, 5), {250, 160});
            Object& card = kit::Card(pin, "card", Fill()).object;
            kit::PopIn(card);

            auto& popUp = root.Add<PlayPopUp>();
            popUp.imgCreature = kit::Picture(card, "imgCreature", At(Anchor::TopLeft, {44, -22}, {104, 104}), nullptr);
            popUp.txtName = kit::Body(card, "txtName", At(Anchor::Top, {42, -36}, {140, 40}), "", 30);
            popUp.txtName->wraps = false;
            popUp.btnPlay = kit::PushButton(card, "btnPlay", At(Anchor::Bottom, {0, 54}, {216, 76}),
                                            {.label = "PLAY", .icon = "play", .color = theme::kGo});
          }};
}

Template CoinEffectTemplate(float startHeight) {
  return {"CoinEffect", [startHeight](Object& root) {
            auto& burst = root.Add<CoinEffect>();
            burst._coinPrefab = CoinTemplate();
            burst._coinJumPoint = root.AddChild("coinJumPoint", kUp * startHeight);
          }};
}

}  // namespace _Emberwood::Scripts
