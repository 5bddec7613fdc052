#pragma once

#include <string_view>

#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "habitat/food/food.h"

namespace _Emberwood::Scripts {

/// Coins and the keeper's reach meet each other and nothing else.
namespace Layer {
enum : int { Default = 0, Coin = 10, Reach = 11 };
}

namespace HabitatCanvasOrder {
enum : int { Joystick = 0, Pinned = 5, Hud = 20 };
}

/// A model of Models/Habitat.
Object& AddPiece(Object& parent, std::string_view name, Vec3 localPosition = {});
/// A picture of Images/Habitat.
Sprite HabitatPicture(std::string_view name);
/// Names its model and its picture.
std::string NameOf(FoodType food);

/// A rectangle of the screen that stays over a point of the world, in a canvas of its own under `parent`.
Object& AddPinnedRect(Object& parent, std::string name, Vec3 point, Vec2 size);
/// A world canvas that faces the camera, 40 canvas units to a world unit.
Object& AddFloatingCanvas(Object& parent, std::string name, Vec3 localPosition, Vec2 size);
void AddShadow(Object& object, Vec2 size, float opacity = 0.25f);

}  // namespace _Emberwood::Scripts
