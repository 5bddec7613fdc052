/*
 * Fills an AdvertDiscount from a creature's coin price, its stored view count and the shared
 * divisor, which ReadRemoteRule sets.
 */
#include "meta/upgrade/advert_discount.h"

#include "core/constants.h"
#include "core/delimited_text.h"
#include "core/tag_manager.h"
#include "data/creatures/db_product_info.h"
#include "data/player/resources_data.h"
#include "engine/scene/engine.h"

AdvertDiscount AdvertDiscount::For(const DBProductInfo& creature) {
  return {
      .fullPrice = static_cast<int>(ResourcesData::GetAmountResource(creature.buy_price, ResourceIndex::coinsIndex)),
      .views = Prefs().GetInt(Constants::GetAdViewCountTag(creature.productid)),
      .divisor = Constants::adViewCountDivisor()};
}

bool AdvertDiscount::ReadRemoteRule() {
  const auto rule = TryParseInts(TagManager::GetBuyProductADValue(), ",").value_or(std::vector<int>{});
  // A rule of 1,50 offers adverts at 50 coins a view. A missing or non-positive second number
  // gives the default, keeping zero out of ViewsNeeded's division.
  Constants::adViewCountDivisor() = rule.size() >= 2 && rule[1] >= 1 ? rule[1] : Constants::kDefaultAdViewCountDivisor;
  return !rule.empty() && rule[0] != 0;
}
