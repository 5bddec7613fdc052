/*
 * Describes how to build a creature from its product id: an animated model, a solid body and a
 * mouth trigger, all under "visuals". The work sits in a function that captures only the id, so
 * nothing is built or loaded until the template is instantiated. Age skins are applied afterwards
 * by AnimPreFabsList.
 */
#include "shell/creatures/creature_template.h"

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "shell/creatures/anim_set.h"
#include "shell/creatures/skinned_mesh_flare_deformer.h"
#include "shell/creatures/texture_transition.h"

namespace {

void AddSkin(Object& visuals, int productId) {
  const std::string path = fmt::format("Animal/{0}/{0}", productId);
  Object& skin = AddModel(visuals, path, "wlk");
  skin.name = "skin";
  auto* renderer = skin.Get<SkinnedMeshRenderer>();
  auto* animator = skin.Get<Animator>();
  // Without either component the model stays bare, with no clips, flare or blend, so code that
  // looks for those parts has to allow for null.
  if (!renderer || !animator) return;

  const TextureRef young = Resources::LoadTexture(path + "a");
  renderer->material.texture = young;
  animator->states = {{.parameter = "isDead", .clip = "die"},
                      {.parameter = "isEating", .clip = "atk", .loops = true},
                      {.parameter = "Attack", .clip = "atk"}};
  skin.Add<AnimSet>().productID = std::to_string(productId);

  auto& flare = skin.Add<SkinnedMeshFlareDeformer>();
  flare.DeformAxis = SkinnedMeshFlareDeformer::Axis::Z;
  // A flat curve at 1 leaves the shape as it is. An empty one would be replaced in Start by a ramp
  // from 0 to 1.
  flare.Refinecurve.keys = {{0, 1}, {1, 1}};
  flare.changingMat = renderer->material;
  // The blend rests half-way, so the age skin stands in the middle as well as at the fat end.
  skin.Add<textureTransition>().textures = {Resources::LoadTexture(path + "thin"), young, young};
}

}  // namespace

Template CreatureTemplate(int productId) {
  return {std::to_string(productId), [productId](Object& root) {
            Object& visuals = root.AddChild("visuals");
            // Must come first, since the lookup below takes child 0 of "visuals" to be the model.
            AddSkin(visuals, productId);
            AddCapsuleCollider(visuals.AddChild("body"), 1.1f, 6);

            Object& mouth = visuals.AddChild("mouth", {0, 0, 2.8f});
            if (Object* lips = visuals.Child(0).Find("mouth")) {
              // The model's own mouth gives up its name, so that "mouth" means the trigger, which
              // moves to its position. A model without one leaves the trigger 2.8 units ahead.
              lips->name = "lips";
              mouth.SetPosition(lips->Position());
            }
            mouth.tag = "PlayerShark";
            AddSphereCollider(mouth, 1.9f).AsTrigger();
          }};
}

Object& AddSharkSkeleton(Object& parent) {
  Object& skeleton = AddModel(parent, "Animal/Skeleton");
  skeleton.name = "skeleton";
  for (MeshRenderer* bones : skeleton.GetAllInChildren<MeshRenderer>()) bones->material.emission = Rgb(0x405060);
  return skeleton;
}
