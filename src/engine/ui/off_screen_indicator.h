#pragma once

#include "engine/ui/graphic.h"

class Camera;

/// While it runs and its object is out of sight, an arrow at the screen's edge points to it.
class IndicatorTarget : public Component {
 public:
  /// The object whose OffScreenIndicator shows the arrow; without one, any does.
  Ref<Object> CustomIndicatorPanel;
  ::Color Color = kWhite;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Shows the targets' arrows along the edges of its rectangle.
class OffScreenIndicator : public Component {
 public:
  /// Points up, and is tinted with the target's colour.
  Sprite arrowSprite;
  float arrowSize = 48;
  /// The main camera when unset.
  Ref<Camera> camera;

 private:
  void LateUpdate() override;
  void OnDisable() override { HideFrom(0); }
  void Point(Image& arrow, Vec2 direction) const;
  void HideFrom(size_t first);

  std::vector<Ref<Image>> arrows;
};

OffScreenIndicator& AddOffScreenIndicator(Object& parent, std::string name, const Place& place, Sprite arrow);
