/*
 * Keeps the sharks of a match in order of score and mirrors the best of them in rows. SharkRanking
 * owns the list and the timed refresh, and leaves to its subclass how many rows there are and how
 * one is filled; GameLeaderBoard makes the rows and fills them. Row and shark are matched by index
 * alone, so a row is right only if filled after a Sort and before the list changes again.
 */
#include "arena/hud/game_leader_board.h"

#include "arena/match/game_manager.h"
#include "arena/scenery/fx_object_pooler.h"
#include "arena/sharks/bot_manager.h"
#include "core/tag_manager.h"

Image& LeaderboardEntry::Background() const { return txtPlayerName->object.Parent()->Require<Image>(); }

void LeaderboardEntry::SetUpEntry(const std::string& playerName, int score, bool isPlayer) {
  Background().color = isPlayer ? selectedColor : defaultColor;
  txtPlayerName->text = playerName;
  txtPlayerScore->text = std::to_string(score);
}

void LeaderboardEntry::GameEndSetUpEntry(const std::string& playerName, int score, bool isPlayer) {
  SetUpEntry(playerName, score, isPlayer);
  // Replaces the colour SetUpEntry has just chosen, so `selectedColor` and `defaultColor` count
  // only in the live ranking.
  Background().color = isPlayer ? Rgb(0xFFEB04) : kWhite;
  if (isPlayer) txtPlayerName->fontSize = 80;
}

void SharkRanking::OnCreate() {
  const GameManager& game = *GameManager::Instance;
  // The list is a copy, so sorting it leaves the bot manager's own order alone. Outside a regular
  // match the player is the only entry.
  if (game.gameType == GameType::Regular) playersList = game.botManager->Require<BotManager>().botsList;
  playersList.emplace_back(game.PlayerShark());
  StartRoutine(Refresh());
}

Routine SharkRanking::Refresh() {
  constexpr float refreshDelay = 0.2f;
  while (true) {
    // The wait comes first, as this routine is started before GameLeaderBoard has made its rows.
    co_await Seconds(refreshDelay);
    ShowStandings();
  }
}

void SharkRanking::ShowStandings() {
  Sort();
  // Visits only places that have a row: with 3 rows and 6 sharks, a player in fifth place leaves
  // `PlayerIndex` as it was, and with no rows nobody is crowned.
  for (size_t row = 0; row < std::min(RowCount(), playersList.size()); ++row) {
    PlayerController& shark = *playersList[row];
    if (shark.IsHuman()) PlayerIndex = row;
    if (row == 0) FXObjectPooler::Instance->SetCrownPosition(shark);
    ShowRow(row, shark);
  }
}

// Pairs compare by score, then by being human, so at 50 points each the player stands above a bot.
// Bots with equal scores keep their order, which stops their rows from swapping at each refresh.
void SharkRanking::Sort() {
  std::ranges::stable_sort(playersList, std::greater(),
                           [](const auto& shark) { return std::pair(shark->score, shark->IsHuman()); });
}

void GameLeaderBoard::OnCreate() {
  constexpr float kRowPitch = 40;
  if (!Instance) Instance = this;
  // Fills `playersList`, whose size limits the number of rows below; a player alone gets one row
  // at most.
  SharkRanking::OnCreate();

  const int rows = std::min<int>(TagManager::GetGameLeaderBoardEntryCount(), playersList.size());
  entryHolder->SetActive(rows > 0);
  for (int row = 0; row < rows; ++row) {
    // Rows hang downwards from the holder: the third, `row` 2, sits at y = -80 and is numbered 3.
    Object& entry = Instantiate(leaderBoardEntryPreFabs, entryHolder.Get()).SetLocalPosition({0, -kRowPitch * row, 0});
    arrLeaderBoardEntry.emplace_back(entry.Require<LeaderboardEntry>())->SetPlayerIndex(row);
  }
  // The rows are never seen empty; the refreshes keep their pace.
  ShowStandings();
}

void GameLeaderBoard::ShowRow(int index, const PlayerController& shark) {
  SetUpEntry(index, shark.playerName->text, shark.score);
}

// `index` picks both the row and the shark whose kind decides the highlight, so name and score
// must come from that same place in `playersList`. An index beyond either list throws
// std::out_of_range.
void GameLeaderBoard::SetUpEntry(int index, const std::string& playerName, int score) {
  arrLeaderBoardEntry.at(index)->SetUpEntry(playerName, score, playersList.at(index)->IsHuman());
}

void GameLeaderBoard::GameEndSetUpEntry(int index, const std::string& playerName, int score) {
  arrLeaderBoardEntry.at(index)->GameEndSetUpEntry(playerName, score, playersList.at(index)->IsHuman());
}
