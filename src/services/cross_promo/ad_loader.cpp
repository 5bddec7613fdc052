/*
 * Runs a full-screen house advert from one showing to the next. Start draws an entry and prepares
 * its video, end card and view ahead of time, so that ShowAd has just to switch the view on and
 * play. The countdown and the close button belong to AdView, which calls back here to answer the
 * reward, stop the players and draw the next entry. The bundle id, event tag and network state
 * taken at preparation serve until the next draw.
 */
#include "services/cross_promo/ad_loader.h"

#include "engine/scene/first_instance.h"
#include "engine/scene/levels.h"
#include "engine/video/video_player.h"
#include "services/analytics/firebase_manager.h"
#include "services/cross_promo/ad_view.h"
#include "services/cross_promo/ads_library.h"
#include "services/cross_promo/cross_promo_report.h"

namespace Marlo {
namespace {

constexpr std::string_view crossPromoEventString = "gaeCrossPromo";
constexpr float kFirstDrawDelay = 0.5f;
constexpr int kRewardedSeconds = 10;

}  // namespace

void AdLoader::OnCreate() {
  if (!RegisterFirst(Instance, *this)) return;

  adsLibrary = object.Require<AdsLibrary>();
  Listen(videoPlayerAd->ended, &AdLoader::EndReached);
  // The tile belongs to the start screen, though its loader outlives the level.
  Listen(Levels::Unloaded(), &AdLoader::StopCrossPromoMiniVideo);
}

void AdLoader::Start() {
  // The delay gives the AdsLibrary beside this loader time to fill its catalogue; a draw from an
  // empty one prepares nothing and is not repeated by itself.
  SelectAd(kFirstDrawDelay);
  SelectCrossPromoMiniAd(kFirstDrawDelay);
}

bool AdLoader::CheckInternetAvailability() { return TheDevice().IsOnline(); }

void AdLoader::SelectAd(float waitTime) { StartRoutine(DrawAd(waitTime)); }

Routine AdLoader::DrawAd(float waitTime) {
  co_await RealSeconds(waitTime);
  if (const HouseAd* ad = adsLibrary->Draw()) PrepareLoadingAd(*ad);
}

void AdLoader::PrepareLoadingAd(const HouseAd& ad) {
  videoPlayerAd->SetClip(ad.MediaPath(ad.videoname));
  videoPlayerAd->Prepare();
  videoPlayerEndCard->SetClip(ad.MediaPath(ad.endcardname));
  videoPlayerEndCard->Prepare();

  selectedAdView->iconImage->sprite = Resources::LoadSprite(ad.MediaPath(ad.icon_name));
  selectedAdView->iconImage->object.SetActive(selectedAdView->iconImage->sprite != nullptr);
  selectedAdView->gameName->text = ad.name;
  selectedAdView->conversionURL = ad.ConversionURL();

  bundleId = ad.bundleId;
  // The network state is kept rather than asked again, so the entry's tag and the Online or
  // Offline ending of later events agree.
  isNetworkAvailable = CheckInternetAvailability();
  selectedAdEventString = ad.EventTag(isNetworkAvailable);
}

void AdLoader::ShowAd(AdCallback callback) {
  RewardedAdCompleteCallback = std::move(callback);
  selectedAdView->SetComponentsON("rewarded", kRewardedSeconds, bundleId);
  // The view goes first: SetComponentsON clears the picture, which PlayAdVideo sets a frame later.
  StartRoutine(PlayAdVideo());
  LogEvent("gView_" + selectedAdEventString);
  LogCrossPromoEvent("Clicked");
}

Routine AdLoader::PlayAdVideo() {
  co_await NextFrame();
  if (!videoPlayerAd->IsPrepared()) {
    DebugLog("VIDEO AD NOT READY : Playing End Card...");
    // Without a video the end card comes at once, but the view's countdown runs on, so the close
    // button still takes its 10 seconds.
    EndReached();
    co_return;
  }

  selectedAdView->videoRawImage->sprite = videoPlayerAd->Picture();
  videoPlayerAd->Play();
}

void AdLoader::EndReached() {
  selectedAdView->videoRawImage->sprite = videoPlayerEndCard->Picture();
  videoPlayerEndCard->Play();
  selectedAdView->onClickEndCardButton->object.SetActive(true);
}

void AdLoader::StopVideo() {
  videoPlayerAd->Stop();
  videoPlayerEndCard->Stop();
}

void AdLoader::RewardedCrossPromoComplete(bool complete) {
  if (!RewardedAdCompleteCallback) return;

  Answer(RewardedAdCompleteCallback, complete);
  LogCrossPromoEvent("ShowCompleted");
}

void AdLoader::OnClickStoreURL(const std::string& url) {
  OpenStore(url);
  ReportCrossPromo({.install_clicked = 1});
}

void AdLoader::OpenStore(const std::string& url) {
  TheDevice().OpenUrl(url);
  LogEvent("gURL_" + selectedAdEventString);
  LogCrossPromoEvent("StoreOpen");
}

void AdLoader::LogCrossPromoEvent(std::string_view step) const {
  // The step "Clicked" gives "gaeCrossPromoClickedOnline" for an entry that was prepared online.
  LogEvent(fmt::format("{}{}{}", crossPromoEventString, step, isNetworkAvailable ? "Online" : "Offline"));
}

}  // namespace Marlo
