#pragma once

#include "engine/ui/button.h"

class TryThisShark;

/// The screen between a result and the start screen that offers a creature on trial. A trial ends the second time that
/// it opens.
class PanelVictoryIAP : public Component {
 public:
  Ref<Button> btnNext;
  Ref<Button> btnCross;
  Ref<TryThisShark> trythisshark;

  static void NextCallBack();
  static void GoTOStartPanel();
  void InitTryThisSharkItem();
  /// Takes back the copy that was lent, and no other.
  static void RemoveTrialProduct();

 private:
  void Start() override;
};

Template PanelVictoryIAPTemplate();
