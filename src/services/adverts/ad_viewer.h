#pragma once

#include <string>
#include <string_view>

#include "services/adverts/ad_callback.h"

namespace Marlo {

/// Where every reward offer asks for its advert: a network video when one is ready, else a house advert, which always
/// is.
class AdViewer {
 public:
  static constexpr std::string_view KeyLastForcedCrossPromoIndex = "LastForcedCrossPromoIndex";

  static AdViewer& Instance();

  /// `callback` is answered once, after the advert has closed: true when the reward is earned. `source` names the
  /// placement in analytics and telemetry. A request made while another waits takes its place.
  void ShowVideoAdOrCrossPromo(AdCallback callback, std::string_view source);

 private:
  bool ShouldForceCrossPromoAd();
  bool ShowOnlineVideoAd();
  void ShowCrossPromoAd();
  void OnlineAdViewCompleted(bool success);
  void CrossPromoAdViewCompleted(bool success);
  void ThingsToDoBeforeAdOpened(bool isOnlineAd) const;
  void ThingsToDoAfterAdClosed(bool success, bool isOnlineAd) const;
  void GiveRewardToCaller(bool success);

  AdCallback adViewCompleteCallback;
  std::string adSource;
};

}  // namespace Marlo
