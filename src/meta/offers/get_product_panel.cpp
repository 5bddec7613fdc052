#include "meta/offers/get_product_panel.h"

#include "arena/match/game_manager.h"
#include "data/creatures/db_product_info.h"
#include "engine/scene/input.h"
#include "engine/scene/levels.h"
#include "services/adverts/ad_viewer.h"
#include "services/analytics/firebase_manager.h"
#include "shell/creatures/anim_pre_fabs_list.h"
#include "shell/effects/effects.h"
#include "shell/hub/ui_manager.h"
#include "shell/kit/kit.h"
#include "shell/sound/sound_manager.h"

void GetProductPanel::OnCreate() {
  GameManager& arena = *GameManager::Instance;
  arena.uiCamera->object.SetActive(true);
  arena.gameCamera->object.SetActive(false);
  for (const auto& part : {arena.underWaterMap, arena.botManager, arena.playerClone}) part->SetActive(false);

  // Nothing but the creature stands before the panel's own sea.
  arena.ShowBackdrop(false);
  arena.ProductViewAnim(false);
  arena.productHolder->SetActive(true);
  arena.directionalLight->intensity = 1;
  Atmosphere::Current().fog.isOn = false;
  UIManager::SwitchAnimCanvas(RenderMode::Camera);
}

void GetProductPanel::Start() {
  AssignMyValues();
  txtNothanks->OnClick(*this, &GetProductPanel::NoThanksButtonCallback);
  btnAd->OnClick(*this, &GetProductPanel::AdButtonCallback);
  btnClaim->OnClick(*this, &GetProductPanel::ClaimButtonCallback);
  txtLoseit->OnClick(*this, &GetProductPanel::LoseItButtonCallback);

  Object& title = txtTitle->object;
  const Vec3 place = title.LocalPosition();
  title.SetPosition({title.Position().x, Screen::Height(), title.Position().z});
  tween::MoveLocal(title, place, 0.5f);
}

void GetProductPanel::AssignMyValues() {
  HideChoices();
  const auto offer = ProductForRewad::ChooseOffer();
  if (!offer) {
    GoHome();
    return;
  }

  step = *offer;
  LoadProduct(step.productID);
  ShowStep();
  txtPrecentageInButton->text = fmt::format("+{}%", step.valueToAdd);
  step.IsFull() ? ShowChoice(*btnClaim, *txtLoseit) : ShowChoice(*btnAd, *txtNothanks);
}

void GetProductPanel::LoadProduct(int id) {
  AnimPreFabsList& factory = *AnimPreFabsList::Instance;
  animProduct = id == 0 ? factory.GetRunningAnimObject(true) : factory.GetAnimObject(id, 1, true);
  animProduct->SetLocalPosition({8, 1.5f, -0.6f}).SetLocalRotation(Euler(28, 150, 23));
  txtProductName->text = DBProductInfo::GetProductInfo(id).product_name;

  // The holder is turned and moved so that this pose comes to stand in the middle of the stage.
  Object& holder = *animProduct->Parent();
  const Vec3 middle = holder.Position() + Vec3(-0.3f, 0.5f, -2.6f);
  holder.SetRotation(Euler(-8, 128, 0) * glm::inverse(animProduct->LocalRotation()));
  holder.Move(middle - animProduct->Position());
}

void GetProductPanel::ShowStep() {
  SoundManager::sharedInstance->PlaySFX(SoundManager::sharedInstance->rewardProgress);
  tween::KillAll(imgPercentageBar->object);
  imgPercentageBar->fillAmount = step.previousValue / 100.0f;
  tween::Fill(imgPercentageBar, (step.previousValue + step.valueToAdd) / 100.0f, 1);
  Stop(counting);
  counting = StartRoutine(CountPercent(step.previousValue, step.valueToAdd));
}

Routine GetProductPanel::CountPercent(int from, int added) {
  for (int percent = from; percent <= from + added; ++percent) {
    txtPrecentageInBar->text = fmt::format("{}%", percent);
    co_await Seconds(0.5f / std::max(added, 1));
  }
}

void GetProductPanel::ShowChoice(Button& main, Button& wayOut) {
  main.object.SetActive(true);
  TweenButton(main.object);
  wayOutDelay = CallAfter(3, [&wayOut] { wayOut.object.SetActive(true); });
}

void GetProductPanel::HideChoices() {
  Stop(wayOutDelay);
  for (const auto& button : {btnAd, txtNothanks, btnClaim, txtLoseit}) button->object.SetActive(false);
}

void GetProductPanel::TweenButton(Object& button) {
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
  if (!completed) return;

  HideChoices();
  step = ProductForRewad::Advance(step.productID, step.valueToAdd);
  ShowStep();
  if (step.IsFull()) {
    ShowChoice(*btnClaim, *txtLoseit);
  } else {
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
  Instantiate(congratsParticleEffect, animProduct->Position() + Vec3(0, -4, -1), kNoRotation, &object)
      .SetLocalScale(0.6f / object.WorldScale().x);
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

Template GetProductPanelTemplate() {
  return kit::ScreenTemplate("GetProductPanel", [](Object& root) {
    constexpr Place kMain = At({0, -340}, {380, 116});
    constexpr Place kWayOut = At({0, -470}, {280, 72});
    kit::Sea(root);
    kit::Sunburst(root, At({0, 60}, {820, 820}));

    auto& panel = root.Add<GetProductPanel>();
    panel.txtTitle = kit::Heading(root, "txtTitle", At({0, 440}, {580, 90}), "FREE CREATURE", 72, theme::kCoins);
    panel.txtProductName = kit::Heading(root, "txtProductName", At({0, 358}, {520, 64}), "", 52);

    panel.imgPercentageBar = kit::Bar(root, "percentageBarHolder", "imgPercentageBar", At({-20, -196}, {480, 60}));
    Object& bar = *panel.imgPercentageBar->object.Parent();
    panel.percentageBarHolder = bar;
    panel.txtPrecentageInBar = kit::Heading(bar, "txtPrecentageInBar", Fill(), "", 40);
    kit::Picture(bar, "gift", At(Anchor::Right, {0, 8}, {104, 104}), kit::Icon("gift"));

    KitButton& more = kit::PushButton(root, "btnAd", kMain, {.label = " ", .icon = "advert", .color = theme::kAdvert});
    panel.btnAd = more;
    panel.txtPrecentageInButton = more.label;
    more.label->object.name = "txtPrecentageInButton";
    panel.txtNothanks = kit::QuietButton(root, "txtNothanks", kWayOut, "No thanks");
    panel.btnClaim =
        kit::PushButton(root, "btnClaim", kMain, {.label = "CLAIM", .icon = "advert", .color = theme::kAdvert});
    panel.txtLoseit = kit::QuietButton(root, "txtLoseit", kWayOut, "Lose it");

    panel.txtCongrats = kit::Heading(root, "txtCongrats", At({0, -260}, {590, 100}), "Congratulations!", 72);
    panel.txtCongrats->object.SetActive(false);
    kit::PopIn(panel.txtCongrats->object);
    panel.congratsParticleEffect = fx::Confetti();
  });
}
