#pragma once

#include <vector>

#include "engine/ui/graphic.h"

class PlayerController;

/// A row of the live ranking. Its background is the image on the parent of `txtPlayerName`.
class LeaderboardEntry : public Component {
 public:
  Ref<Text> txtPlayerIndex;
  Ref<Text> txtPlayerName;
  Ref<Text> txtPlayerScore;
  Color defaultColor = Rgb(0x0A0A0A, 130 / 255.0f);
  Color selectedColor = Rgb(0xFFD300);

  void SetPlayerIndex(int index) { txtPlayerIndex->text = std::to_string(index + 1); }
  void SetUpEntry(const std::string& playerName, int score, bool isPlayer);
  void GameEndSetUpEntry(const std::string& playerName, int score, bool isPlayer);

 private:
  Image& Background() const;
};

/// Five times a second it sorts the sharks of the match, shows the best and crowns the leader.
class SharkRanking : public Component {
 public:
  /// Every shark of the match, best first as of the last Sort.
  std::vector<Ref<PlayerController>> playersList;
  /// The player's row at the last refresh.
  int PlayerIndex = 0;

  void Sort();

 protected:
  void OnCreate() override;
  /// Sorts, fills the rows and crowns the leader.
  void ShowStandings();

 private:
  virtual size_t RowCount() const = 0;
  virtual void ShowRow(int index, const PlayerController& shark) = 0;
  Routine Refresh();
};

/// The live ranking, which makes its own rows.
class GameLeaderBoard : public SharkRanking {
 public:
  static inline Ref<GameLeaderBoard> Instance;
  static Ref<GameLeaderBoard> Sharedmanager() { return Instance; }

  Template leaderBoardEntryPreFabs;
  Ref<Object> entryHolder;
  std::vector<Ref<LeaderboardEntry>> arrLeaderBoardEntry;

  /// Row `index` shows the shark in that place.
  void SetUpEntry(int index, const std::string& playerName, int score);
  void GameEndSetUpEntry(int index, const std::string& playerName, int score);

 private:
  void OnCreate() override;
  size_t RowCount() const override { return arrLeaderBoardEntry.size(); }
  void ShowRow(int index, const PlayerController& shark) override;
};
