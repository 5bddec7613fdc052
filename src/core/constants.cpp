#include "core/constants.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/scene/random.h"

namespace {

struct AdViewPricing {
  int divisor = Constants::kDefaultAdViewCountDivisor;
};

}  // namespace

std::string Constants::GetMapIndexKey(int mapIndex) { return fmt::format("PlayCount{}", mapIndex); }

std::string Constants::GetAdViewCountTag(int productId) { return fmt::format("{}{}", productId, adViewCount); }

int& Constants::adViewCountDivisor() { return ProcessState<AdViewPricing>().divisor; }

std::vector<std::string> Constants::GetBotNameList(int length) {
  const size_t wanted = std::clamp<int>(length, 0, BotName.size());
  std::vector<std::string> names;
  while (names.size() < wanted) {
    const std::string_view name = Random::Pick(BotName);
    if (std::ranges::find(names, name) == names.end()) names.emplace_back(name);
  }
  return names;
}
