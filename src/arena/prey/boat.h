#pragma once

#include "engine/ui/graphic.h"

/// A boat that sharks ram until it sinks.
class Boat : public Component {
 public:
  enum class BoatType { PoliceBoat, smallBoat };

  BoatType boatType = BoatType::smallBoat;
  int smallBoatMaxHealth = 3;
  int PoliceBoatMaxHealth = 4;
  int boatHealth = 0;
  float speed = 0;
  Ref<Image> boatLifeBar;
  Ref<Object> splashFX;
  Template wreckedSmallBoat;
  Template wreckedPoliceBoat;
  Template dropSplashFX;
  /// Who goes overboard from a small boat, and where.
  Template swimmer1;
  Template swimmer2;
  Ref<Object> swimmer1Position;
  Ref<Object> swimmer2Position;

  /// Costs one health, and rolls the boat by so many degrees.
  void TakeBump(float degrees);
  /// Leaves a small boat at one health whatever it had; costs a police boat two.
  void TakeDash();
  /// The swing that follows a ram by the player.
  void Rock();
  Routine SplashFXRoutine();

 private:
  void Start() override { boatHealth = MaxHealth(); }
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  bool IsSmall() const { return boatType == BoatType::smallBoat; }
  int MaxHealth() const { return IsSmall() ? smallBoatMaxHealth : PoliceBoatMaxHealth; }
  void Sink();

  bool flipped = false;
};
