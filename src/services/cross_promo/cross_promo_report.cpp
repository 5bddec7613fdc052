/*
 * Passes house advert events to Networking, whose fields hold the advert that started last. Later
 * click and completion records rely on those fields, so a start has to go through
 * ReportCrossPromoStart.
 */
#include "services/cross_promo/cross_promo_report.h"

#include "services/counters.h"

namespace Marlo {

void ReportCrossPromo(const CrossPromoStatus& status) {
  Networking& networking = Networking::getInstance();
  networking.sendUserCrossPromoAdStatus(status, networking.cross_promo_ad_source);
}

void ReportCrossPromoStart(std::string bundleId, std::string category, std::string type) {
  RaiseCounter(kCrossPromoAdCounterKey);
  Networking& networking = Networking::getInstance();
  ++networking.total_cross_promo_ad_show_counter;
  networking.cross_promo_ad_bundle_id = std::move(bundleId);
  networking.cross_promo_ad_category = std::move(category);
  networking.cross_promo_ad_type = std::move(type);
  // Sent last, once the fields above describe the new advert and no longer the one before.
  ReportCrossPromo({.ad_start = 1});
}

}  // namespace Marlo
