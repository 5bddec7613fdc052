#pragma once

#include "data/creatures/product_data.h"
#include "data/fighters/fighter_stats.h"

/// A creature's stats in battle. Its defence is counted into its health.
struct FighterAttributes : FighterStats {
  /// The creature that they were read from; null for computed ones.
  ProductRef productData;

  static FighterAttributes Create() { return {}; }
  /// From the stored fighter; a plain set of stats for null.
  static FighterAttributes Create(ProductRef productData);
  /// Computed for a kind of creature that has grown to a level, through tiers 0 to 5; a plain set for null.
  static FighterAttributes Create(const DBProductInfo* productInfo, const DBFighterInfo* fighterInfo, int fighterLevel);
  /// The same; all zero for null.
  static FighterAttributes Create(const DBProductInfo* productInfo, int fighterLevel);
};

/// The two fighters of one exchange.
struct FightAttributes {
  /// The `fighterType` for a hit by the player's fighter; with any other the opponent hits.
  static constexpr int kOwnHits = 1;

  FighterAttributes ownFighter;
  FighterAttributes oppFighter;

  /// Both must have been read from creatures.
  static FightAttributes Create(FighterAttributes ownFighter, FighterAttributes oppFighter);

  /// The damage of a hit in AppDelegate::selectedBattle. An automatic fight uses neither the skill nor the battle id.
  int HpMinusForFight(int fighterType, int skill, int battleId = 0) const;
  /// The multiplier applies to a fighter who strikes without moving.
  int HpMinusForFight(int fighterType, int skill, bool _willMove, double _damageMultiplier) const;

  /// The rule itself: the first five battles are gentler, and a hit always takes at least 10.
  static int Damage(int attack, double elementFactor, int battle);
};
