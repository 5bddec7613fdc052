#pragma once

#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"
#include "habitat/food/food_collection_manager.h"
#include "habitat/keeper/player_anim_controller.h"

namespace _Emberwood::Scripts {

/// The height of every lawn and bridge.
inline constexpr float kGroundHeight = 5;

/// The keeper, who runs where the joystick points.
class PlayerController : public Component {
 public:
  static inline Ref<PlayerController> Instance;
  /// Every new keeper sets it.
  static inline bool isMoveEnabled = true;
  static constexpr bool _shouldHandTutorialActive = true;

  /// Units a second at full tilt.
  float _moveSpeed = 1;
  float _turnSmoothTime = 0.1f;
  Ref<FloatingJoystick> joystick;
  Ref<Canvas> _joystickCanvas;
  Ref<Object> _handTutorial;
  /// Where collected coins fly.
  Ref<Object> coinTr;
  Ref<PlayerAnimController> _animController;
  Ref<FoodCollectionManager> _foodCollectionManager;
  Ref<CharacterController> _characterController;

  /// As far as he could walk from where he stands straight towards `place`, at his height. He stays where he is.
  Vec3 WayTowards(Vec3 place);

 private:
  void OnCreate() override;
  void Update() override;
  void Run(Vec3 direction);

  float horizontal = 0;
  float vertical = 0;
  float _magnitude = 0;
  float _turnSmoothVelocity = 0;
};

/// On the trigger that marks the keeper's reach: picks up what comes into it.
class PlayerCollision : public Component {
 private:
  void Start() override { _playerController = PlayerController::Instance; }
  void OnTriggerEnter(Collider& other) override;

  Ref<PlayerController> _playerController;
};

}  // namespace _Emberwood::Scripts
