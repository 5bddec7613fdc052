/*
 * Keeps a ranking by score: Leaderboard sorts its sharks on a timer and hands itself to a view,
 * which fills as many rows as it has rows and sharks for.
 */
#include "arena/hud/leaderboard.h"

#include "arena/match/game_manager.h"
#include "arena/sharks/player_controller.h"

void LeaderboardView::UpdateUI(const Leaderboard& leaderboard) {
  for (size_t row = 0; row < std::min(RowCount(), leaderboard.PlayersList.size()); ++row) {
    const PlayerController& shark = *leaderboard.PlayersList[row];
    if (Object* crown = shark.object.Find("CrownFx")) crown->SetActive(row == 0);
    ShowRow(row, shark, GameManager::Instance->isGameOver);
  }
}

void LeaderboardUI::ShowRow(size_t index, const PlayerController& shark, bool isMatchOver) {
  leaderboardList[index]->SetUpEntry(shark.object.name, shark.score, shark.IsHuman());
  // Runs after the ordinary filling, so the match-end look wins.
  if (isMatchOver) leaderboardList[index]->GameEndSetUpEntry(shark.object.name, shark.score, shark.IsHuman());
}

void Leaderboard::Start() {
  for (const auto& shark : PlayersList) PlayerScoreList.push_back({shark->object.name, shark->score});
  CallRepeating(0.1f, 0.1f, [this] { Refresh(); });
}

void Leaderboard::Refresh() {
  // Highest score first. The stable sort leaves sharks with equal scores in their former order, so
  // their rows don't swap at each refresh.
  std::ranges::stable_sort(PlayersList, std::greater(), [](const auto& shark) { return shark->score; });
  leaderboardUI->UpdateUI(*this);
  if (GameManager::Instance->isGameOver) leaderboardUITimeOver->UpdateUI(*this);
}

void KillCount::OnCreate() {
  Instance = this;
  // Shows the starting count before the first kill.
  botKillText->text = std::to_string(botKilled);
}
