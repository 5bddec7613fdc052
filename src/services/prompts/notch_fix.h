#pragma once

#include "engine/ui/rect.h"

namespace Marlo {

/// Keeps its object's rectangle, which should fill the screen, clear of notches, rounded corners and the banner.
class NotchFix : public Component {
 public:
  /// x, y, width and height in screen pixels.
  using Area = Vec4;

  /// In canvas units; 0 while no banner is shown.
  static float& BannerHeight();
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
