#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/fighters/fighter_stats.h"

struct DBFighterInfo;

/// The battle side of an owned creature, or a campaign opponent: a row of `my_fighter`.
struct DBMyFighter : FighterStats {
  // The values of `ownership`.
  static constexpr int kOwn = 1;
  static constexpr int kOpponent = 2;

  int my_fighterid = 0;
  /// 0 for an opponent.
  int my_productid = 0;
  int productid = 0;
  int battleid = 0;
  std::string fighter_name;
  int fighter_level = 0;
  /// Skill ids with their levels: "8001-1,8002-0".
  std::string skills;
  int energy = 0;
  int ownership = 0;
  /// For each battle type, the type, 1 for a member and the slot: "1,1,2;2,0,-1".
  std::string team_info;
  int winloose_count = 0;
  std::string equipment;
  int locked = 0;
  std::string c1, c2, c3, c4, c5, c6, c7, c8, c9;

  /// Every text is "0".
  static DBMyFighter Create();
  /// By my_fighterid, or else by my_productid.
  static DBMyFighter Create(int primarykey, bool isMyFighterId);
  /// The newest fighter of that kind of creature, which can be an opponent.
  static DBMyFighter CreateByFighterId(int productID);
  static std::vector<DBMyFighter> Opponents();
  static void DeleteDatabase(int primaryKey);
  static void DeleteAllDatabase();
  static void DeleteOpponentDatabase();

  /// Sets my_fighterid.
  void InsertIntoDatabase();
  void UpdateDatabase() const;
  void ShowDBMyFighter() const;

  /// The slot in that battle type's team, from 1, or -1 for no member.
  int GetFighterOrder(int battleType) const;
  /// Both store the row.
  void AddFighterInTeam(int battleType, int fighterOrder);
  void RemoveFighterFromTeam(int battleType);

  /// The skill damage at a level.
  static int GetElementalValue(int level, const DBFighterInfo& fighterInfo);
  int GetElementalValue(const DBFighterInfo& fighterInfo) const;

 private:
  static std::string AddInfoString(std::string_view list, std::string_view entry);
  void SetTeamEntry(int battleType, std::string_view newEntry);
};
