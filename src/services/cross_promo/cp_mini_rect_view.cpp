/*
 * Shows the tile, places it once and passes its taps to AdLoader, which opens the store and
 * reports the click.
 */
#include "services/cross_promo/cp_mini_rect_view.h"

#include "core/tag_manager.h"
#include "services/cross_promo/ad_loader.h"

namespace Marlo {

void CPMiniRectView::OnCreate() {
  onClickAdButton->OnClick(*this, [this] {
    if (!conversionURL.empty()) AdLoader::Instance->OnClickStoreURLFromMini(conversionURL);
  });
}

void CPMiniRectView::SetComponentsON() {
  // Placed before it is switched on, so the tile does not appear in one spot and jump to another.
  SetCPMiniRectPosition();
  CPPanel->SetActive(true);
}

void CPMiniRectView::SetCPMiniRectPosition() {
  // The flag is set whatever the switch answers, so a later change of the switch does not move
  // this tile. The value 1 keeps the place it already has.
  if (std::exchange(CpMiniPositionSet, true) || TagManager::GetCrossPromoMiniRectPosition() == 1) return;

  CPMiniRectTransform->SetPlace({.anchorMin = Anchor::Right,
                                 .anchorMax = Anchor::Right,
                                 .position = {-30, -225},
                                 .size = CPMiniRectTransform->Size(),
                                 .pivot = Anchor::Right});
  CPMiniRectTransform->object.SetLocalScale(0.8f).SetLocalRotation(Euler(0, 0, -3.75f));
}

}  // namespace Marlo
