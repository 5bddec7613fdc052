/*
 * Keeps the player's collection in memory in step with the database, and creates, buys and finds
 * creatures in it. AddProductData sorts each loaded creature into AppDelegate's list of creatures
 * or of eggs, by whether its level is above 0. Most lookups search those lists, so
 * ReloadProductData has to fill them first. A third, cached list holds the kinds not yet owned; it
 * is derived from the other two and shrinks as creatures are added. Opponents stay out of all
 * three and are loaded from the database on request.
 */
#include <algorithm>
#include <stdexcept>

#include "core/constants.h"
#include "core/log.h"
#include "core/tag_manager.h"
#include "data/app_delegate.h"
#include "data/creatures/product_data.h"
#include "data/data_hooks.h"
#include "data/database/transaction.h"
#include "data/player/resources_data.h"
#include "engine/scene/engine.h"

namespace {

constexpr int kCollectionScreen = 1;

struct Unowned : sigc::trackable {
  // A kind removed by SetNotBuyToBuyProduct would stay missing after its creature was rolled back.
  // Clearing the list makes the next GetAllNotBuyProduct count again.
  Unowned() { Transaction::RolledBack().connect(sigc::mem_fun(*this, &Unowned::Forget)); }
  void Forget() { allNotBuyProduct.clear(); }

  std::vector<const DBProductInfo*> allNotBuyProduct;
};

std::vector<ProductRef>& Creatures() { return AppDelegate::sharedManager().allProductData; }
std::vector<ProductRef>& Eggs() { return AppDelegate::sharedManager().allResearchProductData; }

int KindOf(const ProductRef& creature) { return creature->productInfo->productid; }

}  // namespace

void ProductData::CreateProductInDatabase(int productId, bool isProductEgg, int level, std::string_view strSlotInfo) {
  const DBProductInfo& productInfo = DBProductInfo::GetProductInfo(productId);
  const DBFighterInfo& fighterInfo = DBFighterInfo::GetFighterInfo(productId);

  DBMyProduct owned = DBMyProduct::Create();
  owned.productid = productId;
  owned.screenid = kCollectionScreen;
  owned.my_name = fighterInfo.fighter_name;
  // An egg keeps its initial level, which is what later puts it among the eggs. A creature's own
  // level starts at 1 whatever `level` says; that value goes to the fighter alone.
  if (isProductEgg) {
    owned.time_stamp = AppDelegate::GetTime();
    owned.slot_info = strSlotInfo.empty() ? "0,1" : strSlotInfo;
  } else {
    owned.my_level = 1;
  }

  const Transaction transaction;
  owned.InsertIntoDatabase();
  InsertIntoMyFighter(productInfo, fighterInfo, owned.my_productid, level, DBMyFighter::kOwn, 0);
  // Both rows must be stored by now, because AddProductData loads them by id, and Create would
  // insert a second fighter if it found none.
  AddProductData(owned.my_productid);
  SetNotBuyToBuyProduct(productInfo.productid);

  const int count = static_cast<int>(Creatures().size());
  // The count includes the new creature, which is last in the list, so it doubles as the slot
  // number: the third creature gets slot 3.
  if (!isProductEgg && count <= TagManager::MaxFighterInTeam(BattleType::Campaign)) {
    Creatures().back()->myFighter.AddFighterInTeam(BattleType::Campaign, count);
  }
}

void ProductData::BuyProductFinal(const DBProductInfo& productInfo, bool isFreeProduct) {
  ResourcesData& wallet = ResourcesData::sharedManager();
  // Affordability is settled before anything is written. ProductBuyPrice is set before the signal,
  // so that listeners can read the price that was missed.
  if (!isFreeProduct && !wallet.CheckResourceAvailable(productInfo.buy_price, false)) {
    AppDelegate::sharedManager().ProductBuyPrice = productInfo.buy_price;
    DataHooks::Instance().purchaseFellShort.emit();
    return;
  }

  {
    // The inner scope ends the transaction before productBought is raised, so listeners do not run
    // inside it.
    const Transaction transaction;
    if (!isFreeProduct) wallet.AddResourceToBuy(productInfo.buy_price);
    CreateProductInDatabase(productInfo.productid, false, 1, "");
  }
  DataHooks::Instance().productBought.emit(isFreeProduct);
}

void ProductData::AddProductData(int my_productid) {
  const ProductRef creature = Create(my_productid, true);
  // A missing row gives a creature that is not owned, not a null, so it is tested here and left
  // out of the lists.
  if (!creature->IsOwned() || KindOf(creature) == 0) return;

  (creature->myProduct.my_level > 0 ? Creatures() : Eggs()).push_back(creature);
}

void ProductData::ReloadProductData() {
  Creatures().clear();
  Eggs().clear();
  for (const DBMyProduct& owned : DBMyProduct::OnScreen(kCollectionScreen)) AddProductData(owned.my_productid);
  // This comes after the loop because the list is built by counting the creatures and eggs just
  // loaded.
  GetAllNotBuyProduct();
}

const std::vector<const DBProductInfo*>& ProductData::GetAllNotBuyProduct() {
  auto& unowned = ProcessState<Unowned>().allNotBuyProduct;
  if (unowned.empty()) {
    std::ranges::copy_if(DBProductInfo::GetAllProductInfo(), std::back_inserter(unowned),
                         [](const DBProductInfo* product) { return TotalActiveProductCount(product->productid) == 0; });
  }
  return unowned;
}

void ProductData::SetNotBuyToBuyProduct(int productId) {
  std::erase_if(ProcessState<Unowned>().allNotBuyProduct,
                [&](const DBProductInfo* product) { return product->productid == productId; });
}

// Compares row ids and not pointers, so a copy held from before a reload still finds its
// successor. An egg gives -1.
int ProductData::getObjectAtIndex(const ProductData& other) {
  const auto found = std::ranges::find(Creatures(), other.myProduct.my_productid,
                                       [](const ProductRef& creature) { return creature->myProduct.my_productid; });
  return found == Creatures().end() ? -1 : static_cast<int>(found - Creatures().begin());
}

ProductRef ProductData::GetProductDataForProductId(int productId) {
  const auto found = std::ranges::find(Creatures(), productId, KindOf);
  return found == Creatures().end() ? nullptr : *found;
}

bool ProductData::IsMyProductById(int productId) { return GetProductDataForProductId(productId) != nullptr; }

std::vector<ProductRef> ProductData::AllActiveProductDataForProductId(int productId) {
  std::vector<ProductRef> found;
  for (const auto* list : {&Creatures(), &Eggs()}) {
    std::ranges::copy_if(*list, std::back_inserter(found),
                         [&](const ProductRef& creature) { return KindOf(creature) == productId; });
  }
  return found;
}

int ProductData::TotalActiveProductCount(int productId) {
  return static_cast<int>(AllActiveProductDataForProductId(productId).size());
}

ProductRef ProductData::GetSelectedProductData() {
  if (Creatures().empty()) throw std::runtime_error("The player owns no creature to select");

  // The preference holds a kind, not a row, so of two creatures of that kind the first is
  // selected.
  const ProductRef selected = GetProductDataForProductId(Prefs().GetInt(Constants::SelectedProdcutId));
  return selected ? selected : Creatures().front();
}

int ProductData::GetSelectedProductIndex() {
  return AppDelegate::sharedManager().GetProductIndex(KindOf(GetSelectedProductData()));
}

std::vector<ProductRef> ProductData::GetFighterList(int battleType) {
  // Works on a copy of the list, so erasing those without a slot (-1) leaves the player's
  // collection whole. The creatures themselves are shared.
  std::vector<ProductRef> team = Creatures();
  std::erase_if(team,
                [&](const ProductRef& creature) { return creature->myFighter.GetFighterOrder(battleType) == -1; });
  return team;
}

ProductRef ProductData::CreateOpponentFighterInDatabase(int productId, int fighterLevel, int battleId) {
  const DBProductInfo& productInfo = DBProductInfo::GetProductInfo(productId);
  const DBFighterInfo& fighterInfo = DBFighterInfo::GetFighterInfo(productId);
  Log::F("productInfo {}", productInfo.productid);
  Log::F("fighterInfo {}", fighterInfo.productid);
  if (productInfo.productid == 0 || fighterInfo.productid == 0) return nullptr;

  // The product id 0 marks a fighter without an owned creature, so it is loaded back by its
  // fighter id.
  const DBMyFighter fighter =
      InsertIntoMyFighter(productInfo, fighterInfo, 0, fighterLevel, DBMyFighter::kOpponent, battleId);
  return Create(fighter.my_fighterid, false);
}

std::vector<ProductRef> ProductData::GetOpponentFighterList(int /*battleId*/) {
  std::vector<ProductRef> opponents;
  for (const DBMyFighter& fighter : DBMyFighter::Opponents()) opponents.push_back(Create(fighter.my_fighterid, false));
  return opponents;
}
