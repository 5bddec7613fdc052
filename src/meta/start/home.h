#pragma once

#include "engine/ui/button.h"

/// A menu of the campaign's panels and the shops.
class Home : public Component {
 public:
  Ref<Button> buttonBuyPanel;
  Ref<Button> buttonBookPanel;
  Ref<Button> buttonChooseTeam;
  Ref<Button> buttonMapDesign;
  Ref<Button> buttonBuyLand;
  Ref<Button> buttonBuyFarm;
  Ref<Button> buttonFightDragon;
  Ref<Button> buttonIDHMap;
  Ref<Button> btnClose;

  /// Enters the campaign's current battle, if there is one.
  static void battleCalBack();

 private:
  void Start() override;
};

Template HomeTemplate();
