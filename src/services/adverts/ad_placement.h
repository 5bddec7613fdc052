#pragma once

#include <string>

namespace Marlo {

/// The operator's account key and advert units, read from the settings of the same names. Never log them.
namespace AdPlacement {

std::string applovin_app_key();
std::string applovin_default_rewarded_key();
std::string applovin_default_interstitial_key();
std::string applovin_default_banner_key();

}  // namespace AdPlacement

/// The slots that the remote list "adSearchOrder2" is made of.
enum class AdPlacementKey {
  adKey_facebook_high = 101,
  adKey_facebook_medium,
  adKey_facebook_low,
  adKey_facebook_default,
  adKey_facebook_upperTH,
  adKey_facebook_lowerTH,
  adKey_admob_25 = 201,
  adKey_admob_20,
  adKey_admob_15,
  adKey_admob_10,
  adKey_admob_07,
  adKey_admob_05,
  adKey_admob_03,
  adKey_admob_default,
  adKey_facebook_interstitial_01 = 301,
  adKey_facebook_interstitial_02,
  adKey_admob_interstitial_01 = 401,
  adKey_admob_interstitial_02,
  adKey_admob_interstitial_03,
  adKey_admob_interstitial_04,
  adKey_irnsrc_rw_01 = 501,
  adKey_irnsrc_int_01 = 601,
  adKey_applovin_rw_01 = 701,
  adKey_applovin_int_01 = 801,
};

}  // namespace Marlo
