/*
 * Reads the mediation account key and the three default advert unit ids from the device settings
 * on each call, so no value is cached here.
 */
#include "services/adverts/ad_placement.h"

#include "engine/scene/engine.h"

namespace Marlo::AdPlacement {

std::string applovin_app_key() { return TheDevice().Setting("applovin_app_key"); }
std::string applovin_default_rewarded_key() { return TheDevice().Setting("applovin_default_rewarded_key"); }
std::string applovin_default_interstitial_key() { return TheDevice().Setting("applovin_default_interstitial_key"); }
std::string applovin_default_banner_key() { return TheDevice().Setting("applovin_default_banner_key"); }

}  // namespace Marlo::AdPlacement
