#pragma once

#include <optional>
#include <string>

/// The player's progress on a map: a row of `my_map`.
struct DBMyMap {
  int my_mapid = 0;
  int map_id = 0;
  int is_unlock = 0;
  /// 1 once all its battles are won.
  int is_claim = 0;
  int number_of_play = 0;
  std::string c1, c2, c3, c4, c5, c6, c7, c8, c9;

  /// An unstored row for a map just reached.
  static DBMyMap Begin(int mapId);
  /// By my_mapid, or else by map_id.
  static DBMyMap Create(int primarykey, bool isMyMapId);
  /// The last locked row.
  static std::optional<DBMyMap> GetNextUnlockMyMap();
  static void DeleteDatabase(int primarykey);

  bool IsRunning() const { return is_unlock == 1 && is_claim == 0; }
  /// Sets my_mapid.
  void InsertIntoDatabase();
  void UpdateDatabase() const;
};

/// The player's progress in a battle: a row of `my_battle`.
struct DBMyBattle {
  int my_battleid = 0;
  int battleid = 0;
  int is_unlock = 0;
  /// 1 once it is won.
  int is_claim = 0;
  /// When it was unlocked, in Unix seconds, or 0.
  int last_time_collect = 0;
  int number_of_play = 0;
  int number_of_win = 0;
  std::string c1, c2, c3, c4, c5, c6, c7, c8, c9;

  /// An unstored row, locked.
  static DBMyBattle Begin(int battleId);
  /// By my_battleid, or else by battleid.
  static DBMyBattle Create(int primarykey, bool isMyBattleId);
  /// No battle has been won yet.
  static bool IsFirstTime();
  static void DeleteDatabase(int primarykey);

  bool IsRunning() const { return is_unlock == 1 && is_claim == 0; }
  /// Sets my_battleid.
  void InsertIntoDatabase();
  void UpdateDatabase() const;
};
