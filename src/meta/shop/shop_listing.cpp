/*
 * Filters creatures by level and sorts them; both functions work on copies.
 */
#include "meta/shop/shop_listing.h"

#include <algorithm>

namespace ShopListing {

Creatures UpToLevel(Creatures creatures, int playerLevel) {
  std::erase_if(creatures, [&](const DBProductInfo* creature) { return creature->level > playerLevel; });
  // Stable, so creatures of equal level keep their order.
  std::ranges::stable_sort(creatures, std::greater{}, &DBProductInfo::level);
  return creatures;
}

Creatures ForCatalogue(Creatures unowned, const Creatures& catalogue, int playerLevel) {
  std::erase_if(unowned, [](const DBProductInfo* creature) { return creature->level <= 0; });
  // Tested after the filter: unowned creatures of level 0 or below do not count.
  return UpToLevel(unowned.empty() ? catalogue : unowned, playerLevel);
}

}  // namespace ShopListing
