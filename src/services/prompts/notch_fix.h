#pragma once

#include "engine/ui/rect.h"

namespace Marlo {

/// Keeps its object's rectangle, which should fill the screen, clear of notches and rounded corners.
class NotchFix : public Component {
 public:
  /// x, y, width and height in screen pixels.
  using Area = Vec4;

  static Area GetSafeArea();
  /// Fits the rectangle anew when the safe area has changed.
  void Refresh();
  void ApplySafeArea(Area rect);

 private:
  void OnCreate() override { Refresh(); }
  void Update() override { Refresh(); }

  Area LastSafeArea{0};
};

}  // namespace Marlo
