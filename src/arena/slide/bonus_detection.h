#pragma once

#include "engine/ui/graphic.h"

class FatLadyFly;

/// On the lady: stages her landing. The top box also opens a chest, under an orbiting camera.
class BonusDetection : public Component {
 public:
  Ref<FatLadyFly> ft;
  Ref<Object> character;
  /// Shows the bonus in its text.
  Ref<Object> signBoard;
  Ref<Object> timer;
  Ref<Object> confetti;
  /// The lid.
  Ref<Object> chest;
  Ref<Object> chestSpark;
  Ref<Object> rotator;
  Ref<Object> cams;
  Color startColor{0};
  Color endColor{0};

 private:
  void OnTriggerEnter(Collider& other) override;
  void Update() override;
  void MoveCamera();
  void OpenChest();
  Routine Blink(Ref<Object> box);
  Routine StandUp();

  /// She stands on the top box.
  bool collsion = false;
};
