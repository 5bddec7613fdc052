#pragma once

#include "engine/scene/object.h"

namespace Reefbite2 {

/// A diver or a bird that goes to and fro, and bolts for two seconds when a shark comes near.
class botBehave : public Component {
 public:
  enum class botType { male = 0, female = 1, scuba = 2, bird = 3 };

  botType type = botType::male;
  float speed = 5;
  /// The pace when calm.
  float currentSpeed = 5;
  float panicSpeed = 25;
  Vec3 direction = kForward;
  bool panic = false;
  /// May be absent.
  Ref<Object> panicUi;

 private:
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  Routine Pace();
  Routine Bolt();
  void TurnBack();
  void Cry() const;
};

}  // namespace Reefbite2
