#pragma once

#include "engine/ui/graphic.h"

/// Shows the smoothed frame time along the top of the screen.
class FPSDisplay : public Component {
 public:
  float deltaTime = 0;

 private:
  void OnCreate() override;
  void Update() override;

  Ref<Text> label;
};
