#pragma once

#include <vector>

#include "engine/render/lighting.h"

/// Shows a loop of textures on the Projector of its object.
class AnimateProjector : public Component {
 public:
  float fps = 30;
  std::vector<TextureRef> frames;
  int FrameIndex = 0;
  Ref<Projector> projector;

  void NextFrame();

 private:
  void OnCreate() override;
};
