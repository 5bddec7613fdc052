/*
 * Films a live model with a camera of its own and shows the result as a UI picture. Show drops the
 * earlier model, moves the new one to a layer that this camera draws, and points the camera at a
 * fresh texture that the Image displays. The camera hangs on the model, so it follows the model
 * and is destroyed with it.
 */
#include "meta/shop/model_window.h"

#include "engine/motion/tween.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"

namespace {

constexpr int kWindowLayer = 29;

/// It sways about the model's left cheek, further off for an older and so larger one.
Camera& AddPortraitCamera(Object& model) {
  // The boom turns about a point on the model, so yawing it by 26 degrees swings the camera along
  // an arc: from 112 to 138 in 2.5 seconds, then back, without end.
  Object& boom = model.AddChild("boom", {0, 0.3f, 0.2f}).SetLocalRotation(Euler(12, 112, 0));
  tween::RotateBy(boom, {0, 26, 0}, 2.5f).SetEase(Ease::InOutSine).SetLoops(kForever, Loop::Yoyo);

  // A first child scaled 1.5 puts the camera 21.75 back. The far plane lies at 30, so at a scale
  // of about 2 the model begins to be cut off.
  const float distance = 14.5f * model.Child(0).LocalScale().x;
  auto& camera = boom.AddChild("camera", {0, 0, -distance}).Add<Camera>();
  camera.fieldOfView = 23;
  camera.farPlane = 30;
  camera.clear = Camera::Clear::SolidColor;
  camera.background = Color(0);
  camera.layerMask = 1u << kWindowLayer;
  camera.drawsFog = false;
  return camera;
}

}  // namespace

void ModelWindow::Show(Object& newModel) {
  // The old model goes first, so newModel must not be the one already on show.
  RemoveModel();
  model = newModel;
  newModel.SetLayerInChildren(kWindowLayer);

  auto& picture = object.Require<Image>();
  // 720 by 480 has the 3:2 shape asked of the window's place; another shape would stretch the
  // picture.
  picture.sprite = AddPortraitCamera(newModel).target = std::make_shared<Texture>("model window", 720, 480);
  picture.SetEnabled(true);
  tween::Scale(object.SetLocalScale(0.7f), 1, 0.3f).SetEase(Ease::OutBack);
}

void ModelWindow::RemoveModel() {
  if (model) model->Destroy();
}

ModelWindow& AddModelWindow(Object& parent, const Place& place) {
  Image& picture = AddImage(parent, "modelWindow", place);
  // Off until Show has a texture to put in it.
  picture.SetEnabled(false);
  return picture.object.Add<ModelWindow>();
}
