#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

namespace Marlo {

/// The start screen's tile with a house advert's looping video.
class CPMiniRectView : public Component {
 public:
  /// What is shown and hidden.
  Ref<Object> CPPanel;
  Ref<Image> crossPromoMiniRawImage;
  Ref<Text> gameName;
  Ref<Button> onClickAdButton;
  Ref<Rect> CPMiniRectTransform;

  /// What a tap opens; it does nothing while this is empty.
  std::string conversionURL;

  void SetComponentsON();
  void SetComponentsOFF() { CPPanel->SetActive(false); }
  void ClearPreviousCrossPromoData() { conversionURL.clear(); }

 private:
  void OnCreate() override;
  /// The first show decides, by the remote switch, whether the tile moves to the right edge.
  void SetCPMiniRectPosition();

  bool CpMiniPositionSet = false;
};

}  // namespace Marlo
