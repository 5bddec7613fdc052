#pragma once

#include "engine/ui/button.h"
#include "engine/ui/recycling_list.h"

struct DBFarmInfo;
struct DBProductsLandInfo;

/// A page of cards with a close button.
class PlotShop : public Component, public ListDelegate {
 public:
  Ref<RecyclingList> myScroller;
  Ref<Button> crossButton;

  void CrossCallback();
  float CellSize(int index) override;

 private:
  void Start() override;
};

/// Lists the lands that the player's level allows, highest first, and then the others, lowest first.
class BuyProductLand : public PlotShop {
 public:
  Template landItemPrefab;

  int CellCount() override { return static_cast<int>(selectedProductLandInfo.size()); }
  Object& CellView(RecyclingList& list, int index) override;

 private:
  void OnEnable() override;
  void SortProductLandsByUserLevel();

  std::vector<const DBProductsLandInfo*> selectedProductLandInfo;
};

class BuyFarm : public PlotShop {
 public:
  Template farmItemPrefab;

  int CellCount() override { return static_cast<int>(selectedFarmInfo.size()); }
  Object& CellView(RecyclingList& list, int index) override;

 private:
  void OnEnable() override;

  std::vector<const DBFarmInfo*> selectedFarmInfo;
};

Template BuyProductLandTemplate();
Template BuyFarmTemplate();
