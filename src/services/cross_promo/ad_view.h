#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

namespace Marlo {

/// The full-screen view of a house advert: a video under a countdown, then an end card and the close button. Its own
/// object stays active; the parts named here start hidden.
class AdView : public Component {
 public:
  Ref<Object> info;
  Ref<Image> iconImage;
  Ref<Text> gameName;
  Ref<Image> videoRawImage;
  Ref<Button> onClickAdButton;
  Ref<Button> onClickEndCardButton;
  Ref<Button> closeButton;
  /// Shown for the whole advert.
  Ref<Object> statusPanel;
  Ref<Object> timeIndicator;
  Ref<Text> timerText;

  /// What both tap areas open; they do nothing while it is empty.
  std::string conversionURL;

  /// The close button comes up after `clipLength` seconds.
  void SetComponentsON(std::string adType, int clipLength, std::string bundleId);
  void SetComponentsOFF();
  void TryCloseAd();

  /// Real seconds, since the game may stand still under the advert.
  Routine StartRewardedTimeCount();
  Routine StartNonRewardedTimeCount();

 private:
  void OnCreate() override;
  void ShowParts(bool isShown);

  int lifeTime = 0;
  std::string adType;
};

}  // namespace Marlo
