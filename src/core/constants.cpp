/*
 * Builds the preference keys that contain a number, checks stored values against the kind their
 * keys are read as, and draws bot names. IsOfItsKind recognises numbered keys by the same prefix
 * and ending that the two key builders write, so a change to either format must be made in both
 * places.
 */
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

bool Constants::IsOfItsKind(std::string_view key, const platform::Preferences::Value& value) {
  if (key == dbVersionString) return !std::holds_alternative<int>(value);
  constexpr std::string_view kIntegers[]{SelectedProdcutId,
                                         levelUnderWater,
                                         crossPromoMiniAdCounter,
                                         vibration,
                                         sound,
                                         SessionCounter,
                                         domainId,
                                         totalVictory,
                                         tryThisSharkCount,
                                         tryThisSharkID,
                                         tryingSharkBool,
                                         chineseVersion,
                                         previousPlayedGame,
                                         gamePlayCounterTidemaw,
                                         totalLeagueCompleted};
  // Digits only, so a sign or an empty rest fails: "PlayCount3" and "8001AdViewCount" must hold
  // integers, while "PlayCount" alone may hold any kind.
  const auto isNumber = [](std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
  };
  constexpr std::string_view kPlayCount = "PlayCount";
  const bool isInteger = std::ranges::find(kIntegers, key) != std::end(kIntegers) ||
                         (key.starts_with(kPlayCount) && isNumber(key.substr(kPlayCount.size()))) ||
                         (key.ends_with(adViewCount) && isNumber(key.substr(0, key.size() - adViewCount.size())));
  return !isInteger || std::holds_alternative<int>(value);
}

// The reference lets a caller assign the divisor in place.
int& Constants::adViewCountDivisor() { return ProcessState<AdViewPricing>().divisor; }

std::vector<std::string> Constants::GetBotNameList(int length) {
  // A negative length gives an empty list. The upper limit also lets the loop below end, since it
  // could never collect more distinct names than BotName holds.
  const size_t wanted = std::clamp<int>(length, 0, BotName.size());
  std::vector<std::string> names;
  while (names.size() < wanted) {
    const std::string_view name = Random::Pick(BotName);
    // A name drawn again is skipped, so the number of draws varies.
    if (std::ranges::find(names, name) == names.end()) names.emplace_back(name);
  }
  return names;
}
