/*
 * Sets up a stage 2000 units up, where a camera films a swaying creature into a texture of 384 x
 * 384 pixels. Layer 30 ties the two together: ShowCharacter puts models on it, and the camera
 * draws no other layer.
 */
#include "shell/creatures/render_texture_container.h"

#include "engine/motion/tween.h"
#include "engine/render/texture.h"
#include "shell/creatures/anim_pre_fabs_list.h"

namespace {

constexpr int kStudioLayer = 30;
constexpr int kPictureSide = 384;

}  // namespace

// Adds to the holder without clearing it, so a second call puts two models in one picture. The
// shared AnimPreFabsList must exist by then.
void RenderTextureContainer::ShowCharacter(int productId) {
  AnimPreFabsList::Instance->GetAnimObject(productId, 1, false, charHolderTr.Get()).SetLayerInChildren(kStudioLayer);
}

Template RenderTextureContainerTemplate() {
  return {"RenderTextureContainer", [](Object& root) {
            auto& studio = root.SetPosition({0, 2000, 0}).Add<RenderTextureContainer>();
            studio.charHolderTr = root.AddChild("charHolderTr").SetLocalRotation(Euler(0, 120, 0));
            // Sways between 120 and 150 degrees, two seconds each way.
            tween::RotateBy(studio.charHolderTr, {0, 30, 0}, 2).SetEase(Ease::InOutSine).SetLoops(kForever, Loop::Yoyo);

            Camera& camera = root.AddChild("camera", {0, 2.5f, -11}).Add<Camera>();
            studio.camera = camera;
            camera.object.LookAt(root.Position());
            camera.fieldOfView = 31;
            camera.farPlane = 30;
            camera.clear = Camera::Clear::SolidColor;
            camera.background = Color(0);
            camera.layerMask = 1u << kStudioLayer;
            camera.drawsFog = false;
            camera.target = std::make_shared<Texture>("creature view", kPictureSide, kPictureSide);
          }};
}
