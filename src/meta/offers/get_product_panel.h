#pragma once

#include "data/creatures/product_for_reward.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

class ModelWindow;

/// After an arena match, fills a bar towards a free creature: a step for each showing and one more for an advert. Every
/// way out reloads level 0.
class GetProductPanel : public Component {
 public:
  Ref<Text> txtTitle;
  Ref<Text> txtProductName;
  Ref<ModelWindow> modelWindow;
  Ref<Object> percentageBarHolder;
  Ref<Image> imgPercentageBar;
  Ref<Text> txtPrecentageInBar;
  // While the bar fills.
  Ref<Button> btnAd;
  Ref<Text> txtPrecentageInButton;
  Ref<Button> txtNothanks;
  // Once it is full.
  Ref<Button> btnClaim;
  Ref<Button> txtLoseit;
  Ref<Text> txtCongrats;
  Template congratsParticleEffect;

  void NoThanksButtonCallback() { GoHome(); }
  void AdButtonCallback();
  void ClaimButtonCallback();
  void LoseItButtonCallback();
  static void GoHome();

 private:
  void OnCreate() override;
  void Start() override;
  void AssignMyValues();
  void LoadProduct(int id);
  void ShowStep();
  Routine CountPercent(int from, int added);
  /// Shows `main` at once and `wayOut` a little later.
  void ShowChoice(Button& main, Button& wayOut);
  void HideChoices();
  void TweenButton(Object& button);
  void OnAdCompleteForBonus(bool completed);
  void OnAdCompleteForClaim(bool completed);

  ProductForRewad::Step step;
  TaskId counting{};
  TaskId wayOutDelay{};
};

Template GetProductPanelTemplate();
