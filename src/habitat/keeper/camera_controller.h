#pragma once

#include "engine/render/camera.h"

namespace _Emberwood::Scripts {

/// Trails the keeper, closing a share of the gap in each frame.
class CameraController : public Component {
 public:
  Ref<Object> _target;
  Vec3 _offset{0};
  float _smoothedSpeed = 0.125f;

 private:
  void LateUpdate() override;
};

/// Turns its object's forward towards the camera.
class BillBoard : public Component {
 private:
  void Start() override { _camera = Camera::Main(); }
  void Update() override { object.LookAt(_camera->object.Position() + Vec3(1)); }

  Ref<Camera> _camera;
};

/// Keeps a rectangle of a screen canvas over a point of the world, so that it can be tapped there.
class ScreenPin : public Component {
 public:
  Vec3 point{0};

 private:
  void OnEnable() override { LateUpdate(); }
  void LateUpdate() override;
};

}  // namespace _Emberwood::Scripts
