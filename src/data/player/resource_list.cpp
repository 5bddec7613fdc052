/*
 * Turns the text of prices and rewards into pairs of id and amount, and sorts a reward's pairs
 * into its four kinds. One parser serves the strict and the lenient reading.
 */
#include "data/player/resource_list.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/delimited_text.h"

namespace {

// The splitter decides what happens to empty parts: "2,20;;1,5" throws with Split but gives two
// pairs with SplitNonEmpty. It also cuts each pair into its fields.
std::vector<ResourceAmount> Parse(std::string_view list, decltype(Split) split) {
  std::vector<ResourceAmount> pairs;
  for (const std::string& part : split(list, ";")) {
    const auto fields = split(part, ",");
    if (fields.size() != 2) throw std::invalid_argument(fmt::format("\"{}\" is not a resource list", list));
    pairs.push_back({ParseInt(fields[0]), ParseInt(fields[1])});
  }
  return pairs;
}

}  // namespace

std::vector<ResourceAmount> ParseResourceList(std::string_view list) { return Parse(list, Split); }

std::vector<ResourceAmount> RPGRewardData::ResourceReward(std::string_view strResourceValue) {
  return Parse(strResourceValue, SplitNonEmpty);
}

RPGRewardData RPGRewardData::Create(std::string_view strRewardData) {
  RPGRewardData reward;
  for (const auto [id, amount] : ResourceReward(strRewardData)) {
    switch (id) {
      case ResourceIndex::foodsIndex:
        reward.foodsValue = amount;
        break;
      case ResourceIndex::bucksIndex:
        reward.bucksValue = amount;
        break;
      case ResourceIndex::xpIndex:
        reward.xpValue = amount;
        break;
      // Coins arrive here as well, so "1,5;4,9" ends with coinsValue at 9.
      default:
        reward.coinsValue = amount;
    }
  }
  return reward;
}
