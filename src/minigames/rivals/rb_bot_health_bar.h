#pragma once

#include <functional>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphic.h"

/// The health of a bot shark of either mini-game, and its death.
class RB_BotHealthBar : public Component {
 public:
  static constexpr float kFullHealth = 100;

  float healthValue = kFullHealth;
  Ref<Image> imgProgress;
  Ref<Object> healthbar;
  /// The bot.
  Ref<Object> playerObj;
  Material hitMaterial;
  Template deathFx;

  /// Only the hit that kills calls back, with the bot.
  void TakeDamage(int damageAmount, const std::function<void(Object&)>& onDiedCallBack = {});
  void Die();
  void UpdateHeathBar() { imgProgress->fillAmount = Clamp01(healthValue / kFullHealth); }
  void SetDeathMaterial();

 private:
  void Start() override;
  Routine TakeDamageMat();
  Routine DeactiveBot();

  Ref<MeshRenderer> playerRenderer;
  Material defMaterial;
  TaskId flash{};
};
