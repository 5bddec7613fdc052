#pragma once

#include <vector>

#include "arena/hud/game_leader_board.h"

// A second ranking, for a level that lists its sharks and its rows itself.

struct PlayerScore {
  std::string Name;
  int Score = 0;
};

class Leaderboard;

/// The rows of a Leaderboard.
class LeaderboardView : public Component {
 public:
  /// Also shows the child "CrownFx" on the leader alone.
  void UpdateUI(const Leaderboard& leaderboard);

 private:
  virtual size_t RowCount() const = 0;
  virtual void ShowRow(size_t index, const PlayerController& shark, bool isMatchOver) = 0;
};

class LeaderboardUI : public LeaderboardView {
 public:
  std::vector<Ref<LeaderboardEntry>> leaderboardList;

 private:
  size_t RowCount() const override { return leaderboardList.size(); }
  void ShowRow(size_t index, const PlayerController& shark, bool isMatchOver) override;
};

/// Sorts its sharks ten times a second.
class Leaderboard : public Component {
 public:
  std::vector<Ref<PlayerController>> PlayersList;
  /// As at the start.
  std::vector<PlayerScore> PlayerScoreList;
  Ref<LeaderboardView> leaderboardUI;
  /// Refreshed only once the match is over.
  Ref<LeaderboardView> leaderboardUITimeOver;

 private:
  void Start() override;
  void Refresh();
};

class KillCount : public Component {
 public:
  static inline Ref<KillCount> Instance;

  Ref<Text> botKillText;
  int botKilled = 0;

  void UpdateBotKilledText() { botKillText->text = std::to_string(++botKilled); }

 private:
  void OnCreate() override;
};

class BotScore : public Component {
 public:
  static inline Ref<BotScore> instance;

  void ScoreCount() { score += 4; }
  int GetScore() const { return score; }

 private:
  void OnCreate() override { instance = this; }

  int score = 0;
};
