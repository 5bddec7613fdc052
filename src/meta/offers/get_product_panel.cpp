/*
 * Runs the free creature offer from its first showing until level 0 loads again. Start asks for an
 * offer and shows its step; after that the buttons drive it, an advert either advancing the bar
 * or, once it is full, handing over the creature. `step` is the state that the bar, the choices
 * and the callbacks share, so it is set before ShowStep and ShowChoice read it.
 */
#include "meta/offers/get_product_panel.h"

#include "arena/match/game_manager.h"
#include "data/creatures/db_product_info.h"
#include "engine/motion/tween.h"
#include "engine/scene/input.h"
#include "engine/scene/levels.h"
#include "meta/shop/model_window.h"
#include "services/adverts/ad_viewer.h"
#include "services/analytics/firebase_manager.h"
#include "shell/creatures/anim_pre_fabs_list.h"
#include "shell/sound/sound_manager.h"

void GetProductPanel::OnCreate() {
  GameManager& arena = *GameManager::Instance;
  arena.uiCamera->object.SetActive(true);
  arena.gameCamera->object.SetActive(false);
  for (const auto& part : {arena.underWaterMap, arena.botManager, arena.playerClone}) part->SetActive(false);

  // The match had put the creature's holder away, and its ending may have dimmed the light.
  arena.productHolder->SetActive(true);
  arena.directionalLight->intensity = 1;
}

void GetProductPanel::Start() {
  AssignMyValues();
  txtNothanks->OnClick(*this, &GetProductPanel::NoThanksButtonCallback);
  btnAd->OnClick(*this, &GetProductPanel::AdButtonCallback);
  btnClaim->OnClick(*this, &GetProductPanel::ClaimButtonCallback);
  txtLoseit->OnClick(*this, &GetProductPanel::LoseItButtonCallback);

  Object& title = txtTitle->object;
  // The resting place is read first because lifting the title to the screen's height overwrites
  // it; the tween then drops the title back there.
  const Vec3 place = title.LocalPosition();
  title.SetPosition({title.Position().x, Screen::Height(), title.Position().z});
  tween::MoveLocal(title, place, 0.5f);
}

void GetProductPanel::AssignMyValues() {
  HideChoices();
  const auto offer = ProductForRewad::ChooseOffer();
  // Without an offer there is no step to show, so the panel leaves before it loads a creature.
  if (!offer) {
    GoHome();
    return;
  }

  step = *offer;
  LoadProduct(step.productID);
  ShowStep();
  txtPrecentageInButton->text = fmt::format("+{0}%", step.valueToAdd);
  step.IsFull() ? ShowChoice(*btnClaim, *txtLoseit) : ShowChoice(*btnAd, *txtNothanks);
}

void GetProductPanel::LoadProduct(int id) {
  AnimPreFabsList& factory = *AnimPreFabsList::Instance;
  Object& model = id == 0 ? factory.GetRunningAnimObject(true) : factory.GetAnimObject(id, 1, true);
  modelWindow->Show(model.SetLocalPosition({8, 1.5f, -0.6f}).SetLocalRotation(Euler(28, 150, 23)));
  txtProductName->text = DBProductInfo::GetProductInfo(id).product_name;
}

void GetProductPanel::ShowStep() {
  SoundManager::sharedInstance->PlaySFX(SoundManager::sharedInstance->rewardProgress);
  // An advert brings a second step to the same bar, so the old fill and the old count end before
  // new ones start. With 40 before and 20 to add, the bar grows from 0.4 to 0.6 in a second.
  tween::KillAll(imgPercentageBar->object);
  imgPercentageBar->fillAmount = step.previousValue / 100.0f;
  tween::Fill(imgPercentageBar, (step.previousValue + step.valueToAdd) / 100.0f, 1);
  Stop(counting);
  counting = StartRoutine(CountPercent(step.previousValue, step.valueToAdd));
}

// Both ends are shown: 40 plus 20 writes 21 labels, 0.025 s apart, and reaches 60% after half a
// second. With nothing added it writes `from` once, and the max prevents a division by zero.
Routine GetProductPanel::CountPercent(int from, int added) {
  for (int percent = from; percent <= from + added; ++percent) {
    txtPrecentageInBar->text = fmt::format("{0}%", percent);
    co_await Seconds(0.5f / std::max(added, 1));
  }
}

void GetProductPanel::ShowChoice(Button& main, Button& wayOut) {
  main.object.SetActive(true);
  TweenButton(main.object);
  wayOutDelay = CallAfter(3, [&wayOut] { wayOut.object.SetActive(true); });
}

void GetProductPanel::HideChoices() {
  // A way out still waiting for its three seconds would otherwise appear after the buttons had
  // been put away.
  Stop(wayOutDelay);
  for (const auto& button : {btnAd, txtNothanks, btnClaim, txtLoseit}) button->object.SetActive(false);
}

void GetProductPanel::TweenButton(Object& button) {
  // The endless pulse waits until the button has grown in, since both tweens drive its scale.
  tween::Scale(button.SetLocalScale(0), 1, 0.5f).OnComplete(*this, [&button] {
    tween::Scale(button, 0.9f, 0.5f).SetLoops(kForever, Loop::Yoyo);
  });
}

void GetProductPanel::AdButtonCallback() {
  PlayTapSound();
  Marlo::AdViewer::Instance().ShowVideoAdOrCrossPromo(
      Guarded([this](bool completed) { OnAdCompleteForBonus(completed); }), "ProductReward");
}

void GetProductPanel::OnAdCompleteForBonus(bool completed) {
  // An advert that was not completed changes nothing, and the choice stays up for another try.
  if (!completed) return;

  HideChoices();
  step = ProductForRewad::Advance(step.productID, step.valueToAdd);
  ShowStep();
  if (step.IsFull()) {
    ShowChoice(*btnClaim, *txtLoseit);
  } else {
    // The bar takes a second to fill, so this delay shows the whole step before the panel leaves.
    CallAfter(1.5f, [this] { NoThanksButtonCallback(); });
  }
}

void GetProductPanel::ClaimButtonCallback() {
  PlayTapSound();
  Marlo::AdViewer::Instance().ShowVideoAdOrCrossPromo(
      Guarded([this](bool completed) { OnAdCompleteForClaim(completed); }), "ClaimBtnClk");
}

void GetProductPanel::OnAdCompleteForClaim(bool completed) {
  if (!completed) return;

  SoundManager::sharedInstance->PlaySFX(SoundManager::sharedInstance->rewardProgressDone);
  HideChoices();
  percentageBarHolder->SetActive(false);
  ProductForRewad::Claim(step.productID);

  txtCongrats->object.SetActive(true);
  Instantiate(congratsParticleEffect, &object);
  CallAfter(3, GoHome);
}

void GetProductPanel::LoseItButtonCallback() {
  ProductForRewad::GiveUp(step.productID);
  Marlo::LogEvent("GameEndNextBtnClicked");
  GoHome();
}

void GetProductPanel::GoHome() {
  PlayTapSound();
  Levels::Load(0);
}
