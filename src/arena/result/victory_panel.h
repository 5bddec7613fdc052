#pragma once

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

/// The other result screen. It pays the score plus ten coins, doubled by an advert, once.
class VictoryPanel : public Component {
 public:
  static constexpr int Multiplier = 2;

  Ref<Object> imgVictoryLogo;
  /// Holds `txtKilledInAction`.
  Ref<Object> defeatLogo;
  Ref<Text> txtKilledInAction;
  Ref<Text> txtresourceValue;
  Ref<Text> txtresourceValueMultiplied;
  Ref<Text> txtResourceBar;
  Ref<Object> coinflyStartPos;
  Ref<Object> coinflyEndPos;
  Ref<Button> btnNext;
  Ref<Button> btnCross;
  Ref<Button> btnClaimAd;
  /// Everything on the sea.
  Ref<Object> content;

  /// Right after the panel is made, with a GameOverType.
  void AssignValues(int type);
  void NextCallBack();
  void RewardMultiplierCallBack();
  void AdviewCompleteCallBack(bool complete);

 private:
  void Start() override;
  void HideButtons();
  /// Pays that many times the reward, and leaves three seconds later.
  void AddReward(int times);

  int rewardAmount = 0;
};

Template VictoryPanelTemplate();
