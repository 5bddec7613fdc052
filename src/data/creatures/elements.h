#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

struct DBProductInfo;
struct DBProductsLandInfo;

/// The twelve elements and the five rarities, both counted from 1. An id beyond the tables has an empty name.
namespace Elements {

int NumberofElement();
std::string NameOfElement(int element);
std::string NameOfElement(const DBProductsLandInfo& productLandInfo);
/// The mean power of an element and of the first in a comma list; 1 stands for an unknown one.
double FactorForElement(int elementId, std::string_view otherElements);
/// The element whose power is the `level`-th lowest; -1 below level 1.
int ElementIdForLevel(int level);

int CandyIdForElementId(int elementid);
std::string EggNameForElementId(int elementid);
int SPProductStageIdForCandyElementId(int elementid);
int SPProductGlowIdForCandyElementId(int elementid);
std::string GetPackNameForProduct(int productId);

int NumberofRarity();
constexpr int NumberofStar() { return 5; }
std::string NameOfRarity(int rarityType);
double RarityFactorForProduct(const DBProductInfo* productInfo);
/// The lowest and highest probability value of a rarity; empty for an unknown one.
std::vector<int> LowHighRarityForType(int rarityType);
/// The same, joined by a comma.
std::string GetProbabilityRangeOfRarity(int rarity);
int RarityIypeForProbability(int probability);
int GetProductRarityfromProbality(int probability);
int GetFightTurnfromRarityType(int rarityType);
int GetFightTurnfromProbality(int probability);

/// Draws three creatures whose elements' power suits that league battle.
std::array<int, 3> GetProductLeagueFinish(int battleId);

}  // namespace Elements
