/*
 * Switches the parts of the full-screen advert and counts down to its close button.
 * SetComponentsON resets the parts, starts the countdown and reports the start; a tap on the close
 * button answers the reward through AdLoader and then tears the view down, which also draws the
 * next entry.
 */
#include "services/cross_promo/ad_view.h"

#include "services/cross_promo/ad_loader.h"
#include "services/cross_promo/cross_promo_report.h"

namespace Marlo {

void AdView::OnCreate() {
  closeButton->OnClick(*this, &AdView::TryCloseAd);
  for (const Ref<Button>& area : {onClickAdButton, onClickEndCardButton}) {
    // The link is read at the tap, so one handler serves each entry drawn later.
    area->OnClick(*this, [this] {
      if (!conversionURL.empty()) AdLoader::Instance->OnClickStoreURL(conversionURL);
    });
  }
}

void AdView::ShowParts(bool isShown) {
  for (Object* part : {&*info, &videoRawImage->object, &*statusPanel, &*timeIndicator, &onClickAdButton->object}) {
    part->SetActive(isShown);
  }
  closeButton->object.SetActive(false);
  onClickEndCardButton->object.SetActive(false);
  videoRawImage->sprite = nullptr;
  // Ends a countdown left from before, since two would both lower lifeTime. A new one must
  // therefore start after this call.
  StopAllRoutines();
}

void AdView::SetComponentsON(std::string newAdType, int clipLength, std::string bundleId) {
  adType = std::move(newAdType);
  lifeTime = clipLength;
  ShowParts(true);
  StartRoutine(StartRewardedTimeCount());
  ReportCrossPromoStart(std::move(bundleId), "CrossPromo", "3");
}

Routine AdView::StartRewardedTimeCount() {
  // A length of 10 shows "10 s Remaining" down to "0 s Remaining" with ten waits between; 0 brings
  // the close button up at once.
  for (;; --lifeTime) {
    timerText->text = fmt::format("{} s Remaining", lifeTime);
    if (lifeTime <= 0) break;
    co_await RealSeconds(1);
  }
  closeButton->object.SetActive(true);
  timeIndicator->SetActive(false);
}

Routine AdView::StartNonRewardedTimeCount() {
  lifeTime = 5;
  co_await StartRewardedTimeCount();
}

void AdView::TryCloseAd() {
  if (adType != "rewarded") return;

  AdLoader::Instance->RewardedCrossPromoComplete(true);
  SetComponentsOFF();
}

void AdView::SetComponentsOFF() {
  AdLoader::Instance->StopVideo();
  ShowParts(false);
  // Cleared before SelectAd, whose draw fills in the link of the next entry.
  conversionURL.clear();
  AdLoader::Instance->SelectAd(0);
  ReportCrossPromo({.adshow_complete = 1});
}

}  // namespace Marlo
