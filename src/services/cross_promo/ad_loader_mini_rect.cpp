/*
 * Runs the start screen's tile: a timed draw prepares one entry, and separate calls put the tile
 * up and take it down. A show waits one frame as the task pendingMiniShow, which a newer show or a
 * stop cancels. The flag for a showing tile is set inside that task, once the video is found
 * ready, and keeps a repeated call from starting and reporting the advert twice.
 */
#include "core/tag_manager.h"
#include "engine/scene/random.h"
#include "engine/video/video_player.h"
#include "services/counters.h"
#include "services/cross_promo/ad_loader.h"
#include "services/cross_promo/ads_library.h"
#include "services/cross_promo/cp_mini_rect_view.h"
#include "services/cross_promo/cross_promo_report.h"

namespace Marlo {

void AdLoader::SelectCrossPromoMiniAd(float waitTime) { StartRoutine(DrawCrossPromoMiniAd(waitTime)); }

Routine AdLoader::DrawCrossPromoMiniAd(float waitTime) {
  co_await RealSeconds(waitTime);
  // Cleared before the catalogue is tested, so that with no entries a tap on the tile opens
  // nothing.
  cpMiniRectView->ClearPreviousCrossPromoData();
  if (adsLibrary->allAdsGP.empty()) co_return;

  // This pick does not use the weight ranges that Draw goes by, and it leaves the full-screen
  // choice alone.
  adsLibrary->CPMini_SelectedAd = &Random::Pick(adsLibrary->allAdsGP);
  PrepareLoadingCrossPromoMiniAd(*adsLibrary->CPMini_SelectedAd);
}

void AdLoader::PrepareLoadingCrossPromoMiniAd(const HouseAd& ad) {
  videoPlayerCPMiniRect->SetClip(ad.MediaPath(ad.videoname));
  videoPlayerCPMiniRect->Prepare();
  cpMiniRectView->gameName->text = ad.name;
  cpMiniRectView->conversionURL = ad.ConversionURL();

  // A tile that is showing must not go on picturing one game while it names and opens another.
  if (currentlyShowingCrossPromoMiniRect) PlayMiniVideo();
}

void AdLoader::ShowCrossPromoMiniAdIfUnlocked() {
  // An absent count reads as 1, so a threshold of 1 lets the tile show from the first start.
  if (TotalGameCount() >= TagManager::GetCrossPromoMiniRectEnabledLevel()) ShowCrossPromoMiniAd();
}

void AdLoader::ShowCrossPromoMiniAd() {
  if (!CheckInternetAvailability()) {
    StopCrossPromoMiniVideo();
    return;
  }
  if (currentlyShowingCrossPromoMiniRect) {
    DebugLog("CPMINI_Already Showing...Skipping call");
    return;
  }

  Stop(pendingMiniShow);
  pendingMiniShow = StartRoutine(PlayCrossPromoMiniAdVideo());
  DebugLog("CPMINI_Calling Show Routine...");
}

Routine AdLoader::PlayCrossPromoMiniAdVideo() {
  co_await NextFrame();
  // A video that is not ready ends this attempt without a report; the tile then waits for another
  // show call.
  if (!videoPlayerCPMiniRect->IsPrepared()) {
    DebugLog("CPMINI_VIDEO AD NOT READY..");
    co_return;
  }
  if (videoPlayerCPMiniRect->IsPlaying()) co_return;

  sendEvent(true);
  currentlyShowingCrossPromoMiniRect = true;
  cpMiniRectView->SetComponentsON();
  PlayMiniVideo();
}

void AdLoader::PlayMiniVideo() {
  cpMiniRectView->crossPromoMiniRawImage->sprite = videoPlayerCPMiniRect->Picture();
  videoPlayerCPMiniRect->Play();
}

void AdLoader::StopCrossPromoMiniVideo() {
  // Pausing lets the next show pass its IsPlaying test. After a forced stop the flag is already
  // down, so this call leaves the running video alone.
  if (currentlyShowingCrossPromoMiniRect) {
    videoPlayerCPMiniRect->Pause();
    videoPlayerCPMiniRect->Rewind();
  }
  ForceStopCrossPromoMiniVideo();
}

void AdLoader::ForceStopCrossPromoMiniVideo() {
  // A show asked for earlier in this frame would otherwise put the tile over whatever is opening.
  Stop(pendingMiniShow);
  cpMiniRectView->SetComponentsOFF();
  currentlyShowingCrossPromoMiniRect = false;
}

void AdLoader::OnClickStoreURLFromMini(const std::string& url) {
  OpenStore(url);
  sendEvent(false);
}

void AdLoader::sendEvent(bool isStart) {
  if (!isStart) {
    ReportCrossPromo({.install_clicked = 1});
    return;
  }

  // Set before the start report, which sends whatever source is current; a later click report
  // reads the same field.
  Networking::getInstance().cross_promo_ad_source = "HomePanel";
  ReportCrossPromoStart(adsLibrary->CPMini_SelectedAd->bundleId, "CrossPromoMini", "7");
}

}  // namespace Marlo
