/*
 * Puts the battle and its overlay into the level and takes them away again. Start sets
 * sharedInstance first, and the overlay's cross later reaches the manager through it. On the way
 * out both parts are frozen, a loading panel comes in over them, and they are destroyed when its
 * curtain reports the field covered, while the load of level 0 is already under way.
 */
#include "autobattle/fight/fight_manager.h"

#include "autobattle/fight/fight_dragon_auto.h"
#include "autobattle/fight/fight_effects.h"
#include "engine/motion/tween.h"
#include "engine/scene/input.h"
#include "engine/scene/levels.h"
#include "shell/sound/sound_manager.h"
#include "shell/widgets/panel_loading.h"

void FightDragonHud::Start() { btnCross->OnClick(*this, &FightDragonHud::CrossCallBack); }

void FightDragonHud::LoadComentry(std::string strComentry) {
  lblComentry->text = std::move(strComentry);
  // Ends a slide still under way, so that two tweens don't pull at the label when lines come
  // quickly.
  tween::KillAll(lblComentry->object);
  tween::Move(lblComentry->object, {std::floor(Screen::Width() / 2), 50, 0}, 0.5f);
}

void FightDragonHud::CrossCallBack() {
  PlayTapSound();
  FightManager::sharedInstance->CrossCallBack();
}

void FightManager::Start() {
  sharedInstance = this;
  fightDragonAuto = Instantiate(fightDragonAutoPrefabs, &object).Require<FightDragonAuto>();
  fightDragonHud = Instantiate(fightDragonHudPrefabs, canvas.Get()).Require<FightDragonHud>();
  Instantiate(resourceClaimAnimPrefab, canvas.Get());
  music->Play();
  campaign::PlayBattleSound("start");
}

void FightManager::CrossCallBack(std::function<void()> whenCovered) {
  // The panel doubles as the flag for leaving: a second call does nothing, and its `whenCovered`
  // is dropped.
  if (panelLoading) return;

  // The fight stops where it stands, and goes once the loading panel has come in over it.
  for (Object* part : {&fightDragonAuto->object, &fightDragonHud->object}) tween::KillAll(*part);
  fightDragonAuto->StopAllRoutines();
  fightDragonHud->StopAllRoutines();
  panelLoading = Instantiate(panelLoadingPrefab, canvas.Get());
  Curtain& curtain = panelLoading->Require<Curtain>();
  Listen(curtain.covered, [this, whenCovered = std::move(whenCovered)] {
    for (const Ref<Object>& part : {Ref<Object>(fightDragonAuto->object), Ref<Object>(fightDragonHud->object)}) {
      // Either part may be gone by the time the curtain has closed.
      if (!part) continue;
      part->SetActive(false);
      part->Destroy();
    }
    if (whenCovered) whenCovered();
  });
  Levels::LoadAsync(0);
}
