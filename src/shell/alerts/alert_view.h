#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

/// A modal message with numbered buttons. Any button closes it; the cross tells nobody.
class AlertView : public Component {
 public:
  Ref<Text> txtTitle;
  Ref<Text> txtDescription;
  Ref<Object> btnContainer;
  Template btnPrefabs;
  Ref<Button> btnExitAlertView;
  /// The number of the next button.
  int btnIndex = 1;

  void InitilizeAlertView(std::string texTitle, std::string description);
  /// The button's object is named after its title.
  void AddButtonWithTitle(std::string buttonTitle);
  void DestroyPanel() { object.Destroy(); }
  void btnExitAlertViewCallBack() { DestroyPanel(); }

 private:
  void Start() override;
};

class ButtonAlertView : public Component {
 public:
  int index = 0;

  void ShowCallBack();

 private:
  void Start() override;
};

Template AlertViewTemplate();
