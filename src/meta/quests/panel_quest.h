#pragma once

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/recycling_list.h"

/// The list of the player's quests.
class PanelQuest : public Component, public ListDelegate {
 public:
  static inline Ref<PanelQuest> Instance;
  /// Where claimed coins fly to.
  static inline Ref<Object> totalCoinRect;
  /// The board swells by that much as it comes in.
  static constexpr float kEntrancePunch = 0.1f;

  Template questItemPrefabs;
  Ref<Button> btnCross;
  Ref<Object> questBg;
  Ref<RecyclingList> myScoller;
  Ref<Text> txtTotalCoins;
  Ref<Object> imgTotalCoins;

  void CrossCallBack();

  int CellCount() override;
  float CellSize(int index) override;
  Object& CellView(RecyclingList& list, int index) override;

 private:
  void Start() override;
  void ShowBalance();
};

Template PanelQuestTemplate();
