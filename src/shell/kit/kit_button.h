#pragma once

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

/// A thick button whose face sinks onto its lip while pressed, and turns grey while it is not interactable.
class KitButton : public Button {
 public:
  /// The least time that a press shows, however quick the tap.
  static constexpr double kLeastSunkSeconds = 0.12;

  Color color = kWhite;
  /// How far the face sinks.
  float travel = 0;
  Ref<Image> lip;
  /// Put further decorations under this one's object, so that they sink with it.
  Ref<Image> face;
  // None when the button has no such part.
  Ref<Text> label;
  Ref<Image> icon;

 private:
  void LateUpdate() override;

  bool isSunk = false;
  double sunkUntil = 0;
};
