/*
 * Numbers a match's reports by the running total, which is read afresh at each call. A start and
 * its end therefore carry the same number only while UpdateTotalGameCount does not run between
 * them.
 */
#include "shell/match_record.h"

#include <fmt/format.h>

#include "core/constants.h"
#include "services/counters.h"
#include "services/prompts/idfa_access_controller.h"
#include "services/prompts/rate_game.h"
#include "services/telemetry/networking.h"

namespace MatchRecord {
namespace {

constexpr int kLastReportedGame = 15;

void Report(std::string_view activity) {
  // A win at a total of 15 still sends `BattleWin_15`; from 16 on nothing is sent.
  const int game = Marlo::TotalGameCount();
  if (game <= kLastReportedGame) Marlo::Networking::getInstance().sendUserActivity(fmt::format("{}{}", activity, game));
}

}  // namespace

void UpdateTotalGameCount() { Marlo::RaiseCounter("TotalGameCount", 1); }

void ReportStart() { Report("BattleStart_"); }

void ReportEnd(bool isWon) { Report(isWon ? "BattleWin_" : "Battleloose_"); }

void CountVictory() { Marlo::RaiseCounter(Constants::totalVictory); }

void Prompt() {
  Marlo::IDFAAccessController::AskIDFAAccessAtLevel(Marlo::TotalGameCount());
  Marlo::RateGame::Instance().RateGameIfEligible();
}

}  // namespace MatchRecord
