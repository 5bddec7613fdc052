/*
 * Brings the player into memory at start, builds the shop's ordered list of creatures, and
 * restores the shared records after a rollback. Loading opens the database first, then either
 * takes the stored user or creates one together with the start creature. The shop functions derive
 * their list afresh on each call from the catalogue, the owned creatures and the arena experience,
 * so a position in it holds only until one of these changes.
 */
#include <algorithm>
#include <ranges>

#include "core/constants.h"
#include "data/app_delegate.h"
#include "data/creatures/product_data.h"
#include "data/database/database_manager.h"
#include "data/database/transaction.h"
#include "data/lands/farm_data.h"
#include "data/lands/product_land_data.h"
#include "data/quests/quest_data.h"
#include "engine/scene/engine.h"

void AppDelegate::LoadUserInfo(bool replaceDBFile) {
  userInfo = {};
  DatabaseManager::sharedManager(replaceDBFile);

  if (const auto stored = DBUserInfo::First()) {
    userInfo = *stored;
    // Screen ids count from 1, tank indexes from 0.
    selectedTankIndex = userInfo.active_screenid - 1;
    userInfo.last_visited = GetTime();
    userInfo.UpdateDatabase(false);
  } else {
    CreatePlayer();
  }

  // Covers a stored player without a selection; a new one got it in AddDefaultObjects.
  if (Prefs().GetInt(Constants::SelectedProdcutId) == 0) Prefs().SetInt(Constants::SelectedProdcutId, startProductId);
}

void AppDelegate::CreatePlayer() {
  const DBUserInfo newcomer{
      .UDID = "deviceUDID", .coins = 1800, .bucks = 24, .active_screenid = 1, .level = 1, .last_visited = GetTime()};
  // Opened before the insert, so that the user row and the start creature are written within one
  // transaction.
  const Transaction transaction;
  userInfo = DBUserInfo::Create(newcomer.InsertIntoDatabase());
  AddDefaultObjects();
}

void AppDelegate::AddDefaultObjects() {
  const Transaction transaction;
  ProductData::CreateProductInDatabase(startProductId, false, 1, "");
  // The creature is made at level 1 and raised once. The row has to exist before it can be looked
  // up.
  ProductData::GetProductDataForProductId(startProductId)->AddLevel();
  Prefs().SetInt(Constants::SelectedProdcutId, startProductId);
}

std::vector<const DBProductInfo*> AppDelegate::GetAllProduct() const {
  const int experience = GetUserXp();
  std::vector<const DBProductInfo*> order, locked;
  for (const DBProductInfo* product : DBProductInfo::GetAllProductInfo()) {
    if (ProductData::IsMyProductById(product->productid)) continue;
    (product->level <= experience ? order : locked).push_back(product);
  }

  // The catalogue comes in ascending level, so this puts the highest unlocked level first. It must
  // run before the owned creatures are added. With experience 5, levels 1, 3, 5, 8 and 9, and the
  // level 3 creature owned, the order is 5, 1, 3, 8, 9.
  std::ranges::reverse(order);
  for (const auto& owned : allProductData) order.push_back(owned->productInfo);
  order.insert(order.end(), locked.begin(), locked.end());
  return order;
}

int AppDelegate::GetProductIndex(int productId) const {
  const auto products = GetAllProduct();
  const auto found = std::ranges::find(products, productId, &DBProductInfo::productid);
  return found == products.end() ? 0 : static_cast<int>(found - products.begin());
}

// The reference outlives the temporary list because the list holds pointers to the records. A
// negative index becomes a huge unsigned one, so at() throws for it too.
const DBProductInfo& AppDelegate::GetProductInfo(int index) const { return *GetAllProduct().at(index); }

void AppDelegate::ForgetUnstoredChanges() {
  // Entries are refreshed in place, so other holders of the same pointer see the stored values.
  // Those whose Reload returns false leave the list.
  const auto reloadAll = [](auto& list) { std::erase_if(list, [](const auto& entry) { return !entry->Reload(); }); };
  userInfo = DBUserInfo::Create(userInfo.uid);
  reloadAll(allProductData);
  reloadAll(allResearchProductData);
  reloadAll(allQuestData);
  reloadAll(allFarmData);
  reloadAll(allProductLandData);
}
