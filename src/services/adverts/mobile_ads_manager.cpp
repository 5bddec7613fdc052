/*
 * Loads an interstitial ahead of need and controls the banner. Init requests the first
 * interstitial, and the end of a show, whether a normal close or a failed display, answers the
 * caller and requests the next. Banner calls reach the controller only while the remote switch is
 * on.
 */
#include "services/adverts/mobile_ads_manager.h"

#include "core/constants.h"
#include "core/tag_manager.h"
#include "services/adverts/ad_placement.h"
#include "services/adverts/applovin_controller.h"
#include "services/analytics/firebase_manager.h"
#include "services/counters.h"
#include "services/telemetry/networking.h"

namespace Marlo {

MobileAdsManager& MobileAdsManager::GetInstance() { return ProcessState<MobileAdsManager>(); }

void MobileAdsManager::Init() {
  LoadInterstitialAd();
  // Loading comes first because the controller ignores ShowBanner until LoadBanner has run.
  LoadBanner();
  ShowBanner();
}

void MobileAdsManager::LoadInterstitialAd() {
  const auto InterstitialAdLoaded = [](bool) { LogEvent("gae_InterstitialLoad"); };
  ApplovinController::Instance->LoadInterstitialAd(AdPlacement::applovin_default_interstitial_key(),
                                                   InterstitialAdLoaded);
  Networking& networking = Networking::getInstance();
  // The request is reported under the source set last, which may come from ReportInterstitial or
  // from AdViewer.
  networking.sendUserAdStatus({.request_sent = 1}, networking.video_ad_source, false);
}

bool MobileAdsManager::IsInterstitialAdAvialable() const {
  // The reference is tested first, so without a registered controller the answer is false and
  // nothing is dereferenced.
  return ApplovinController::Instance && ApplovinController::Instance->IsInterstitialAdAvailable();
}

void MobileAdsManager::ReportInterstitial(std::string_view placement) {
  Networking& networking = Networking::getInstance();
  networking.video_ad_source = placement;
  networking.sendUserAdStatus({.ad_show = 1, .ad_cross = 1, .adshow_complete = 1}, placement, false);
}

void MobileAdsManager::ShowInterstitial(AdCallback interstitialAdClosedCallback) {
  onInterstitialAdClosed = std::move(interstitialAdClosedCallback);
  if (!IsInterstitialAdAvialable()) {
    Answer(onInterstitialAdClosed, false);
    return;
  }

  ApplovinController::Instance->ShowIterstitialAd([this](bool result) { InterstitialAdClosed(result); });
  LogEvent("gae_InterstitialShow");
  // Shows are counted when they are requested, not when they close, so a display that fails
  // afterwards is in the count too. VideoAdsManager differs: it counts at the close.
  UpdateIntAdShowCounter();
}

void MobileAdsManager::UpdateIntAdShowCounter() {
  RaiseCounter(IntAdCounterKey, Constants::IntAdCountStart);
  ++Networking::getInstance().total_int_ad_show_counter;
}

void MobileAdsManager::InterstitialAdClosed(bool result) {
  // The caller gets its answer before the next load starts, so game flow does not depend on that
  // request.
  Answer(onInterstitialAdClosed, result);
  LogEvent("gae_InterstitialCompleted");
  LoadInterstitialAd();
}

void MobileAdsManager::LoadBanner() {
  if (!TagManager::IsBannerActivated()) return;
  ApplovinController::Instance->LoadBanner(AdPlacement::applovin_default_banner_key());
}

void MobileAdsManager::ShowBanner() {
  if (TagManager::IsBannerActivated()) ApplovinController::Instance->ShowBanner();
}

void MobileAdsManager::HideBanner() {
  if (TagManager::IsBannerActivated()) ApplovinController::Instance->HideBanner();
}

}  // namespace Marlo
