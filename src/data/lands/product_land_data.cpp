/*
 * Keeps AppDelegate's shared list of bought lands in step with their stored rows. Each entry joins
 * the player's row with the record of its kind, and Reload() fills both from the key already in
 * the entry. A new land is stored first and then listed by reading it back. Callers name lands by
 * position in the list, so a rebuild can change which land a position means.
 */
#include "data/lands/product_land_data.h"

#include "core/delimited_text.h"
#include "data/app_delegate.h"
#include "data/creatures/product_data.h"
#include "data/lands/db_screen_info.h"

namespace {

auto& Lands() { return AppDelegate::sharedManager().allProductLandData; }

}  // namespace

std::shared_ptr<ProductLandData> ProductLandData::create(int myProductLandId) {
  auto land = std::make_shared<ProductLandData>();
  land->myProductLand.my_product_landid = myProductLandId;
  // Reload() takes the key from the record, so the key has to be set before this call.
  land->Reload();
  return land;
}

bool ProductLandData::Reload() {
  myProductLand = DBMyProductsLand::Create(myProductLand.my_product_landid);
  // The kind's id comes from the row loaded just above, so the two loads can't change places.
  productLandInfo = DBProductsLandInfo::Create(myProductLand.product_landid);
  return myProductLand.my_product_landid != 0;
}

void ProductLandData::CreateProductLandInDatabase(int product_landid, Vec2 createTileLocation) {
  auto land = DBMyProductsLand::Begin(DBProductsLandInfo::Create(product_landid), AppDelegate::GetTime());
  land.tilex = static_cast<int>(createTileLocation.x);
  land.tiley = static_cast<int>(createTileLocation.y);
  land.InsertIntoDatabase();
  AddProductLandData(land.my_product_landid);
}

void ProductLandData::AddProductLandData(int my_product_landId) { Lands().push_back(create(my_product_landId)); }

void ProductLandData::ReloadProductLandData() {
  Lands().clear();
  for (const DBMyProductsLand& land : DBMyProductsLand::AllActiveProductLands()) {
    if (land.screenid == DBScreenInfo{}.screenid) AddProductLandData(land.my_product_landid);
  }
}

void ProductLandData::AddProductInProductLand(int productObjectAtIndex, int landObjectAtIndex) {
  if (productObjectAtIndex < 0 || landObjectAtIndex < 0) return;

  const ProductRef& creature = AppDelegate::sharedManager().allProductData.at(productObjectAtIndex);
  const std::string id = std::to_string(creature->myProduct.my_productid);
  DBMyProductsLand& land = Lands().at(landObjectAtIndex)->myProductLand;
  // A list of "0" means that no creature lives here, so the first id replaces it and later ones
  // are joined on: "0" becomes "7", then "7,9".
  land.my_productid = land.my_productid == "0" ? id : land.my_productid + "," + id;
  land.UpdateDatabase();
}

std::shared_ptr<ProductLandData> ProductLandData::GetProductLandData(const ProductData& productData) {
  for (const auto& land : Lands()) {
    for (const std::string& id : SplitNonEmpty(land->myProductLand.my_productid, ",")) {
      // Whole numbers are compared, so creature 1 is not found in a list that holds only "12".
      if (TryParseInt(id) == productData.myProduct.my_productid) return land;
    }
  }
  return nullptr;
}
