/*
 * Ranks the listed sharks by fish count and rewrites the rows at a fixed interval, starting from a
 * list that holds the player.
 */
#include "minigames/gulpfin/leader_board_in_game.h"

#include "minigames/gulpfin/game_manager_gf.h"
#include "minigames/gulpfin/player_controller_gf.h"

namespace Gulpfin {

void LeaderBoardInGame::OnCreate() {
  if (!Instance) Instance = *this;
}

void LeaderBoardInGame::Start() {
  playersList.emplace_back(GameManagerGF::Instance->player->object.Require<PlayerInfo>());
  CallRepeating(refreshDelay, refreshDelay, [this] { Refresh(); });
}

void LeaderBoardInGame::LateUpdate() {
  // Fills the board in the first frame instead of after the first refreshDelay.
  if (!std::exchange(isShown, true)) Refresh();
}

void LeaderBoardInGame::Refresh() {
  // A stable sort keeps tied sharks from swapping rows between refreshes.
  std::ranges::stable_sort(playersList, std::greater(), [](const Ref<PlayerInfo>& shark) { return shark->fishCount; });
  // With ten sharks and five rows, the top five show.
  for (size_t i = 0; i < std::min(playersList.size(), leaderboardEntries.size()); ++i) {
    leaderboardEntries[i]->SetUpEntry(playersList[i]->playerName, playersList[i]->fishCount);
  }
}

}  // namespace Gulpfin
