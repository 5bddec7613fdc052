#pragma once

#include "engine/motion/tween.h"

/// Keeps a loading mark turning.
class PanelLoading : public Component {
 public:
  Ref<Object> innerProgressionCircle;
  Tween progressSequence;
  Vec3 endRotation{0, 180, 0};

 private:
  void OnCreate() override;
};

/// Covers the screen while a level loads.
Template LoadingPanelTemplate();
