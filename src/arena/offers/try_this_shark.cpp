/*
 * Carries a trial from one opening of the screen to the next through Prefs. GrantTrial stores the
 * creature, its id and a flag, with a count of 0; the next opening finds the flag set and offers
 * ownership instead, and the one after finds it cleared by PanelVictoryIAP and offers a new trial.
 * InitializeTrySHark has to run before the advert buttons are of use, since it sets the SharkId
 * that both rewards grant.
 */
#include "arena/offers/try_this_shark.h"

#include "arena/match/game_manager.h"
#include "arena/offers/panel_victory_iap.h"
#include "core/constants.h"
#include "core/localization/localization_manager.h"
#include "core/tag_manager.h"
#include "data/creatures/product_data.h"
#include "data/database/transaction.h"
#include "engine/scene/engine.h"
#include "engine/scene/random.h"
#include "services/adverts/ad_viewer.h"
#include "shell/creatures/anim_pre_fabs_list.h"
#include "shell/sound/sound_manager.h"

void TryThisShark::OnCreate() {
  btnPlay->OnClick(*this, PanelVictoryIAP::NextCallBack);
  btnAdSequence->OnClick(*this, [this] { ShowAdvert(&TryThisShark::CountAdvert); });
  btnTrythisShark->OnClick(*this, [this] {
    btnTrythisShark->object.SetActive(false);
    ShowAdvert(&TryThisShark::GrantTrial);
  });
}

void TryThisShark::InitializeTrySHark() {
  const bool isLent = Prefs().GetInt(Constants::tryingSharkBool) == 1;
  // The switch gates ownership alone: a lent creature with the switch off hides the whole group.
  // OfferTrial replaces SharkId and the model, so it must not run while a creature is lent.
  const bool hasOffer = isLent ? TagManager::IsProductGetAdShowEnabled() : OfferTrial();
  if (isLent && hasOffer) OfferOwnership();

  TrySharkPanel->SetActive(hasOffer);
  btnTrythisShark->object.SetActive(!isLent);
  btnTrythisShark->label->text = "1 " + Localize("VIDEO");
  btnAdSequence->object.SetActive(isLent);
  btnPlay->object.SetActive(false);
  txtCongratulations->SetActive(false);
}

bool TryThisShark::OfferTrial() {
  const auto& candidates = ProductData::GetAllNotBuyProduct();
  if (candidates.empty()) return false;

  const DBProductInfo& creature = *Random::Pick(candidates);
  SharkId = creature.productid;
  ShowModel();
  trythisshark->text = Sentence({Localize("TRY THIS"), creature.product_name + "?"});
  return true;
}

void TryThisShark::OfferOwnership() {
  SharkId = Prefs().GetInt(Constants::tryThisSharkID);
  const DBProductInfo& creature = DBProductInfo::GetProductInfo(SharkId);
  ShowModel();
  // At 2 adverts a star, a creature of 3 stars takes 6. The upper bound keeps the product within
  // an int. A total of 0 still costs one advert, since ShowCounters shows at least 1 and
  // CountAdvert pays out on the first.
  totalAdsToSee = std::clamp(TagManager::returnValue_ad_count_byStar(), 0, 1'000'000) * creature.star;
  currentAdNumber = 0;

  std::string name = creature.product_name;
  // toupper is not defined for a negative char, which a letter outside ASCII can be.
  for (char& letter : name) letter = std::toupper(static_cast<unsigned char>(letter));
  trythisshark->text = Sentence({Localize("OWN THIS"), name, Localize("NOW! OR MISS it!")});
  ShowCounters();
}

void TryThisShark::ShowModel() {
  if (tryThisProduct) tryThisProduct->Destroy();
  Object* stage = GameManager::Instance->uiCamera->object.Parent();
  tryThisProduct = AnimPreFabsList::Instance->GetAnimObject(SharkId, 1, false, stage);
  tryThisProduct->SetLocalPosition({0, 9, -15}).SetLocalRotation(Euler(0, 110, 0)).SetLocalScale(3.3f);
  tryThisProduct->Child(0).SetLocalPosition({0, 1.1f, 0});
}

void TryThisShark::ShowCounters() {
  const int remaining = std::max(totalAdsToSee - currentAdNumber, 1);
  numberOfAdsToWatch->text =
      Sentence({Localize("To own this watch"), std::to_string(remaining), Localize("ads now in a row")});
  btnAdSequence->label->text = fmt::format("  {} Videos", remaining);
}

void TryThisShark::ShowAdvert(void (TryThisShark::*onReward)()) {
  PlayTapSound();
  const auto answered = [this, onReward](bool success) {
    if (success) (this->*onReward)();
  };
  Marlo::AdViewer::Instance().ShowVideoAdOrCrossPromo(Guarded(answered), "CrossveilProductReward");
}

void TryThisShark::GrantTrial() {
  Congratulate();
  ProductData::CreateProductInDatabase(SharkId, false, 1, "");
  Prefs().SetInt(Constants::tryThisSharkCount, 0);
  // The flag follows the id that it refers to, so a set flag never goes with the id of an earlier
  // loan.
  Prefs().SetInt(Constants::tryThisSharkID, SharkId);
  Prefs().SetInt(Constants::tryingSharkBool, 1);
  Prefs().SetInt(Constants::SelectedProdcutId, SharkId);
}

void TryThisShark::CountAdvert() {
  if (++currentAdNumber < totalAdsToSee) {
    ShowCounters();
    return;
  }

  btnAdSequence->object.SetActive(false);
  numberOfAdsToWatch->object.SetActive(false);
  Congratulate();
  // Its scope spans the whole swap. RemoveTrialProduct clears the lent flag too, so a later
  // opening does not take back the copy created next.
  const Transaction transaction;
  PanelVictoryIAP::RemoveTrialProduct();
  ProductData::CreateProductInDatabase(SharkId, false, 1, "");
}

void TryThisShark::Congratulate() {
  btnPlay->object.SetActive(true);
  txtCongratulations->SetActive(true);
  PlaySound(SoundManager::Clip("rewardProgressDone"));
}
