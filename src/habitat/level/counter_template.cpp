/*
 * Builds a food counter: stall, shadow, wall, delivery pad with its ring, and twelve floating
 * items. AddCounter ties the parts together by filling in the fields of FoodDeliveryPoint and
 * CounterFoods. The object names matter, because the tutorial finds the counter, its stall and its
 * pad by them.
 */
#include "habitat/food/food_delivery_point.h"
#include "habitat/level/pieces.h"
#include "habitat/level/templates.h"
#include "shell/kit/kit.h"

namespace _Emberwood::Scripts {

namespace {

Template FoodTemplate(FoodType food) {
  return {NameOf(food), [food](Object& item) {
            // The model has to be the first child, since Food::Displace moves Child(0).
            AddPiece(item, NameOf(food));
            item.Add<Food>();
          }};
}

CounterFoods& AddFloatingFood(Object& counter, FoodType food) {
  constexpr int kColumns = 4, kRows = 3;
  constexpr float kWaterHeight = 1.02f;
  auto& foods = counter.Add<CounterFoods>();
  foods._regenerateTr = counter.AddChild("regenerateTr", {0, 1.6f, 2});
  foods._straightMoveTr = counter.AddChild("straightMoveTr", {0, kWaterHeight, 0.8f});
  for (int i = 0; i < kColumns * kRows; ++i) {
    // Centres the 4 by 3 grid on the counter: item 0 gets cell (-1.5, -1) and x = -1.875, item 11
    // gets (1.5, 1) and x = 1.875.
    const Vec2 cell = Vec2(i % kColumns, i / kColumns) - Vec2(kColumns - 1, kRows - 1) / 2.0f;
    Object& item = counter.AddChild("counterFood", {cell.x * 1.25f, kWaterHeight, cell.y * 1.02f});
    // Bobbing sits on the model because it overwrites the local position; on the item it would
    // pull the whole grid to the counter's origin. The 0.85 is also kept apart from the item's own
    // scale, which Regrow brings back to 1.
    AddPiece(item, NameOf(food)).SetLocalScale(0.85f).Add<Bobbing>();
    foods.counterFoodTrList.emplace_back(item);
  }
  return foods;
}

Image& AddProgressRing(Object& point, FoodType food) {
  Object& ring = AddFloatingCanvas(point, "ring", {2.9f, 2.6f, 0}, {96, 96});
  AddImage(ring, "disc", Fill(), Resources::LoadSprite("Images/Kit/disc"), WithAlpha(theme::kInk, 0.85f));
  kit::Picture(ring, "food", Fill(20), HabitatPicture(NameOf(food)));
  // Must be a direct child of the ring, as FoodDeliveryPoint shows and hides the fill's parent.
  Image& fill = AddImage(ring, "imgFill", Fill(3), HabitatPicture("ring"), theme::kGo);
  fill.fill = Image::Fill::Clockwise;
  ring.SetActive(false);
  return fill;
}

}  // namespace

// Kept apart from AddCounter so that the tutorial can put up a second stall without a pad or food.
Object& AddStall(Object& parent, FoodType food) {
  Object& stall = AddPiece(parent, NameOf(food) + "Counter");
  stall.name = "stall";
  return stall;
}

Object& AddCounter(Object& parent, FoodType food, Vec3 position) {
  Object& counter = parent.AddChild(NameOf(food) + "Counter").SetPosition(position);
  AddStall(counter, food);
  AddShadow(counter, {9, 7});
  // Around the trough's lip, the stall and its barrel.
  AddBoxCollider(counter.AddChild("wall"), {7, 10, 5.2f}, {0, 2, 0.4f});

  Object& spot = counter.AddChild("FoodDeliveryPoint", {0, 0, -4.3f});
  AddPiece(spot, "Pad");
  AddSphereCollider(spot, 1.9f, kUp).AsTrigger();
  auto& point = spot.Add<FoodDeliveryPoint>();
  point._FoodType = food;
  point._foodPrefab = FoodTemplate(food);
  point._deliverPointTr = counter.AddChild("deliverPointTr", {0, 1.6f, -0.6f});
  point._imgFill = AddProgressRing(spot, food);
  point.counterFoods = AddFloatingFood(counter, food);
  return counter;
}

}  // namespace _Emberwood::Scripts
