/*
 * Runs the cycle that keeps a rewarded video ready: start the mediation, load, show, count, load
 * again. Once the mediation reports ready, the first load begins and MobileAdsManager is started
 * as well. Failed loads are retried at once until adSearchIndex reaches the length of the remote
 * sequence; from then on a pause comes first. Closing a video reports it, answers the caller and
 * starts the next load.
 */
#include "services/adverts/video_ads_manager.h"

#include "core/tag_manager.h"
#include "services/adverts/ad_placement.h"
#include "services/adverts/applovin_controller.h"
#include "services/adverts/idle_providers.h"
#include "services/adverts/mobile_ads_manager.h"
#include "services/analytics/facebook_manager.h"
#include "services/counters.h"

namespace Marlo {
namespace {

constexpr float restartAdLoadDelay = 10;

int LoadsBeforeBackOff() { return static_cast<int>(TagManager::GetAdSequence().size()); }

void IncrementRewardedAdImpressionCount() { RaiseCounter(VideoAdsManager::RWAdsImpressionKey); }

void ReportStep(const AdStatus& status) {
  Networking& networking = Networking::getInstance();
  networking.sendUserAdStatus(status, networking.video_ad_source, true);
}

// The two flags are complements, so a report carries either a completed load or a failed one.
void ReportLoad(bool success) {
  Networking::getInstance().sendUserAdStatus({.adload_complete = success, .adload_failed = !success}, "0", true);
}

}  // namespace

void VideoAdsManager::OnCreate() {
  if (RegisterFirst(Instance, *this)) object.KeepAcrossLevels();
}

void VideoAdsManager::Init() {
  SetRunningAdType();
  if (applovinInitFlag) return;

  ApplovinController::Instance->Init(Guarded([this](bool ready) { ApplovinInitialized(ready); }));
}

void VideoAdsManager::AdProviderInitialized(AdProvider provider) {
  // The order must match the enumerators of AdProvider, whose value is the index. A value past the
  // end makes at() throw.
  const std::array flags{&admobInitFlag, &fanInitFlag, &irnSrcInitFlag, &applovinInitFlag};
  *flags.at(static_cast<size_t>(provider)) = true;
  // Both calls below work through ApplovinController, so a report from another provider only sets
  // its flag until that one is ready.
  if (!applovinInitFlag) return;

  LoadAds();
  MobileAdsManager::GetInstance().Init();
}

std::string VideoAdsManager::GetAdsUnitId() { return AdPlacement::applovin_default_rewarded_key(); }

// Types without a case give null, which IsVideoAdsAvailable turns into false. ShowVideoAds uses
// the pointer untested and relies on having made that check first.
IAds* VideoAdsManager::RunningProvider() const {
  switch (runningAdType) {
    case VideoAdsType::VA_Applovin_Rewarded:
    case VideoAdsType::VA_Applovin_Interstitial:
      return ApplovinController::Instance.Get();
    case VideoAdsType::VA_IrnSrc:
    case VideoAdsType::VA_IrnSrc_Interstitial:
      return IrnSrcController::Instance.Get();
    default:
      return nullptr;
  }
}

bool VideoAdsManager::IsRunningInterstitials() const {
  return runningAdType == VideoAdsType::VA_Applovin_Interstitial ||
         runningAdType == VideoAdsType::VA_IrnSrc_Interstitial;
}

void VideoAdsManager::LoadAds() {
  SetRunningAdType();
  ReportStep({.request_sent = 1});
  ApplovinController::Instance->LoadRewardedAd(GetAdsUnitId(),
                                               Guarded([this](bool success) { OnRWAdLoadComplete(success); }));
}

void VideoAdsManager::OnRWAdLoadComplete(bool success) { success ? AdLoadCompleted() : AdLoadFailed(); }

void VideoAdsManager::AdLoadCompleted() {
  // A success takes back two failures and stops at zero: 3 becomes 1, and 1 becomes 0.
  adSearchIndex = std::max(adSearchIndex - 2, 0);
  ReportLoad(true);
}

void VideoAdsManager::AdLoadFailed() {
  // With a sequence of 4, the first three failures raise the index to 1, 2 and 3 and reload at
  // once; the fourth makes it 4 and starts the wait. RestartAdLoad then lowers it to 2, which
  // allows two loads before the next wait.
  if (++adSearchIndex < LoadsBeforeBackOff()) {
    ReportLoad(false);
    LoadAds();
    return;
  }

  Networking::getInstance().selectedAd = 0;
  StartRoutine(RestartAdLoad());
}

Routine VideoAdsManager::RestartAdLoad() {
  co_await RealSeconds(restartAdLoadDelay);

  // The remote list may have grown during the wait. No load is in flight, so one is due whatever its length.
  adSearchIndex = std::min(adSearchIndex, std::max(LoadsBeforeBackOff() - 2, 0));
  LoadAds();
  // This is the failure that led to the wait; AdLoadFailed does not report it on that path.
  ReportLoad(false);
}

bool VideoAdsManager::IsVideoAdsAvailable() const {
  const IAds* provider = RunningProvider();
  if (!provider) return false;
  return IsRunningInterstitials() ? provider->IsInterstitialAdAvailable() : provider->IsRewardedAdAvailable();
}

void VideoAdsManager::ShowVideoAds(AdCallback callback) {
  if (!IsVideoAdsAvailable()) return;

  rewardCallback = std::move(callback);
  if (IsRunningInterstitials()) {
    RunningProvider()->ShowIterstitialAd(Guarded([this](bool) { OnINTAdClose(); }));
  } else {
    RunningProvider()->ShowRewardedAd(Guarded([this](bool success) { OnRWAdClose(success); }));
  }
  ReportStep({.ad_show = 1});
}

void VideoAdsManager::OnRWAdClose(bool success) {
  // Raised before the caller is answered, so a new request made from the callback is checked by
  // AdViewer against the updated count.
  IncrementRewardedAdImpressionCount();
  FinishShow(success);
}

void VideoAdsManager::FinishShow(bool success) {
  ReportStep({.ad_cross = 1, .adshow_complete = success});
  UpdateAdShowCounter();
  Answer(rewardCallback, success);
  // A shown video is used up, so another is requested after each close, with or without a reward.
  LoadAds();
}

void VideoAdsManager::UpdateAdShowCounter() {
  RaiseCounter(AdCounterKey);
  ++Networking::getInstance().total_ad_show_counter;
  FacebookManager::GetInstance().RewardedAdCompleteEvent();
}

}  // namespace Marlo
