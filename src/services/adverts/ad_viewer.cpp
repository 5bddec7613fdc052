/*
 * Takes a reward request down one of three routes: a house advert forced by the number of videos
 * watched, a network video, or a house advert as the fallback. The callback and source name stay
 * in the object while the advert runs, so it holds one request at a time. Both closing paths log a
 * success and then pass the result to the caller.
 */
#include "services/adverts/ad_viewer.h"

#include "core/tag_manager.h"
#include "services/adverts/video_ads_manager.h"
#include "services/analytics/firebase_manager.h"
#include "services/cross_promo/ad_loader.h"
#include "services/telemetry/networking.h"

namespace Marlo {

AdViewer& AdViewer::Instance() { return ProcessState<AdViewer>(); }

void AdViewer::ShowVideoAdOrCrossPromo(AdCallback callback, std::string_view source) {
  adViewCompleteCallback = std::move(callback);
  adSource = source.empty() ? "DefaultAdSource" : source;
  LogEvent(std::string(source) + "AdWatchCalled");
  LogEvent("gae_RewadwatchClicked");

  // The order matters: when the first test returns true it has already shown a house advert, so
  // neither of the other routes may follow.
  if (!ShouldForceCrossPromoAd() && !ShowOnlineVideoAd()) ShowCrossPromoAd();
}

bool AdViewer::ShouldForceCrossPromoAd() {
  const int watched = Prefs().GetInt(VideoAdsManager::RWAdsImpressionKey);
  const bool isListed = std::ranges::count(TagManager::ForcedCrossPromoIndices(), watched) > 0;
  // A house advert does not raise the watched count, so the stored index stops a repeat. With 3
  // and 6 listed, the request at count 3 forces one and stores 3; the next, still at 3, goes on to
  // the network video.
  if (!isListed || watched <= Prefs().GetInt(KeyLastForcedCrossPromoIndex)) return false;

  ShowCrossPromoAd();
  LogEvent(adSource + "ForcedCrossPromo");
  Prefs().SetInt(KeyLastForcedCrossPromoIndex, watched);
  return true;
}

bool AdViewer::ShowOnlineVideoAd() {
  if (!VideoAdsManager::Instance->IsVideoAdsAvailable()) {
    DebugLog("CP_ADREQ_RW => NOT AVAILABLE....");
    return false;
  }

  // This must precede the show, because ShowVideoAds reports its step under the telemetry source
  // set here.
  ThingsToDoBeforeAdOpened(true);
  VideoAdsManager::Instance->ShowVideoAds([this](bool success) { OnlineAdViewCompleted(success); });
  return true;
}

void AdViewer::ShowCrossPromoAd() {
  ThingsToDoBeforeAdOpened(false);
  AdLoader::Instance->ShowAd([this](bool success) { CrossPromoAdViewCompleted(success); });
}

void AdViewer::OnlineAdViewCompleted(bool success) {
  ThingsToDoAfterAdClosed(success, true);
  GiveRewardToCaller(success);
}

void AdViewer::CrossPromoAdViewCompleted(bool success) {
  ThingsToDoAfterAdClosed(success, false);
  GiveRewardToCaller(success);
}

void AdViewer::ThingsToDoBeforeAdOpened(bool isOnlineAd) const {
  if (isOnlineAd) {
    LogEvent(adSource + "OnlineAdOpen");
    LogEvent("gae_RewadwatchShow");
    Networking::getInstance().video_ad_source = adSource + "AdView";
  } else {
    LogEvent(adSource + "CrossPromoOpen");
    Networking::getInstance().cross_promo_ad_source = adSource + "AdView";
  }
}

void AdViewer::ThingsToDoAfterAdClosed(bool success, bool isOnlineAd) const {
  if (!success) return;

  LogEvent(adSource + (isOnlineAd ? "OnlineAdComplete" : "CrossPromoComplete"));
  if (isOnlineAd) LogEvent("gae_Rewadwatchcompleted");
}

void AdViewer::GiveRewardToCaller(bool success) {
  // Cleared before the answer, since the callback may request another advert and its new source
  // must survive.
  adSource.clear();
  Answer(adViewCompleteCallback, success);
}

}  // namespace Marlo
