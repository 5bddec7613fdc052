/*
 * Takes a match from its start to the result panel. StartGame raises the running flag and reports
 * the start; GameOver lowers it, stops the clock, records the result and, after a delay, lets
 * GameUI open the matching panel. Wins are counted in the preferences and so outlast the match.
 */
#include "minigames/gulpfin/game_manager_gf.h"

#include <fmt/format.h>

#include "engine/scene/engine.h"
#include "engine/scene/first_instance.h"
#include "engine/scene/levels.h"
#include "minigames/gulpfin/player.h"
#include "minigames/gulpfin/player_controller_gf.h"
#include "minigames/gulpfin/progress_bars.h"
#include "minigames/gulpfin/time_counter.h"
#include "services/telemetry/user_stats.h"
#include "shell/match_record.h"

using Gulpfin::ResultType;

namespace {

constexpr std::string_view kWinsKey = "CompleteGameCountBreach";
constexpr std::string_view kFirstStartEvent = "first_breach_start";
constexpr int kLastReportedWin = 10;

}  // namespace

void GameUI::StartGame() { timeCounter->OnGameStart(); }

void GameUI::GillForgeGameOver(ResultType result) {
  Instantiate(result == ResultType::Win ? panelVictory : panelKilledInAction, panelGameEndCanvas.Get());
}

void GameManagerGF::OnCreate() {
  // Only the registered instance passes on its duration, and a level without a clock skips it.
  if (RegisterFirst(Instance, *this) && timeCounter) timeCounter->totalTime = gameDuration;
}

void GameManagerGF::StartGame() {
  gameStart.emit();
  isGameStarted = true;
  MatchRecord::ReportStart();

  auto& stats = Marlo::UserStats::GetInstance();
  // Needs both no wins and no earlier report, so replaying after a lost first match does not send
  // it again.
  if (GetBreachCompleteCount() == 0 && !stats.IsKeyPresent(kFirstStartEvent)) {
    DebugLog(fmt::format("EVENT: {}", kFirstStartEvent));
    stats.SendOnce(kFirstStartEvent);
  }
}

void GameManagerGF::GameOver(ResultType result) {
  if (isGameOver) return;

  isGameStarted = false;
  isGameOver = true;
  // Stored in a field because ShowGameOverUI reads it two seconds later.
  resultType = result;
  timeCounter->DisableTimer();
  CallAfter(2, [this] { ShowGameOverUI(); });
  IndicatorUI->SetActive(false);

  MatchRecord::ReportEnd(result == ResultType::Win);
  MatchRecord::UpdateTotalGameCount();
  MatchRecord::CountVictory();
  if (result == ResultType::Win) {
    const int wins = GetBreachCompleteCount() + 1;
    // The tenth win sends Breach_Complete_10; later wins are only counted.
    if (wins <= kLastReportedWin) Marlo::UserStats::GetInstance().SendOnce(fmt::format("Breach_Complete_{}", wins));
    SetBreachCompleteCount(wins);
  }
  MatchRecord::Prompt();
}

void GameManagerGF::ShowGameOverUI() {
  player->object.Require<Player>().progressUI->object.SetActive(false);
  PanelGame->GillForgeGameOver(resultType);
}

void GameManagerGF::GoToHome() { Levels::Load(0); }

int GameManagerGF::GetBreachCompleteCount() { return Prefs().GetInt(kWinsKey); }

void GameManagerGF::SetBreachCompleteCount(int count) { Prefs().SetInt(kWinsKey, count); }
