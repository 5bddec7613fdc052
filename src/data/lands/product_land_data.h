#pragma once

#include <memory>

#include "data/lands/db_products_land.h"
#include "engine/scene/math.h"

class ProductData;

/// A bought land with its kind.
class ProductLandData {
 public:
  DBProductsLandInfo productLandInfo;
  DBMyProductsLand myProductLand;

  static std::shared_ptr<ProductLandData> create(int myProductLandId);
  /// Stores a new land and lists it. The caller checks and charges, inside the same Transaction.
  static void CreateProductLandInDatabase(int product_landid, Vec2 createTileLocation = {});
  /// Appends a stored land to AppDelegate::allProductLandData.
  static void AddProductLandData(int my_product_landId);
  static void ReloadProductLandData();

  /// Houses a creature on a land, each given by its position in AppDelegate's list. Does nothing for a negative one.
  static void AddProductInProductLand(int productObjectAtIndex, int landObjectAtIndex);
  /// The first land that houses the creature, or null.
  static std::shared_ptr<ProductLandData> GetProductLandData(const ProductData& productData);

  /// Reads the row again. Answers whether there still is one.
  bool Reload();
};
