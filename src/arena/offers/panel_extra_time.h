#pragma once

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

/// Offers more time and more prey for an advert while the match is paused. Left alone, it declines after six seconds.
class PanelExtraTime : public Component {
 public:
  Ref<Button> btnWatchAd;
  Ref<Button> btnNoThanks;
  Ref<Text> txtTimeCounter;

  void WatchAdCallBack();
  void NoThanksCallBack();

 private:
  void Start() override;
  void OnCompleteAd(bool success);
  Routine CountDown();

  int _timeCount = 5;
  TaskId countdown{};
};

Template PanelExtraTimeTemplate();
