/*
 * Answers questions about elements and rarities from two constant tables, and draws the opponents
 * of a league battle. Every lookup by element goes through ElementOf, which has an answer for
 * unknown ids too, while reads of a rarity row by type are guarded by IsRarity.
 * GetProductLeagueFinish turns the player's progress into a target power, TriplesNear lists the
 * element teams close to it, and DrawCreature turns each element of the drawn team into a product
 * id.
 */
#include "data/creatures/elements.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/constants.h"
#include "core/delimited_text.h"
#include "core/tag_manager.h"
#include "data/app_delegate.h"
#include "data/creatures/db_product_info.h"
#include "data/lands/db_products_land.h"
#include "engine/scene/engine.h"
#include "engine/scene/random.h"

namespace Elements {
namespace {

struct Element {
  std::string_view name, saurelWaterName, saurelName;
  double power;
  std::string_view pack;
  int candyId, stageId, glowId;
};

// A row's position, counted from 1, is the element's id, so reordering rows changes what stored
// ids mean. The last row must keep the highest power, because GetProductLeagueFinish caps its
// target at three times that value, 4.65.
constexpr std::array kElements{
    Element{"Water", "Reef", "Riverside", 1.1, "elementalpack1", 1, 5502, 5602},
    Element{"Fire", "Volcano", "Volcano", 1.05, "elementalpack2", 6, 5501, 5601},
    Element{"Nature", "Coral", "Forest", 1.3, "elementalpack3", 4, 5500, 5600},
    Element{"Air", "Grass", "Grassland", 1.25, "elementalpack4", 1, 5502, 5602},
    Element{"Earth", "Sandstone", "Desert", 1.0, "elementalpack5", 4, 5500, 5600},
    Element{"Electric", "Rock", "Rock", 1.15, "elementalpack6", 5, 5504, 5604},
    Element{"Magic", "Stone", "Ripanian", 1.2, "elementalpack7", 7, 5503, 5603},
    Element{"Moon", "Swamp", "Swamp", 1.35, "elementalpack8", 7, 5503, 5603},
    Element{"Sun", "Cave", "Cave", 1.4, "elementalpack9", 5, 5504, 5604},
    Element{"War", "Mountain", "Mountain", 1.45, "elementalpack10", 6, 5501, 5601},
    Element{"King", "Highlands", "Highlands", 1.5, "elementalpack11", 5, 5504, 5604},
    Element{"Legendary", "Legendary", "Legendary", 1.55, "elementalpack12", 2, 5505, 5605},
};
constexpr int kElementCount = kElements.size();

struct Rarity {
  int low, high;
  std::string_view name;
  int fightTurns;
};

// The ranges run from 1 to 150 without a gap, and a row's position, counted from 1, is the rarity
// type.
constexpr std::array kRarities{
    Rarity{1, 5, "Mage", 4},       Rarity{6, 15, "Ranger", 3},   Rarity{16, 40, "Warrior", 3},
    Rarity{41, 80, "Assassin", 2}, Rarity{81, 150, "Priest", 2},
};

// An id outside 1 to 12 gets power 1, empty texts and its own number as candy id, so callers need
// no range check.
Element ElementOf(int id) {
  if (id >= 1 && id <= kElementCount) return kElements[id - 1];
  return {.power = 1, .candyId = id, .stageId = 5500, .glowId = 5600};
}

bool IsRarity(int type) { return type >= 1 && type <= NumberofRarity(); }

using Triple = std::array<int, 3>;

/// The teams of three elements whose power is at most 0.1 below the target.
std::vector<Triple> TriplesNear(double target) {
  // The bounds and the sum are all narrowed to float, so that rounding in the last digits of a
  // double does not shut out a team lying exactly on the target. For 3.6 the window is 3.5 to 3.6,
  // and three elements of 1.2 fit.
  const auto low = static_cast<float>(target - 0.1f);
  const auto high = static_cast<float>(target);
  std::vector<Triple> triples;
  for (int j = 1; j <= kElementCount; ++j) {
    for (int k = 1; k <= kElementCount; ++k) {
      for (int l = 1; l <= kElementCount; ++l) {
        const auto power = static_cast<float>(ElementOf(j).power + ElementOf(k).power + ElementOf(l).power);
        if (power >= low && power <= high) triples.push_back({j, k, l});
      }
    }
  }
  return triples;
}

/// Draws any entry but the last, unless that is the only one.
template <class T>
T Draw(const std::vector<T>& list) {
  return list[Random::Range(0, static_cast<int>(list.size()) - 1)];
}

// Falls back from the wanted element to Fire, then to the start creature. Draw needs at least one
// entry, hence the test for an empty list.
int DrawCreature(int element) {
  constexpr int kFire = 2;
  for (int id : {element, kFire}) {
    const auto creatures = DBProductInfo::GetElementaLALLProducts(id, 0);
    if (!creatures.empty()) return Draw(creatures)->productid;
  }
  return AppDelegate::startProductId;
}

}  // namespace

int NumberofElement() { return kElementCount; }

std::string NameOfElement(int element) {
  const std::string& bundle = AppDelegate::sharedManager().bundleIdentifier;
  if (bundle == "com.quorbel.vallory2014") return std::string(ElementOf(element).saurelWaterName);
  if (bundle == "Saurel") return std::string(ElementOf(element).saurelName);
  return std::string(ElementOf(element).name);
}

std::string NameOfElement(const DBProductsLandInfo& productLandInfo) {
  if (productLandInfo.elementid <= 0) return productLandInfo.land_name;
  return NameOfElement(productLandInfo.elementid) + " Habitat";
}

// An empty list reads as id 0, whose power is 1. Element 1 with "2,3" gives (1.1 + 1.05) * 0.5 =
// 1.075.
double FactorForElement(int elementId, std::string_view otherElements) {
  const auto others = SplitNonEmpty(otherElements, ",");
  return (ElementOf(elementId).power + ElementOf(others.empty() ? 0 : ParseInt(others.front())).power) * 0.5;
}

// Level 1 gives Earth (id 5, power 1.0), level 3 gives Water (id 1, power 1.1), and levels above
// 12 give id 12.
int ElementIdForLevel(int level) {
  if (level < 1) return -1;

  std::array<int, kElementCount> ids;
  std::iota(ids.begin(), ids.end(), 1);
  std::ranges::sort(ids, {}, [](int id) { return ElementOf(id).power; });
  return ids[std::min(level, kElementCount) - 1];
}

int CandyIdForElementId(int elementid) { return ElementOf(elementid).candyId; }

std::string EggNameForElementId(int elementid) {
  return fmt::format("nursery-egg-candy-element-id-{}.png", CandyIdForElementId(elementid));
}

int SPProductStageIdForCandyElementId(int elementid) { return ElementOf(elementid).stageId; }

int SPProductGlowIdForCandyElementId(int elementid) { return ElementOf(elementid).glowId; }

std::string GetPackNameForProduct(int productId) {
  return std::string(ElementOf(DBProductInfo::GetProductInfo(productId).elementid).pack);
}

int NumberofRarity() { return kRarities.size(); }

std::string NameOfRarity(int rarityType) {
  return std::string(IsRarity(rarityType) ? kRarities[rarityType - 1].name : "");
}

// With a multiplier of 50, rarity 1 gives (5 - 1) * 0.5 / 5 + 1 = 1.4, and rarity 5 gives 1.
double RarityFactorForProduct(const DBProductInfo* productInfo) {
  if (!productInfo) return 1;
  const double multiplier = TagManager::RarityFactorMultiplier() / 100.0f;
  return (NumberofRarity() - productInfo->rarity) * multiplier / NumberofRarity() + 1;
}

std::vector<int> LowHighRarityForType(int rarityType) {
  if (!IsRarity(rarityType)) return {};
  return {kRarities[rarityType - 1].low, kRarities[rarityType - 1].high};
}

std::string GetProbabilityRangeOfRarity(int rarity) {
  return fmt::to_string(fmt::join(LowHighRarityForType(rarity), ","));
}

// A value of 50 lies in 41 to 80 and gives type 4; one outside 1 to 150 gives type 5.
int RarityIypeForProbability(int probability) {
  for (int type = 1; const Rarity& rarity : kRarities) {
    if (probability >= rarity.low && probability <= rarity.high) return type;
    ++type;
  }
  return NumberofRarity();
}

int GetProductRarityfromProbality(int probability) { return RarityIypeForProbability(probability); }

int GetFightTurnfromRarityType(int rarityType) {
  return IsRarity(rarityType) ? kRarities[rarityType - 1].fightTurns : 2;
}

int GetFightTurnfromProbality(int probability) {
  return GetFightTurnfromRarityType(GetProductRarityfromProbality(probability));
}

std::array<int, 3> GetProductLeagueFinish(int battleId) {
  const double leagues = Prefs().GetInt(Constants::totalLeagueCompleted);
  // Each battle adds 0.02 and each completed league as much as seven battles. Battle 1 after five
  // leagues wants 3 + 0.02 * (1 + 35 - 15) = 3.42.
  const double wanted = std::min(3.0 + 0.02 * (battleId + 7 * leagues - 15), 3 * kElements.back().power);
  double target = std::round(wanted * 100) / 100;

  auto triples = TriplesNear(target);
  // The third empty pass jumps to 3.6, which three elements of 1.2 reach, so the loop ends. Battle
  // 1 before any completed league tries 2.72, 2.62 and 2.52, all below the weakest team's 3.0, and
  // then 3.6.
  for (int emptyPasses = 1; triples.empty(); ++emptyPasses) {
    target = emptyPasses == 3 ? 3.6 : target - 0.1;
    triples = TriplesNear(target);
  }

  Triple team = Draw(triples);
  for (int& member : team) member = DrawCreature(member);
  return team;
}

}  // namespace Elements
