/*
 * Keeps the number of the current match in the preferences and ends each report's name with it, as
 * in BattleStart_3; after match 15 nothing more is sent.
 */
#include "minigames/match_record.h"

#include <fmt/format.h>

#include "core/constants.h"
#include "engine/scene/engine.h"
#include "services/prompts/idfa_access_controller.h"
#include "services/prompts/rate_game.h"
#include "services/telemetry/networking.h"

namespace MatchRecord {
namespace {

constexpr std::string_view kGameCountKey = "TotalGameCount";
constexpr int kLastReportedGame = 15;

void Report(std::string_view activity) {
  const int game = TotalGameCount();
  if (game <= kLastReportedGame) Marlo::Networking::getInstance().sendUserActivity(fmt::format("{}{}", activity, game));
}

}  // namespace

int TotalGameCount() { return Prefs().GetInt(kGameCountKey, 1); }

// Has to follow ReportEnd, which would otherwise carry the number of the next match.
void UpdateTotalGameCount() { Prefs().SetInt(kGameCountKey, TotalGameCount() + 1); }

void ReportStart() { Report("BattleStart_"); }

void ReportEnd(bool isWon) { Report(isWon ? "BattleWin_" : "Battleloose_"); }

void CountVictory() { Prefs().SetInt(Constants::totalVictory, Prefs().GetInt(Constants::totalVictory) + 1); }

void Prompt() {
  // EndGame gets here after the count has moved on, so the first match passes 2.
  Marlo::IDFAAccessController::AskIDFAAccessAtLevel(TotalGameCount());
  Marlo::RateGame::Instance().RateGameIfEligible();
}

}  // namespace MatchRecord
