#pragma once

#include "data/campaign/map_data.h"
#include "engine/ui/graphic.h"
#include "shell/hub/ui_manager.h"

/// The campaign's hub: how far the player has come, the idle reward, and the ways on.
class OVNMap : public Component {
 public:
  Ref<Text> textAutoBattle;
  /// The player's level.
  Ref<Text> textOwnedXP;
  Ref<Text> textOwnedCoin;
  Ref<Text> textOwnedFood;
  Ref<Object> SimAuto;

  /// Null once every battle is won.
  MapRef currentMapData;

  void UpdateScoreBar();

  void LevelUpCallback() { LeaveFor(Panel::MyBook); }
  void NextBattleCallback() { LeaveFor(Panel::MapDesign); }
  void SummonCallback() { LeaveFor(Panel::BuyProduct); }
  void CrossCallBack() { RemoveFromParent(); }

 private:
  void Start() override { Init(); }

  void Init();
  void LeaveFor(Panel panel);
  void RemoveFromParent();
};

Template OVNMapTemplate();
