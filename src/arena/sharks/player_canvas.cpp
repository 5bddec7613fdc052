#include "arena/sharks/player_canvas.h"

#include "arena/match/game_manager.h"
#include "arena/sharks/player_controller.h"
#include "core/localization/localization_manager.h"
#include "core/tag_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/input.h"
#include "engine/ui/geometry.h"
#include "shell/kit/theme.h"

void PlayerCanvas::Start() {
  if (!isBotCanvas) nameText->text = Localize("You");
}

void PlayerCanvas::LateUpdate() {
  // The player's plate has no shark before the first match.
  if (!object.Parent()) return;

  // The plate rides on the growing visuals but keeps its size, and a shark near the camera, low on the screen, gets
  // no bigger a plate than the player's. When the shark is off the screen its arrow stands for it, and the plate,
  // which would peek in alone and cut off, is hidden.
  constexpr float kUnit = 0.062f;
  constexpr float kSeenFrom = 53;
  float nearness = 1;
  bool isOwnerSeen = true;
  if (const Camera* camera = Camera::Main()) {
    const Vec3 owner = camera->WorldToScreen(object.Parent()->Position());
    nearness = std::min(1.0f, owner.z / kSeenFrom);
    isOwnerSeen = owner.z > 0 && Box{Vec2(0), Screen::Size()}.Contains(Vec2(owner));
  }
  object.SetLocalScale(kUnit * std::max(nearness, 0.1f) / object.Parent()->WorldScale().x);
  object.Child(0).SetActive(isOwnerSeen);

  const GameManager& game = *GameManager::Instance;
  if (!isBotCanvas || !game.playerClone) return;
  const int lead = object.GetInParent<PlayerController>()->level - game.PlayerShark().level;
  const bool isDangerous = lead > 0 || (lead == 0 && TagManager::IsSameLevelHitCondition() == 1);
  levelCouterText->object.Parent()->Require<Image>().color = isDangerous ? theme::kDanger : theme::kGo;
}
