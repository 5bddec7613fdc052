#pragma once

#include <string>
#include <vector>

#include "data/fighters/fighter_stats.h"

/// A kind of creature in battle, with its stats at level 1: a row of the catalogue's `fighter_info`.
struct DBFighterInfo : FighterStats {
  int productid = 0;
  std::string fighter_name;
  /// Skill ids joined by commas.
  std::string skills;
  int skill_damage = 0;
  int hit = 0, dodge = 0, crit = 0, crit_damage = 0;
  int armor_break = 0, control_immune = 0, reduce_damage = 0, holy_damage = 0;
  std::string c1, c2, c3, c4, c5, c6, c7, c8, c9;

  /// Every text is "0".
  static DBFighterInfo Create();
  /// Empty for an unknown id.
  static DBFighterInfo Create(int primaryKey);
  static const std::vector<const DBFighterInfo*>& GetAllFighterInfo();
  /// The start creature stands in for an unknown id. Throws when that is missing too.
  static const DBFighterInfo& GetFighterInfo(int productId);

  std::string ToString() const;
};

/// What each level adds while a creature is at a tier: a row of the catalogue's `fighter_update`.
struct DBFighterUpdate : FighterStats {
  int fighter_update_id = 0;
  int tier = 0;
  int rarity = 0;
  std::string c1, c2, c3, c4, c5, c6, c7, c8, c9;

  static const std::vector<const DBFighterUpdate*>& GetAllFighterUpdate();
  /// The first such row, or null.
  static const DBFighterUpdate* Create(int tier, int rarity);
  static const DBFighterUpdate* Create(int primaryKey);
};

/// A tier, with the price and the bonuses of evolving into it: a row of the catalogue's `fighter_evolve`.
struct DBFighterEvolve : FighterStats {
  int fighter_evolve_id = 0;
  int tier = 0;
  int rarity = 0;
  /// A resource list.
  std::string evolve_price;
  /// The highest level at this tier.
  int level_capacity = 0;
  std::string c1, c2, c3, c4, c5, c6, c7, c8, c9;

  static const std::vector<const DBFighterEvolve*>& GetAllFighterEvolve();
  /// The last such row, or an empty record.
  static const DBFighterEvolve& Create(int tier, int rarity);
  static DBFighterEvolve Create(int primaryKey);
};
