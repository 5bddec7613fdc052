#pragma once

#include "engine/render/animator.h"
#include "engine/render/decals.h"
#include "engine/scene/object.h"

namespace Reefbite2 {
class PlayerController;
}

namespace Gulpfin {

/// A bather of a Reefbite level, who swims, panics, flees to the beach and is eaten.
class NPC : public Component {
 public:
  enum class VictimType {
    Surfer,
    Surfer_FatLady,
    Swimmer_Male,
    Swimmer_Female,
    Swimmer_Fleeing,
    Idle,
    FatLady,
    Police,
    Fish
  };

  VictimType type = VictimType::Surfer;
  float normalSpeed = 0;
  float currentSpeed = 0;
  float panicSpeed = 0;
  /// Turns a second of an idle victim.
  float rotateSpeed = 0.25f;
  int randomDirection = 1;
  /// It has turned at a wall, and will not again before it has panicked.
  bool flipped = false;
  bool isPanicked = false;
  bool isDead = false;
  bool flee = false;
  /// May be absent. It has its picture for the first panic only.
  Ref<SpriteRenderer> PanicUI;
  Ref<Animator> anim;
  /// What a victim tagged "NPCBall" loses to the first bite.
  Ref<Object> ball;
  Ref<Reefbite2::PlayerController> player;

 private:
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void TurnBack() { object.Rotate({0, -180, 0}); }
  void BeBitten();
  void ReachBeach();
  Routine Laze();
  Routine Panic();
  void ShowPanic();
  void EndPanic();
};

}  // namespace Gulpfin
