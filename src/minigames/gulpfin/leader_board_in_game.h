#pragma once

#include <vector>

#include "arena/hud/gulpfin_leaderboard_entry.h"
#include "minigames/gulpfin/player_info.h"

namespace Gulpfin {

/// Ranks the sharks by the fish that they have eaten. The first of a level counts.
class LeaderBoardInGame : public Component {
 public:
  static inline Ref<LeaderBoardInGame> Instance;

  std::vector<Ref<PlayerInfo>> playersList;
  std::vector<Ref<LeaderboardEntry>> leaderboardEntries;
  float refreshDelay = 0.2f;

 private:
  void OnCreate() override;
  void Start() override;
  /// The first layout fills the rows, once every shark of the level has joined the list.
  void LateUpdate() override;
  void Refresh();

  bool isShown = false;
};

}  // namespace Gulpfin
