/*
 * Turns a creature's level into one of three ages, using thresholds from TagManager, and the age
 * into a skin letter.
 */
#include "data/creatures/objects.h"

#include "core/tag_manager.h"

namespace Objects {

int ProductAgeLevel(int level, const DBFighterInfo* fighterInfo) {
  if (level < TagManager::GetAdultAgeLevelOf(fighterInfo)) return kYoungAge;
  return level < TagManager::GetLegendaryAgeLevelOf(fighterInfo) ? kAdultAge : kLegendaryAge;
}

int ProductAgeLevel(const DBMyProduct& myProduct, const DBFighterInfo* fighterInfo) {
  return ProductAgeLevel(myProduct.my_level, fighterInfo);
}

// Takes an age, not a level: 7 alone gives "c", while 7 with a fighterInfo is first converted as a
// level. Any other label gives "b".
std::string_view ProductAgeSuffix(int ageLabel) {
  if (ageLabel == kYoungAge) return "a";
  return ageLabel == kLegendaryAge ? "c" : "b";
}

std::string_view ProductAgeSuffix(int level, const DBFighterInfo* fighterInfo) {
  return ProductAgeSuffix(ProductAgeLevel(level, fighterInfo));
}

std::string_view ProductAgeSuffix(const DBMyProduct& myProduct, const DBFighterInfo* fighterInfo) {
  return ProductAgeSuffix(myProduct.my_level, fighterInfo);
}

}  // namespace Objects
