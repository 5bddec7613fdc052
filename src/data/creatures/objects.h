#pragma once

#include <string_view>

#include "data/creatures/db_my_product.h"

struct DBFighterInfo;

/// A creature's age, which chooses its size and its skin.
namespace Objects {

inline constexpr int kYoungAge = 1;
inline constexpr int kAdultAge = 4;
inline constexpr int kLegendaryAge = 7;

inline int ProductLevel(const DBMyProduct& myProduct) { return myProduct.my_level; }

/// One of the three ages.
int ProductAgeLevel(int level, const DBFighterInfo* fighterInfo = nullptr);
int ProductAgeLevel(const DBMyProduct& myProduct, const DBFighterInfo* fighterInfo = nullptr);

/// The letter of an age's skin: "a", "b" or "c".
std::string_view ProductAgeSuffix(int ageLabel);
/// The same for a level.
std::string_view ProductAgeSuffix(int level, const DBFighterInfo* fighterInfo);
std::string_view ProductAgeSuffix(const DBMyProduct& myProduct, const DBFighterInfo* fighterInfo = nullptr);

}  // namespace Objects
