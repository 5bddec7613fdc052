#pragma once

#include "engine/render/camera.h"

/// On the camera that films the creature on show: a tap on the creature makes it bite.
class ProductView : public Component {
  void Start() override { uiCamera = object.Get<Camera>(); }
  void Update() override;

  Ref<Camera> uiCamera;
};
