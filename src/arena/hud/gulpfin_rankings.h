#pragma once

#include "arena/hud/gulpfin_leaderboard_entry.h"
#include "arena/hud/leaderboard.h"
#include "arena/result/game_over_leaderboard_entry.h"

/// The arena's rankings with Gulpfin's rows, for a level that places the rows itself. Sharks go by their objects'
/// names.
namespace Gulpfin {

using ::GameOverLeaderboardEntry;
using ::Leaderboard;
using ::PlayerScore;

class GameLeaderBoard : public SharkRanking {
 public:
  std::vector<Ref<LeaderboardEntry>> arrLeaderBoardEntry;

 private:
  size_t RowCount() const override { return arrLeaderBoardEntry.size(); }
  void ShowRow(int index, const ::PlayerController& shark) override;
};

class LeaderboardUI : public LeaderboardView {
 public:
  std::vector<Ref<LeaderboardEntry>> leaderboardList;

 private:
  size_t RowCount() const override { return leaderboardList.size(); }
  void ShowRow(size_t index, const ::PlayerController& shark, bool isMatchOver) override;
};

}  // namespace Gulpfin
