#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/touchable.h"

/// A value that the finger sets along the width of the rectangle. With `isInteractable` off it is a progress bar.
class Slider : public Touchable {
 public:
  float minValue = 0;
  float maxValue = 1;
  /// Optional: filled from the left up to the value.
  Ref<Image> fill;
  /// Optional: anchored at the value's place along its parent.
  Ref<Rect> handle;
  sigc::signal<void(float)> changed;

  float Value() const { return value; }
  /// Keeps it within the range, and raises `changed` when it differs.
  void SetValue(float newValue);

 private:
  void Start() override { Show(); }
  void OnPress(Vec2 finger) override { OnHold(finger); }
  void OnHold(Vec2 finger) override;
  void Show();

  float value = 0;
};
