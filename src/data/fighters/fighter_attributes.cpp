/*
 * Builds the stats that a creature brings into battle and works out the damage of a hit. Stats are
 * either taken from a stored fighter or computed from the catalogue by walking through the tiers
 * up to a level. Only the first way sets productData, and the damage methods need it on both
 * sides, because they read the attack and the element through it.
 */
#include "data/fighters/fighter_attributes.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "data/app_delegate.h"
#include "data/fighters/db_element_factor.h"

namespace {

// Returned as it stands, without the step that adds defence to health: the health stays 90.
constexpr FighterStats kPlainStats{.power = 0, .attack = 100, .defence = 70, .health = 90, .speed = 50};
constexpr int kLastTier = 5;

// The defence also remains in its own field. A defence of 70 and a health of 90 give a health of
// 160, so this must run only once on a set of stats.
FighterAttributes WithDefenceInHealth(FighterStats stats) {
  stats.health += stats.defence;
  return {stats};
}

// 2.5 becomes 3, and -2.5 becomes -2.
int RoundHalfUp(double value) { return static_cast<int>(std::floor(value + 0.5)); }

}  // namespace

FighterAttributes FighterAttributes::Create(ProductRef productData) {
  if (!productData) return {kPlainStats};

  FighterAttributes attributes = WithDefenceInHealth(productData->myFighter);
  attributes.productData = std::move(productData);
  return attributes;
}

// Level 1 is the base, so fighterLevel - 1 steps are shared out over the tiers. With capacities of
// 10 and 20, level 15 means 14 steps: 10 with the gains of tier 0, then that tier's evolution
// bonus, then 4 with the gains of tier 1.
FighterAttributes FighterAttributes::Create(const DBProductInfo* productInfo, const DBFighterInfo* fighterInfo,
                                            int fighterLevel) {
  if (!productInfo || !fighterInfo) return {kPlainStats};

  FighterAttributes attributes = WithDefenceInHealth(*fighterInfo);
  int remaining = fighterLevel - 1;
  int previousCapacity = 0;
  for (int tier = 0; tier <= kLastTier && remaining != 0; ++tier) {
    const DBFighterEvolve& evolve = DBFighterEvolve::Create(tier, productInfo->rarity);
    // Capacities count from level 1 and not from the start of the tier, hence the subtraction of
    // the previous one.
    const int steps = std::min(evolve.level_capacity - previousCapacity, remaining);
    if (const auto* gains = DBFighterUpdate::Create(tier, productInfo->rarity)) attributes.AddStats(*gains, steps);

    previousCapacity = evolve.level_capacity;
    remaining -= steps;
    // The bonus is due only when steps are left for a further tier. A creature whose steps end
    // exactly at the capacity has not evolved yet.
    if (remaining > 0) attributes.AddStats(evolve);
  }
  return attributes;
}

FighterAttributes FighterAttributes::Create(const DBProductInfo* productInfo, int fighterLevel) {
  if (!productInfo) return {};

  const DBFighterInfo fighterInfo = DBFighterInfo::Create(productInfo->productid);
  return Create(productInfo, &fighterInfo, fighterLevel);
}

FightAttributes FightAttributes::Create(FighterAttributes ownFighter, FighterAttributes oppFighter) {
  return {std::move(ownFighter), std::move(oppFighter)};
}

// The attack comes from the stored fighter behind productData, so changing the attack in
// ownFighter or oppFighter does not alter the damage. Computed attributes have no productData and
// lead to the exception.
int FightAttributes::HpMinusForFight(int fighterType, int /*skill*/, int /*battleId*/) const {
  const ProductRef& attacker = (fighterType == kOwnHits ? ownFighter : oppFighter).productData;
  const ProductRef& defender = (fighterType == kOwnHits ? oppFighter : ownFighter).productData;
  if (!attacker || !defender) throw std::logic_error("A hit needs a creature on either side");

  const double factor =
      DBElementFactor::Create(attacker->productInfo->elementid, defender->productInfo->elementid).factor;
  return Damage(attacker->myFighter.attack, factor, AppDelegate::sharedManager().selectedBattle);
}

// The multiplier works on the finished damage, after the minimum of 10 has been applied: 10 with a
// multiplier of 0.5 gives 5.
int FightAttributes::HpMinusForFight(int fighterType, int skill, bool _willMove, double _damageMultiplier) const {
  const int damage = HpMinusForFight(fighterType, skill);
  return _willMove ? damage : RoundHalfUp(damage * _damageMultiplier);
}

// An attack of 20 with an element factor of 1.5 takes 60 in battle 3 and 90 in battle 6. An attack
// of 2 with a factor of 1 in battle 1 would take 4 and is raised to 10.
int FightAttributes::Damage(int attack, double elementFactor, int battle) {
  const int multiplier = battle >= 1 && battle <= 5 ? 2 : 3;
  return std::max(RoundHalfUp(multiplier * (elementFactor * attack)), 10);
}
