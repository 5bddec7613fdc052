#pragma once

#include "engine/ui/button.h"
#include "habitat/keeper/player_controller.h"
#include "habitat/level/island_plans.h"

namespace _Emberwood::Scripts {

// keeper_template.cpp
/// The keeper, with his joystick and its hint.
PlayerController& AddKeeper(Vec3 position);

// counter_template.cpp
/// A stall with its trough of food and, before it, the child "FoodDeliveryPoint". The child "stall" is its model.
Object& AddCounter(Object& parent, FoodType food, Vec3 position);
/// The stall's model alone.
Object& AddStall(Object& parent, FoodType food);

// pen_template.cpp
/// A pen with its creature, hidden until it is unlocked.
Object& AddPen(Object& lot, const PenPlan& plan);
Template PlayPopUpTemplate();
/// Coins jump out of the point at `startHeight` over the burst.
Template CoinEffectTemplate(float startHeight);

// island_template.cpp
/// The island that the keeper starts on, its two bridges and the islands beyond them. Answers the first one's model.
Object& AddIslands();

// hud_template.cpp
struct Hud {
  Object& canvas;
  Button& btnHome;
};
Hud AddHud();
Template EggRewardPopUpTemplate();

}  // namespace _Emberwood::Scripts
