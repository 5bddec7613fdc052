#pragma once

#include "data/creatures/db_product_info.h"

/// Which creatures the shops show, the highest level first.
namespace ShopListing {

using Creatures = std::vector<const DBProductInfo*>;

/// Those that a player of that level may buy.
Creatures UpToLevel(Creatures creatures, int playerLevel);
/// The unowned ones that are for sale, or the whole catalogue once there are none.
Creatures ForCatalogue(Creatures unowned, const Creatures& catalogue, int playerLevel);

}  // namespace ShopListing
