/*
 * Reads catalogue entries from JSON and derives their media paths, store links and event names.
 */
#include "services/cross_promo/house_ad.h"

#include <nlohmann/json.hpp>

#include "core/application.h"
#include "core/delimited_text.h"
#include "platform/json.h"

namespace Marlo {

// The JSON keys are the field names themselves, so renaming a field changes the format. An absent
// key leaves the field's default.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HouseAd, name, bundleId, folder_name, storelink, icon_name, videoname,
                                                endcardname, clipWeight)

std::string HouseAd::MediaPath(std::string_view file) const { return fmt::format("Ads/{}/{}", folder_name, file); }

std::string HouseAd::ConversionURL() const {
  // The text begins with "&", so the store link must already carry a query. %3D and %26 are an
  // escaped "=" and "&", which keep both utm values inside the one referrer parameter.
  return fmt::format("{}&referrer=utm_source%3D{}%26utm_medium%3D_Marlo_AD", storelink, Application::identifier);
}

std::string HouseAd::EventTag(bool isNetworkAvailable) const {
  const std::vector<std::string> parts = Split(PackageNameOf(storelink), ".");
  // The first part of the package name is dropped and the rest joined: "com.abc.def" gives
  // "OwnAdON_ZEB_abcdef" when online.
  return fmt::format("{}ZEB_{}", isNetworkAvailable ? "OwnAdON_" : "OwnAdOFF_",
                     fmt::join(parts.begin() + 1, parts.end(), ""));
}

std::vector<HouseAd> ParseHouseAds(std::string_view json) {
  try {
    return platform::ParseJson(json).at("ads").get<std::vector<HouseAd>>();
  } catch (const nlohmann::json::exception&) {
    // One entry with a value of the wrong type empties the whole list, just as broken JSON or a
    // missing "ads" does.
    return {};
  }
}

std::string PackageNameOf(std::string_view storeURL) { return Split(storeURL, "=").back(); }

}  // namespace Marlo
