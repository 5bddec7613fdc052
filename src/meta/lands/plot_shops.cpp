/*
 * Feeds the rows of lands or farms to a list of cards. Enabling a page collects its rows anew and
 * refreshes the list, which then calls CellView to bind a reused card to the row at each index;
 * the shared base handles closing and cell size.
 */
#include "meta/lands/plot_shops.h"

#include "data/lands/db_farm.h"
#include "data/lands/db_products_land.h"
#include "meta/lands/card_list.h"
#include "meta/lands/plot_item.h"
#include "shell/sound/sound_manager.h"

void PlotShop::Start() {
  myScroller->SetDelegate(*this);
  myScroller->Reload();
  crossButton->OnClick(*this, &PlotShop::CrossCallback);
}

void PlotShop::CrossCallback() {
  PlayTapSound();
  object.Destroy();
}

float PlotShop::CellSize(int /*index*/) { return LengthInList(ShopCard::Size()); }

void BuyProductLand::OnEnable() {
  selectedProductLandInfo = DBProductsLandInfo::AllProductsLand();
  std::erase_if(selectedProductLandInfo, [](const DBProductsLandInfo* land) { return land->elementid <= 0; });
  SortProductLandsByUserLevel();
  myScroller->Refresh();
}

// Needs the rows in ascending order of level, as the binary search relies on it. For a player at
// level 5, levels 1, 3, 5, 8 become 5, 3, 1, 8.
void BuyProductLand::SortProductLandsByUserLevel() {
  const auto firstLocked = std::ranges::upper_bound(
      selectedProductLandInfo, AppDelegate::sharedManager().userInfo.level, {}, &DBProductsLandInfo::level_id);
  std::reverse(selectedProductLandInfo.begin(), firstLocked);
}

Object& BuyProductLand::CellView(RecyclingList& list, int index) {
  auto& card = list.TakeCell<LandItem>(landItemPrefab);
  // The card gets the row itself, not the vector's slot, so refilling the vector does not move
  // what the card points to.
  card.AssignLandValues(*selectedProductLandInfo[index]);
  return card.object;
}

void BuyFarm::OnEnable() {
  selectedFarmInfo = DBFarmInfo::GetAllFarmInfo(0);
  myScroller->Refresh();
}

Object& BuyFarm::CellView(RecyclingList& list, int index) {
  auto& card = list.TakeCell<FarmItem>(farmItemPrefab);
  card.AssignFarmValues(*selectedFarmInfo[index]);
  return card.object;
}
