/*
 * Runs the offer of coins for an advert and the popup that pays them. A tap on the offer's large
 * button plays the advert; if it is completed, the offer creates the popup, sets its type and
 * value, and calls Assign, which starts the payment. The popup closes the offer at its end through
 * sharedInstance, while an advert left unfinished closes it at once.
 */
#include "meta/offers/ad_request_panel.h"

#include "core/store_panel.h"
#include "data/player/resources_data.h"
#include "services/adverts/ad_viewer.h"
#include "services/cross_promo/ad_loader.h"
#include "shell/claim/resource_claim_animation.h"
#include "shell/hub/ui_manager.h"
#include "shell/sound/sound_manager.h"

namespace {

int Balance(int resource) { return ResourcesData::sharedManager().AmountOfResources(resource); }

}  // namespace

void AdRequestPanel::OnCreate() {
  if (!sharedInstance) sharedInstance = this;
  AssignValues();
}

void AdRequestPanel::Start() {
  btnViewAdLargeButton->OnClick(*this, &AdRequestPanel::ViewAdvert);
  // The sound is a handler of its own because CrossCallback also runs without a tap, after an
  // unfinished advert or a paid reward.
  btnCrossCallback->OnClick(*this, PlayTapSound);
  btnCrossCallback->OnClick(*this, &AdRequestPanel::CrossCallback);

  ResourceClaimAnimation::SpinningAnimation(imgGlowImage, 10, 1);
  ResourceClaimAnimation::ShakeScaleInfinite(imgPhoneImage, 2, 0);
  ResourceClaimAnimation::DoPunchMove(imgPhoneImage, 2);
  textCurrentResourceAmount->text = StorePanel::GetStringFromValue(Balance(ResourceIndex::coinsIndex));
}

void AdRequestPanel::AssignValues() { textAmountValue->text = std::to_string(AmountValue); }

void AdRequestPanel::ViewAdvert() {
  PlayTapSound();
  // With the cross hidden and the button off, the player can neither close the offer nor ask for a
  // second advert while one runs. Neither is turned on again, since both outcomes lead to closing.
  btnCrossCallback->object.SetActive(false);
  btnViewAdLargeButton->isInteractable = false;
  Marlo::AdViewer::Instance().ShowVideoAdOrCrossPromo(
      Guarded([this](bool completed) { completed ? GiveReward() : CrossCallback(); }), "CoinShort");
}

void AdRequestPanel::GiveReward() {
  auto& popup = Instantiate(RewardClaimPanel, UIManager::sharedInstance->Canvas.Get()).Require<AdRewardClaim>();
  popup.ResourceType = RewardType;
  popup.ResourceValue = AmountValue;
  popup.Assign();
}

void AdRequestPanel::CrossCallback() {
  UIManager& hub = *UIManager::sharedInstance;
  // The small promotion appears only if neither the product panel nor the evolve panel is open.
  if (!hub.GetPanel(Panel::BuyProduct) && !hub.EvolvePanel) Marlo::AdLoader::Instance->ShowCrossPromoMiniAdIfUnlocked();
  object.Destroy();
}

void AdRewardClaim::Assign() {
  txtResourcesAmount->text = fmt::format("+{}Coins", ResourceValue);
  if (txtCurrentResourcesAmount)
    txtCurrentResourcesAmount->text = StorePanel::GetStringFromValue(Balance(ResourceType));
  ResourceClaimAnimation::SpinningAnimation(imgGlow, 10, 1);
  StartRoutine(ShowAnimation());
}

Routine AdRewardClaim::ShowAnimation() {
  ResourceClaimAnimation& animation = *ResourceClaimAnimation::Instance;
  PlaySound(SoundManager::Clip("CoinFlyFX"));
  // The balance must be read before AddResource below, or the count would start from the sum
  // already paid: with 250 coins and a reward of 100 it starts at 250.
  if (txtCurrentResourcesAmount)
    animation.IncrementText(txtCurrentResourcesAmount, Balance(ResourceType), ResourceValue, DestroyTimer);
  animation.PlayResourceClaimAnimation(ResourceType, 8, *imgResourceImage, *imageOwnedResources,
                                       *UIManager::sharedInstance->Canvas);
  co_await NextFrame();

  // The screens underneath follow the wallet by themselves.
  ResourcesData::sharedManager().AddResource(ResourceType, ResourceValue, true);
  co_await NextFrame();
  // The reward is in the wallet before this wait, so the payment does not depend on the popup
  // staying open to its end.
  co_await Seconds(DestroyTimer);

  object.Destroy();
  if (AdRequestPanel::sharedInstance) AdRequestPanel::sharedInstance->CrossCallback();
}
