#pragma once

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/recycling_list.h"

/// The choice of the arena map for the next match.
class PanelLandLayout : public Component, public ListDelegate {
 public:
  Template buttonLandPrefab;
  Ref<Button> btnCross;
  Ref<RecyclingList> myScoller;

  void CrossCallBack();

  int CellCount() override;
  float CellSize(int index) override;
  Object& CellView(RecyclingList& list, int index) override;

 private:
  void Start() override;
};

/// One island, with its lock or the games played on it.
class LandLayoutItem : public Component {
 public:
  static constexpr Vec2 kSize{340, 310};

  /// It carries the island's picture.
  Ref<Button> buttonLandLayout;
  Ref<Object> imgLock;
  Ref<Object> imgWinCount;
  Ref<Text> txtCount;
  Ref<Text> txtNumber;
  /// The dots that lead to the next island.
  Ref<Object> route;

  void AssignValues(int index);
  void ButtonLandLayoutCallBack();

 private:
  void Start() override;
  void Arrange();

  int mapIndex = 0;
  int currentMapPlayCount = 0;
};

Template PanelLandLayoutTemplate();
