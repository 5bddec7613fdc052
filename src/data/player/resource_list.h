#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

/// Resource ids. Only the positive ones are balances of the wallet.
namespace ResourceIndex {
enum : int {
  productRewardIndex = -2,
  xpIndex = -1,
  coinsIndex = 1,
  foodsIndex = 2,
  bucksIndex = 3,
  evoMatarialsIndex = 4
};
}

struct ResourceAmount {
  int id = 0;
  int amount = 0;

  bool operator==(const ResourceAmount&) const = default;
};

/// Reads a price or reward such as "2,20;1,5" (20 foods and 5 coins). Throws unless every part is two integers.
std::vector<ResourceAmount> ParseResourceList(std::string_view list);

/// The sum, held at the ends of the range instead of overflowing.
constexpr int SaturatingAdd(int value, int64_t change) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<int64_t>(value + change, Limits::min(), Limits::max()));
}

/// A reward by kind.
struct RPGRewardData {
  int coinsValue = 0;
  int foodsValue = 0;
  int bucksValue = 0;
  int xpValue = 0;

  static RPGRewardData Create() { return {}; }
  /// An id of no other kind counts as coins; of two pairs of one kind the later holds.
  static RPGRewardData Create(std::string_view strRewardData);
  /// As ParseResourceList, but passes over empty parts.
  static std::vector<ResourceAmount> ResourceReward(std::string_view strResourceValue);
};
