#pragma once

#include <array>

#include "arena/slide/landing.h"
#include "engine/motion/tween.h"
#include "engine/render/animator.h"

class TimerSlider;

/// The lady whom the shark's leap launches from her float onto one of four boxes. Her first child tumbles in flight.
class FatLadyFly : public Component {
 public:
  Ref<Animator> anim;
  /// Each is a mark under its box's mesh. Landing::box indexes them.
  std::array<Ref<Object>, 4> finishBoxs;
  /// From the worst box to the best.
  Ref<Object> firstSignBoard;
  Ref<Object> secondSignBoard;
  Ref<Object> thirdSignBoard;
  Ref<Object> forthSignBoard;
  Ref<Object> slider;
  Ref<Object> tapfast;
  Ref<TimerSlider> ts;
  /// From the take-off to the camera's rise.
  float goUpTime = 0.5f;

  /// She has taken off, and the meter is frozen.
  bool pause = false;
  bool isFlying = false;
  /// Chosen when the flight begins.
  std::optional<Landing> landing;
  int bonusCoins = 0;

  Ref<Object>& SignOf(const Landing& box);
  /// Ends the tumble and the camera's push.
  void Land();

 private:
  void Update() override;
  void TakeOff();
  void Fly();
  /// From now on the camera follows her.
  void GetCamAngels() { isWatched = true; }

  bool isWatched = false;
  Tween cameraPush;
};
