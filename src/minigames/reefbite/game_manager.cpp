/*
 * Runs a Reefbite match from the first tap to the result. TapToPlay wakes the sea, StartGame opens
 * the match, and EndGame or GameOver closes it. EndGame counts the match and emits gameEnd, on
 * which MatchDirector opens a result panel; GameOver does neither and reloads the level.
 * MatchDirector also copies the state of the match to GameManagerGF in each update.
 */
#include "minigames/reefbite/game_manager.h"

#include "core/constants.h"
#include "engine/scene/engine.h"
#include "engine/scene/first_instance.h"
#include "engine/scene/levels.h"
#include "minigames/gulpfin/game_manager_gf.h"
#include "minigames/reefbite/player_controller.h"
#include "minigames/reefbite/sound_manager.h"
#include "minigames/rivals/bot_spawners.h"
#include "services/counters.h"
#include "services/cross_promo/ad_loader.h"
#include "shell/match_record.h"

namespace Reefbite2 {
namespace {

constexpr std::string_view kMatchesKey = "TotalGameCountBreach";
constexpr float kDeathSeconds = 2.5f;

}  // namespace

void GameManager::OnCreate() { RegisterFirst(Instance, *this); }

void GameManager::Start() {
  btnHome->OnClick(*this, [] {
    SoundManager::Instance->PlaySFX(SoundManager::Instance->tapBtn);
    Levels::Load(0);
  });
}

void GameManager::TapToPlay() {
  player->SetEnabled(true);
  spawner->object.SetActive(true);
  for (const Ref<Object>& shown : {smallFish, player->tutorial, panelGame}) shown->SetActive(true);
  if (Marlo::AdLoader::Instance) Marlo::AdLoader::Instance->StopCrossPromoMiniVideo();
}

void GameManager::StartGame() {
  gameStart.emit();
  isGameStarted = true;
  MatchRecord::ReportStart();
}

void GameManager::EndGame(ResultType result) {
  // A match is counted once, and not at all if GameOver came first.
  if (isGameOver) return;

  MatchRecord::CountVictory();
  Marlo::RaiseCounter(Constants::gamePlayCounterTidemaw);
  // Listeners still see isGameOver as false while this runs.
  gameEnd.emit(result);
  isGameOver = true;
  btnHome->object.SetActive(false);

  // The report carries the current match number, so it goes out before the count moves on.
  MatchRecord::ReportEnd(result == ResultType::TimeOver);
  UpdateTotalBreachGameCount();
  MatchRecord::UpdateTotalGameCount();
  MatchRecord::Prompt();
}

void GameManager::GameOver() {
  isGameOver = true;
  btnHome->object.SetActive(false);
  CallAfter(3, ReloadScene);
}

void GameManager::ReloadScene() { Levels::Load(Levels::Current()); }

// Home, to the start screen that the mode is entered from.
void GameManager::GoTOHome() { Levels::Load(0); }

int GameManager::getBreachTotalGameCount() { return Prefs().GetInt(kMatchesKey, Constants::BreachLevelStartNo); }

void GameManager::UpdateTotalBreachGameCount() { Prefs().SetInt(kMatchesKey, getBreachTotalGameCount() + 1); }

void MatchDirector::Start() {
  Listen(GameManager::Instance->gameEnd, [this](ResultType result) {
    // The panel waits 2.5 seconds, which leaves the end of the match in view.
    CallAfter(kDeathSeconds, [this, result] {
      GameManager::Instance->panelGame->SetActive(false);
      Instantiate(result == ResultType::TimeOver ? panelVictory : panelLevelFailed, panelCanvas.Get());
    });
  });
}

void MatchDirector::Update() {
  const GameManager& match = *GameManager::Instance;
  // Turns false again at the end, so over there isGameStarted means that the match is running.
  GameManagerGF::Instance->isGameStarted = match.isGameStarted && !match.isGameOver;
  GameManagerGF::Instance->isGameOver = match.isGameOver;
}

}  // namespace Reefbite2
