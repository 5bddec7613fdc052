#pragma once

#include <optional>
#include <string_view>

#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/joystick.h"

/// What the player's sharks of both mini-games share: steering, the leap from the surface, the turn at a wall and the
/// jellyfish's shock. The object's second child holds the model, and is rolled over to keep it upright swimming left.
class SwimmingShark : public Component {
 public:
  /// May be absent.
  Ref<FloatingJoystick> fj;
  /// Units a second when steered and in a leap.
  float joySpeed = 0;
  /// A fifth of the cruising speed.
  float speed = 0.7f;
  /// Screen pixels: a shorter drag cruises, a longer one steers.
  float maxDragDistance = 150;
  /// The heights at which a leap turns into a fall, and a fall ends; it ends under water all the same.
  float jumpUpLimit = 42;
  float jumpDownLimit = 27;

  /// The flickers show these two in turn.
  Ref<Object> mainplayerObj;
  Ref<Object> skeleton;
  Ref<Object> electricFX;
  Ref<Animator> playerAnimator;
  Ref<MeshRenderer> playerRenderer;
  Material hitMaterial;

  bool started = false;
  bool controlActive = true;
  bool jumping = false;
  bool falling = false;
  /// From a take-off until the shark is back under water.
  bool played = false;
  bool isFlipping = false;
  bool isDead = false;
  /// The joystick's axes when it last steered.
  float zMovement = 0;
  float yMovement = 0;

  /// Turns to face right, unless it is doing so already.
  void Flip();

 protected:
  struct Manner {
    float rollSeconds;
    float flickerSeconds;
    /// The share of `joySpeed` at which it falls by itself.
    float fallRate;
    bool cruisesUntouched;
  };

  explicit SwimmingShark(Manner manner) : manner(manner) {}

  virtual bool IsMatchOver() const = 0;
  virtual void OnFirstTouch() = 0;
  /// Every frame of a fall's last unit.
  virtual void OnNearingWater() = 0;
  virtual void OnJumpTop() {}
  virtual void OnLanded() {}

  /// Answers false while a leap is under way.
  bool TakeOff();
  void Shock();
  /// A step for each letter: `s` shows the skeleton and `m` the model. It ends on the model.
  Routine Flicker(std::string_view steps);
  /// Dies, in the hit material and out of every contact, and answers the tween that rolls it on its back.
  Tween TurnBellyUp(float seconds);
  Rigidbody& Body() const { return object.Require<Rigidbody>(); }

 private:
  void Update() override;
  void PlayerJump();
  void PlayerFalling();
  void PlayerOntheSurfaceOfWater();
  void Swim();
  void Cruise();
  void Steer();
  void KeepInside();
  /// 1 to the right, -1 to the left, or 0.
  float LeapSide() const;
  void Roll(float degrees, float seconds);
  void ResetInput() { isFlipping = false; }
  Routine ShockFlicker();

  const Manner manner;
  Vec2 mouseStartPos{0};
  float rollTarget = 0;
  Tween roll;
  Tween somersault;
};
