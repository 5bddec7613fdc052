/*
 * Names the keeper's four animation states and the animator bools behind them.
 */
#pragma once

#include "engine/render/animator.h"
#include "engine/scene/object.h"

namespace _Emberwood::Scripts {

enum class AnimState { Idle, IdleWithBasket, Run, RunWithBasket };

/// Shows the keeper standing or running, with or without the basket.
class PlayerAnimController : public Component {
 public:
  // The animator's bools.
  static constexpr char Idle[] = "Idle03";
  // The numbers follow no common scheme: 02 is with the basket when idle but without it when
  // running. The strings must match the animator's parameters.
  static constexpr char IdleWithBasket[] = "Idle02";
  static constexpr char Run[] = "Run02";
  static constexpr char RunWithBasket[] = "Run03";

  Ref<Animator> _animator;
  Ref<Object> _basket;
  // A record of the last change; Play decides by the animator's bool, not by this.
  AnimState CurrentAnimState = AnimState::Idle;

  void PlayAnimIdle() { Play(AnimState::Idle, Idle); }
  void PlayAnimIdleWithBasket() { Play(AnimState::IdleWithBasket, IdleWithBasket); }
  void PlayAnimRun() { Play(AnimState::Run, Run); }
  void PlayAnimRunWithBasket() { Play(AnimState::RunWithBasket, RunWithBasket); }

 private:
  void Play(AnimState state, std::string_view parameter);
  void FalseAllState();
};

}  // namespace _Emberwood::Scripts
