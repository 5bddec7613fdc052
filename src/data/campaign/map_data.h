#pragma once

#include <memory>
#include <span>
#include <vector>

#include "data/campaign/db_map_info.h"
#include "data/campaign/db_my_map.h"

class MapData;
using MapRef = std::shared_ptr<MapData>;

/// A campaign map with its battles, the player's progress and one selected battle. All views of one map share its
/// progress records, which last for the run: change their fields and store them.
class MapData {
 public:
  int mapId = 0;
  DBMapInfo mapInfo;
  /// Never null.
  DBMyMap* myMap = nullptr;
  std::vector<const DBBattleInfo*> allBattleInfo;
  /// In step with allBattleInfo.
  std::span<DBMyBattle> allMyBattle;

  /// The selected battle; 0 and null until there is one.
  int battleId = 0;
  const DBBattleInfo* battleInfo = nullptr;
  DBMyBattle* myBattle = nullptr;

  /// The first load of a map stores its progress rows, with its first battle unlocked.
  static MapRef Create(int mapId);
  static MapRef Create(int mapId, int battleId);

  /// Selects a battle of this map.
  void LoadBattleData(int battleId);
  /// The position of the first battle that is unlocked and not won, or -1.
  int GetRunningBattleIndex() const;
  /// The position of the selected battle, 0 without one.
  int GetBattleIndex() const;

  /// Replaces the stored opponents by those of the selected battle, a team at most.
  void CreateOpponents() const;
  /// Does that, and names the battle as the one for the fight's level to load.
  void PrepareFight() const;

  /// The first map that is reached and not finished, or 0.
  static int GetCurrentMapId();
  /// The campaign's first battle that is unlocked and not won; null when all are won. Without `updateData` it is the
  /// last one found in this run, even if that has been won since.
  static MapRef GetCurrentMapData(bool updateData);
  /// The id of the battle before the current one; -1 at the start of the campaign.
  static int GetLastCompleteBattleNumber();
  /// The battle before the current one, or null.
  static MapRef getLastCompleteMapData();
  /// Marks the first battles of the campaign as won, without their rewards.
  static void SetCompleteMapDataToBattle(int totalBattleNumber, bool isScorebarUpdate);

 private:
  void LoadData();
};
