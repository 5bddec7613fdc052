/*
 * Small builders shared by the templates of the level. They turn short names into resource paths
 * and set up the canvases and shadows that several templates need, so that folders, scales and
 * heights are fixed in one place.
 */
#include "habitat/level/pieces.h"

#include "engine/render/decals.h"
#include "engine/render/mesh_renderer.h"
#include "habitat/keeper/camera_controller.h"
#include "habitat/keeper/player_controller.h"

namespace _Emberwood::Scripts {

Object& AddPiece(Object& parent, std::string_view name, Vec3 localPosition) {
  return AddModel(parent, fmt::format("Models/Habitat/{}", name)).SetLocalPosition(localPosition);
}

Sprite HabitatPicture(std::string_view name) { return Resources::LoadSprite(fmt::format("Images/Habitat/{}", name)); }

std::string NameOf(FoodType food) {
  // The food's value is the index, so the order must follow FoodType. A value past the last name
  // makes at() throw.
  constexpr std::array kNames{"DragonFruit", "SmallFish_1", "Chicken", "RawStake"};
  return kNames.at(static_cast<size_t>(food));
}

Object& AddPinnedRect(Object& parent, std::string name, Vec3 point, Vec2 size) {
  Canvas& canvas = AddCanvas(&parent, "canvas", HabitatCanvasOrder::Pinned);
  canvas.SetMode(RenderMode::Camera);
  canvas.camera = Camera::Main();
  canvas.planeDistance = 2;

  Object& rect = AddRect(canvas.object, std::move(name), At({}, size));
  // The point is a world position taken once, not an offset from the parent.
  rect.Add<ScreenPin>().point = point;
  return rect;
}

Object& AddFloatingCanvas(Object& parent, std::string name, Vec3 localPosition, Vec2 size) {
  // A size of 100 by 240 comes out 2.5 by 6 in the world. To enlarge the canvas, multiply its
  // local scale as AddBubble does, since setting it afresh would lose the 1/40.
  Canvas& canvas = AddWorldCanvas(parent, std::move(name), size, 1 / 40.0f);
  canvas.facesCamera = true;
  return canvas.object.SetLocalPosition(localPosition);
}

void AddShadow(Object& object, Vec2 size, float opacity) {
  auto& shadow = object.Add<BlobShadow>();
  shadow.size = size;
  shadow.opacity = opacity;
  // Measured in the world, slightly above the ground, so that the ground does not cover the
  // shadow.
  shadow.groundHeight = kGroundHeight + 0.16f;
}

}  // namespace _Emberwood::Scripts
