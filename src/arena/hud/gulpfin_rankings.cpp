/*
 * Copies a shark's object name and score into the row at the given index.
 */
#include "arena/hud/gulpfin_rankings.h"

#include "arena/sharks/player_controller.h"

namespace Gulpfin {

void GameLeaderBoard::ShowRow(int index, const ::PlayerController& shark) {
  arrLeaderBoardEntry[index]->SetUpEntry(shark.object.name, shark.score);
}

void LeaderboardUI::ShowRow(size_t index, const ::PlayerController& shark, bool isMatchOver) {
  leaderboardList[index]->SetUpEntry(shark.object.name, shark.score);
  // Comes second because it overwrites the colour and score text just set.
  if (isMatchOver) leaderboardList[index]->GameEndSetUpEntry(shark.object.name, shark.score);
}

}  // namespace Gulpfin
