#pragma once

/// What both mini-games count and report about a match.
namespace MatchRecord {

/// The number of the match being played, from 1.
int TotalGameCount();
void UpdateTotalGameCount();
void ReportStart();
void ReportEnd(bool isWon);
/// Counts a finished match, won or not, towards the start screen's choice of mode.
void CountVictory();
/// Asks for tracking consent and for a review, where they are due.
void Prompt();

}  // namespace MatchRecord
