/*
 * Keeps ready-made copies of effects and moves one crown between sharks. Start fills the pools,
 * Show borrows a hidden copy and hides it again after its time, and the active flag alone tells
 * whether a copy is free. SetCrownPosition does nothing once the match time is over.
 */
#include "arena/scenery/fx_object_pooler.h"

#include "arena/hud/game_panel.h"
#include "arena/sharks/player_controller.h"
#include "engine/scene/first_instance.h"

void FXObjectPooler::Start() {
  if (!RegisterFirst(Instance, *this)) return;
  object.KeepAcrossLevels();

  const BuildScope scope;
  for (BotFX& entry : BotFxList) {
    for (int i = 0; i < entry.amountToPool; ++i)
      entry.pooledObjects.emplace_back(Instantiate(entry.FxPrefab, &object))->SetActive(false);
  }
}

Object* FXObjectPooler::GetPooledObject(int type) const {
  for (const auto& copy : BotFxList.at(type).pooledObjects) {
    if (!copy->IsActiveSelf()) return copy.Get();
  }
  return nullptr;
}

Object* FXObjectPooler::Show(int type, Vec3 position, float seconds) {
  Object* copy = GetPooledObject(type);
  if (!copy) return nullptr;

  // Tweens left from the copy's last showing would otherwise act on the new one.
  tween::KillAll(copy);
  copy->SetPosition(position).SetActive(true);
  CallAfter(seconds, [copy] { copy->SetActive(false); });
  return copy;
}

void FXObjectPooler::SetCrownPosition(PlayerController& player) {
  if (GamePanel::sharedInstance && GamePanel::sharedInstance->isTimeOver) return;
  if (!crown) {
    crown = Instantiate(crownPrefab);
    tween::RotateBy(crown, {0, 360, 0}, 4).SetEase(Ease::Linear).SetLoops(kForever, Loop::Incremental);
  }

  // A scale of 1.35 counts as two steps of 0.15 and lifts the crown by 0.05.
  const float growthSteps = player.scale < 1.05f ? 1 : (player.scale - 1.05f) / 0.15f;
  crown->SetActive(true);
  crown->SetParent(player.visuals.Get(), false);
  crown->SetLocalPosition({0, 1.5f + player.visuals->Position().y + 0.025f * growthSteps, 2.5f});
}
