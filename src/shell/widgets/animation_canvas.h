#pragma once

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

/// Lets the canvas of its object stand in for another for a while.
class AnimationCanvas : public Component {
 public:
  Ref<Canvas> mainCanvas;

  void Init(Canvas& replaced) {
    mainCanvas = replaced;
    object.Require<Canvas>().camera = Camera::Main();
    replaced.SetEnabled(false);
  }
  void Disable() { mainCanvas->SetEnabled(true); }
};
