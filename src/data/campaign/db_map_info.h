#pragma once

#include <string>
#include <vector>

/// A campaign map: a row of the catalogue's `map_info`.
struct DBMapInfo {
  int map_id = 0;
  std::string map_name;
  /// The battle type that it belongs to.
  int category = 0;
  std::string probability, reward_value, time_revive, reward_product;
  std::string c1, c2, c3, c4, c5, c6, c7, c8, c9;

  /// Every text is "0".
  static DBMapInfo Create();
  /// From the player file's table of the same name.
  static DBMapInfo Create(int primarykey);
  /// By map_id.
  static const std::vector<const DBMapInfo*>& GetAllMapInfo();
  static std::vector<const DBMapInfo*> GetAllMapInfo(int battleType);
  /// From the catalogue, or else Create(map_id).
  static DBMapInfo GetMapInfo(int map_id);
};

/// A campaign battle: a row of the catalogue's `battle_info`.
struct DBBattleInfo {
  int battle_id = 0;
  int map_id = 0;
  std::string battle_name;
  /// "x,y" on the map, x along the way that it scrolls; "0" for none.
  std::string battle_location;
  /// The opponents, each a creature id and a level: "2375,3;2317,2".
  std::string fighter_info;
  std::string colling_time;
  /// The resource list that each idle second earns once this battle is won.
  std::string auto_reward_value;
  /// The resource list that the win pays.
  std::string reward_value;
  std::string reward_product, loot_value;
  /// The number of its stage.
  std::string bgNo;
  std::string c2, c3, c4, c5, c6, c7, c8, c9;

  /// Every text but loot_value is "0".
  static DBBattleInfo Create();
  /// From the player file's table of the same name.
  static DBBattleInfo Create(int primarykey);
  /// By battle_id.
  static const std::vector<const DBBattleInfo*>& GetAllBattleInfo();
  static std::vector<const DBBattleInfo*> GetAllBattleInfo(int mapId);
  /// The record of Create() for an unknown id.
  static const DBBattleInfo& GetBattleFromBattleId(int battle_id);
};
