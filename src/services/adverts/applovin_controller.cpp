/*
 * Drives the advert mediation through start, load and show, and turns its events into answers to
 * stored callbacks. Start-up attaches the event handlers and then answers the init callback. A
 * load stores its callback and unit id, and the later availability test and show use that same id.
 * Each format has one slot for the load callback and one for the close callback, so a newer
 * request replaces a waiting one.
 */
#include "services/adverts/applovin_controller.h"

#include "engine/scene/first_instance.h"
#include "platform/ad_mediation.h"
#include "services/adverts/ad_placement.h"

namespace Marlo {
namespace {

using enum platform::AdMediation::Format;

platform::AdMediation& Sdk() { return TheDevice().Adverts(); }

}  // namespace

void ApplovinController::OnCreate() {
  // A component that is not registered as the first stops here and never listens for the start.
  if (!RegisterFirst(Instance, *this)) return;

  object.KeepAcrossLevels();
  Listen(Sdk().initialized, &ApplovinController::OnInitialized);
}

void ApplovinController::Init(AdCallback initCallback) {
  onInitCallback = std::move(initCallback);
  if (isReady) {
    Answer(onInitCallback, true);
  } else if (!std::exchange(isStarting, true)) {
    // std::exchange sets isStarting and returns its old value, so a second Init during the start
    // only leaves its callback waiting for OnInitialized.
    Sdk().Initialize(AdPlacement::applovin_app_key());
  }
}

void ApplovinController::OnInitialized() {
  // A repeated event must not attach the handlers again, or one advert event would run them twice.
  if (std::exchange(isReady, true)) return;

  // The handlers go in before the answer, because VideoAdsManager begins its first loads from that
  // callback and depends on their events.
  InitRewardedAd();
  InitInterstitialAd();
  Answer(onInitCallback, true);
}

void ApplovinController::InitRewardedAd() {
  auto& events = Sdk().EventsOf(Rewarded);
  Listen(events.loaded, &ApplovinController::OnRewardedAdLoadedEvent);
  Listen(events.loadFailed, &ApplovinController::OnRewardedAdLoadFailedEvent);
  Listen(events.hidden, &ApplovinController::OnRewardedAdHiddenEvent);
  Listen(events.displayFailed, &ApplovinController::OnRewardedAdFailedToDisplayEvent);
  Listen(events.rewardReceived, &ApplovinController::OnRewardedAdReceivedRewardEvent);
}

void ApplovinController::LoadRewardedAd(const std::string& adUnitId, AdCallback adLoadCallback) {
  onRWAdLoadCallback = std::move(adLoadCallback);
  rewardedAdUnitId = adUnitId;
  Sdk().Load(Rewarded, adUnitId);
}

bool ApplovinController::IsRewardedAdAvailable() const { return Sdk().IsReady(Rewarded, rewardedAdUnitId); }

void ApplovinController::ShowRewardedAd(AdCallback closeCallback) {
  onRWCloseCallback = std::move(closeCallback);
  if (!IsRewardedAdAvailable()) return;

  // The hide event answers with this flag. Without the reset, a reward from an earlier advert
  // would also pay for one that is closed early.
  rewardPending = false;
  Sdk().Show(Rewarded, rewardedAdUnitId);
}

void ApplovinController::InitInterstitialAd() {
  auto& events = Sdk().EventsOf(Interstitial);
  Listen(events.loaded, &ApplovinController::OnInterstitialLoadedEvent);
  Listen(events.loadFailed, &ApplovinController::OnInterstitialLoadFailedEvent);
  Listen(events.hidden, &ApplovinController::OnInterstitialHiddenEvent);
  Listen(events.displayFailed, &ApplovinController::OnInterstitialAdFailedToDisplayEvent);
}

void ApplovinController::LoadInterstitialAd(const std::string& adUnitId, AdCallback adLoadCallback) {
  onINTAdLoadCallback = std::move(adLoadCallback);
  interstitialAdUnitId = adUnitId;
  Sdk().Load(Interstitial, adUnitId);
}

bool ApplovinController::IsInterstitialAdAvailable() const { return Sdk().IsReady(Interstitial, interstitialAdUnitId); }

void ApplovinController::ShowIterstitialAd(AdCallback closeCallback) {
  onINTCloseCallback = std::move(closeCallback);
  if (IsInterstitialAdAvailable()) Sdk().Show(Interstitial, interstitialAdUnitId);
}

void ApplovinController::LoadBanner(const std::string& adUnit) {
  bannerAdUnitId = adUnit;
  isBannerInitialised = true;
  Sdk().CreateBanner(adUnit);
}

void ApplovinController::ShowBanner() {
  // Before LoadBanner has run, no banner has been created under bannerAdUnitId, so there is
  // nothing to show.
  if (isBannerInitialised) Sdk().SetBannerShown(bannerAdUnitId, true);
}

void ApplovinController::HideBanner() {
  if (isBannerInitialised) Sdk().SetBannerShown(bannerAdUnitId, false);
}

}  // namespace Marlo
