#include "arena/sharks/player_canvas.h"

#include "arena/match/game_manager.h"
#include "arena/sharks/player_controller.h"
#include "core/localization/localization_manager.h"
#include "core/tag_manager.h"
#include "shell/kit/theme.h"

void PlayerCanvas::Start() {
  if (!isBotCanvas) nameText->text = Localize("You");
}

void PlayerCanvas::LateUpdate() {
  // The player's plate has no shark before the first match.
  if (!object.Parent()) return;

  // The plate rides on the growing visuals but keeps its size.
  constexpr float kUnit = 0.062f;
  object.SetLocalScale(kUnit / object.Parent()->WorldScale().x);

  const GameManager& game = *GameManager::Instance;
  if (!isBotCanvas || !game.playerClone) return;
  const int lead = object.GetInParent<PlayerController>()->level - game.PlayerShark().level;
  const bool isDangerous = lead > 0 || (lead == 0 && TagManager::IsSameLevelHitCondition() == 1);
  levelCouterText->object.Parent()->Require<Image>().color = isDangerous ? theme::kDanger : theme::kGo;
}
