#pragma once

#include "data/creatures/product_data.h"
#include "engine/ui/recycling_list.h"
#include "shell/kit/kit_button.h"

/// Marks a slot of the team picker.
class SelectedFighterItem : public Component {
 public:
  int fighterOrder = 0;
};

/// Picks the team from the owned creatures, and starts the current battle with it.
class NewChooseTeam : public Component, public ListDelegate {
 public:
  static constexpr Vec2 kCellSize{176, 290};

  Ref<KitButton> btnFight;
  Ref<Button> btnCross;
  Ref<RecyclingList> myScroller;
  int maxSlot = 0;
  /// The slots, each named by its number from 1. A slot's image is disabled while it is free.
  std::vector<Ref<Object>> selectedFighters;
  Ref<Object> selectedFightersHolder;
  Template chooseFighterItemPrefab;

  int battleType = 0;
  bool isGoToBattle = false;
  /// The team as it was on opening.
  std::vector<ProductRef> selectedFightersData;
  Tween btnFightSequence;

  void Init(int _battleType, bool _isGoTobattle);
  void AddSelectedFighter(Sprite productSprite, int order);
  void RemoveSelectedFighter(int order);
  std::optional<int> FirstFreeSlot() const;

  void FightCallBack();
  void CrossCallBack();

  int CellCount() override;
  float CellSize(int /*index*/) override { return kCellSize.x; }
  Object& CellView(RecyclingList& list, int index) override;

 private:
  void OnCreate() override;

  void FillSlots();
  bool IsFree(int order) const;
  Image& FaceIn(int order) const { return selectedFighters.at(order - 1)->Require<Image>(); }
};

Template NewChooseTeamTemplate();
