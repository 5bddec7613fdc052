#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Marlo {

/// One entry of a catalogue of the maker's other games.
struct HouseAd {
  std::string name;
  std::string bundleId;
  /// The folder under Ads that holds the three media.
  std::string folder_name;
  std::string storelink;
  std::string icon_name;
  std::string videoname;
  std::string endcardname;
  /// How often the entry is drawn, relative to the others.
  int clipWeight = 0;

  std::string MediaPath(std::string_view file) const;
  /// The store link with this game as its referrer.
  std::string ConversionURL() const;
  /// Names the entry in analytics events.
  std::string EventTag(bool isNetworkAvailable) const;
};

/// The entries of a catalogue's JSON text; none when it is no catalogue.
std::vector<HouseAd> ParseHouseAds(std::string_view json);

/// What follows the last "=" of a store link, or the whole link.
std::string PackageNameOf(std::string_view storeURL);

}  // namespace Marlo
