#pragma once

#include <optional>
#include <string>

/// The player's row of `users`.
struct DBUserInfo {
  int uid = 0;
  std::string UDID;
  /// Tallies of level bonuses. What the player can spend is in ResourcesData.
  int coins = 0;
  int bucks = 0;
  int experience = 0;
  int active_screenid = 0;
  /// The campaign level, which opens lands and farms.
  int level = 0;
  int last_visited = 0;

  static DBUserInfo Create(int primarykey);
  static std::optional<DBUserInfo> First();

  /// Answers the new row's uid; the record keeps its own.
  int InsertIntoDatabase() const;
  void UpdateDatabase(bool isScorebarUpdate) const;
  /// Sets and stores the level, and pays its bonus.
  void UpdateLevel(int resultLevel, bool isScoreBarUpdate);
  void ShowDBUserInfo() const;
};
