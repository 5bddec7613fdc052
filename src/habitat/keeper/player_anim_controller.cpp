/*
 * Switches the animator between four bools, of which Play leaves just one set.
 */
#include "habitat/keeper/player_anim_controller.h"

namespace _Emberwood::Scripts {

void PlayerAnimController::Play(AnimState state, std::string_view parameter) {
  // The keeper asks for a state in each frame, so a repeated request must end here.
  if (_animator->GetBool(parameter)) return;

  // Clearing comes first, as it would also wipe the bool set next.
  FalseAllState();
  _animator->SetBool(parameter, true);
  CurrentAnimState = state;
  _basket->SetActive(state == AnimState::IdleWithBasket || state == AnimState::RunWithBasket);
}

void PlayerAnimController::FalseAllState() {
  for (const char* parameter : {Idle, IdleWithBasket, Run, RunWithBasket}) _animator->SetBool(parameter, false);
}

}  // namespace _Emberwood::Scripts
