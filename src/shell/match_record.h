#pragma once

/// What the arena and the mini-games count and report about a match.
namespace MatchRecord {

/// Moves on to the next match's number.
void UpdateTotalGameCount();
void ReportStart();
void ReportEnd(bool isWon);
/// Counts a match towards the start screen's choice of mode.
void CountVictory();
/// Asks for tracking consent and for a review, where they are due.
void Prompt();

}  // namespace MatchRecord
