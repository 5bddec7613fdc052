/*
 * Drives the small panel from opening to removal. Start sets two timers: the first draws and
 * prepares an entry, the second asks for the show, which then waits until the video is prepared.
 * The loader's own object runs these routines while the container with the view is still hidden.
 */
#include "services/cross_promo/ads_loader_mini.h"

#include "core/constants.h"
#include "engine/scene/first_instance.h"
#include "engine/video/video_player.h"
#include "services/counters.h"
#include "services/cross_promo/ads_library.h"

namespace Marlo {

void AdViewMini::TryCloseAd() {
  if (adType == "rewarded") AdsLoaderMini::Instance->StopVideo();
}

std::string AdViewMini::getBundleId(std::string_view storeURL) {
  // A link that ends in "id=com.abc.def" gives "com.abc.def".
  std::string bundleId = PackageNameOf(storeURL);
  DebugLog("bundle id is -> " + bundleId);
  return bundleId;
}

void AdViewMini::sendEvent(bool isStart) {
  if (isStart) RaiseCounter(Constants::crossPromoMiniAdCounter);
}

void AdsLoaderMini::OnCreate() {
  if (RegisterFirst(Instance, *this)) selectedAdView = portraitContainer->Require<AdViewMini>();
}

void AdsLoaderMini::Start() {
  StartRoutine(SelectAd(0.1f));
  StartRoutine(StartShowAd(0.2f));
}

Routine AdsLoaderMini::SelectAd(float waitTime) {
  co_await Seconds(waitTime);
  const HouseAd* ad = object.Require<AdsLibraryMini>().Draw();
  // With no entry no clip is set here, and the panel stays hidden while PlayAdVideo waits.
  if (!ad) co_return;

  videoPlayerAd->SetClip(ad->MediaPath(ad->videoname));
  videoPlayerAd->Prepare();
  selectedAdView->lblGameName->text = ad->name;
  // The handler keeps its own copy of the link, so it does not depend on the catalogue entry
  // staying in place.
  selectedAdView->onClickAdButton->OnClick(*this, [url = ad->ConversionURL()] { TheDevice().OpenUrl(url); });
}

Routine AdsLoaderMini::StartShowAd(float time) {
  co_await Seconds(time);
  ShowAd();
}

void AdsLoaderMini::ShowAd() {
  selectedAdView->SetComponentsON("rewarded");
  StartRoutine(PlayAdVideo());
}

Routine AdsLoaderMini::PlayAdVideo() {
  while (!videoPlayerAd->IsPrepared()) co_await Seconds(0.05f);

  // Shown after the wait, so the player does not see a panel without a picture.
  MakeActive(true);
  selectedAdView->videoRawImage->sprite = videoPlayerAd->Picture();
  videoPlayerAd->Play();
}

// Stops the player alone; the panel stays visible until MakeActive(false) or its removal.
void AdsLoaderMini::StopVideo() { videoPlayerAd->Stop(); }

void AdsLoaderMini::RemoveSmallAdPanel() {
  StopVideo();
  object.Destroy();
}

}  // namespace Marlo
