/*
 * Loads a catalogue from packaged JSON and draws entries from it by weight. Load hands the parsed
 * entries to the virtual SetAds, so AdsLibrary can filter them before the base class lays out the
 * ranges. Draw relies on adsWeight and allAdsGP having the same order and length.
 */
#include "services/cross_promo/ads_library.h"

#include <limits>

#include "core/application.h"
#include "core/log.h"
#include "data/app_delegate.h"
#include "engine/resources/resources.h"
#include "engine/scene/random.h"

namespace Marlo {
namespace {

constexpr const char* kCatalogue = "Ads/AdsGP";
constexpr const char* kRegionalCatalogue = "Ads/AdsGP_CN";

}  // namespace

Routine WeightedAds::Load(std::string path) {
  std::vector<Ad> ads = ParseHouseAds(Resources::LoadText(path).value_or(""));
  while (ads.empty()) {
    Log::L("Serializing ADs Data from JSON...[Still NULL]");
    co_await NextFrame();
  }
  SetAds(std::move(ads));
}

void WeightedAds::SetAds(std::vector<Ad> ads) {
  allAdsGP = std::move(ads);
  // The pointer leads into the list just replaced, so it must not outlive it.
  selectedAd = nullptr;
  adsWeight.clear();
  totalWeight = 0;
  for (const Ad& ad : allAdsGP) {
    // Weights 3, 0 and 2 give the ranges 0 to 2, 3 to 2 and 3 to 4 and a total of 5; the middle
    // one holds no number, so it is not drawn. A negative weight counts as 0, and the total cannot
    // overflow.
    const int weight = std::clamp(ad.clipWeight, 0, std::numeric_limits<int>::max() - totalWeight);
    adsWeight.push_back({totalWeight, totalWeight + weight - 1});
    totalWeight += weight;
  }
}

const HouseAd* WeightedAds::Draw() {
  const int draw = Random::Range(0, totalWeight);
  const auto owner =
      std::ranges::find_if(adsWeight, [draw](const Weight& range) { return range.start <= draw && draw <= range.end; });
  if (owner != adsWeight.end()) selectedAd = &allAdsGP[owner - adsWeight.begin()];
  if (!selectedAd && !allAdsGP.empty()) selectedAd = &allAdsGP.front();
  return selectedAd;
}

void AdsLibrary::Start() {
  object.KeepAcrossLevels();
  StartRoutine(Load(AppDelegate::IsChineseVersion() ? kRegionalCatalogue : kCatalogue));
}

void AdsLibrary::SetAds(std::vector<Ad> ads) {
  // Entries with a blank bundle id go as well as the game's own.
  std::erase_if(ads, [](const Ad& ad) {
    return ad.bundleId.find_first_not_of(" \t\r\n") == std::string::npos || ad.bundleId == Application::identifier;
  });
  CPMini_SelectedAd = nullptr;
  WeightedAds::SetAds(std::move(ads));
}

void AdsLibraryMini::Start() { StartRoutine(Load(kCatalogue)); }

}  // namespace Marlo
