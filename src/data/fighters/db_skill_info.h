#pragma once

#include <string>
#include <vector>

/// A row of `skills`.
struct DBSkillInfo {
  int skillid = 0;
  std::string skill_name;
  int type = 0;
  int unlock_level = 0;
  std::string prices;
  std::string attacks;
  std::string orientation;
  std::string movePercentage;
  std::string c3, c4, c5, c6, c7, c8, c9;

  static DBSkillInfo Create(int pk);
  /// The skills of a kind of creature. One without a row has the id 0.
  static std::vector<DBSkillInfo> SkillsForProducts(int productId);
  /// The skills of a stored fighter, each with the fighter's level of it as `unlock_level`.
  static std::vector<DBSkillInfo> UnlockedSkillsOfFighter(int fighterId);
  /// 0 for a skill that the fighter lacks.
  static int SkillLevelOfProduct(int afid, int skillid);

  static void InsertSkillsInDatabase(const DBSkillInfo& skill);
  static void UpdateSkillsInDatabaseByPK(const DBSkillInfo& skill);
  static void DeleteSkillFromDatabase(int primaryKey);
};
