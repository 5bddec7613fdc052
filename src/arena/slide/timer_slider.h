#pragma once

#include "engine/ui/graphic.h"

class FatLadyFly;

/// The tap meter of the run-up, on its fill image: each release adds to it, and it drains every frame.
class TimerSlider : public Component {
 public:
  Ref<Image> img;
  /// Rides on the fill, between these two heights.
  Ref<Object> imgSlide;
  int minValue = 0;
  int maxValue = 380;
  Ref<FatLadyFly> fy;

 private:
  void Update() override;
};
