#pragma once

#include <string>
#include <vector>

/// A kind of land: a row of `products_land`, which lies in the player's file.
struct DBProductsLandInfo {
  int products_landid = 0;
  int elementid = 0;
  std::string land_name;
  int build_time = 0;
  /// The player level that it needs.
  int level_id = 0;
  /// One of the two prices is 0.
  int buy_coins = 0, buy_bucks = 0;
  int sell_coins = 0, sell_bucks = 0;
  int tilex = 0, tiley = 0;
  /// The capacity that the shop shows.
  int product_limit = 0;
  int experience = 0;
  int capacity = 0;
  int product_land_update = 0;
  std::string c3, c4, c5, c6, c7, c8, c9;

  static DBProductsLandInfo Create(int primarykey);
  /// By level.
  static const std::vector<const DBProductsLandInfo*>& AllProductsLand();
  static std::vector<const DBProductsLandInfo*> allProductsLandWithElement(int elementId);
};

/// A bought land: a row of `my_products_land`.
struct DBMyProductsLand {
  int my_product_landid = 0;
  int product_landid = 0;
  /// The creatures that live on it, joined by commas; "0" for none.
  std::string my_productid;
  int screenid = 0;
  int timestamp = 0;
  int tilex = 0, tiley = 0;
  int land_level = 0;
  std::string last_time_coin_collection;
  std::string product_limit;
  std::string c3, c4, c5, c6;

  /// An unstored row for a land just bought.
  static DBMyProductsLand Begin(const DBProductsLandInfo& kind, int now);
  static DBMyProductsLand Create(int primarykey);
  static std::vector<DBMyProductsLand> AllActiveProductLands();
  /// The kind of each bought land of that element.
  static std::vector<DBProductsLandInfo> allActiveProductLandsWithElementId(int elementId);
  static void DeleteDatabase(int primarykey);

  /// Sets my_product_landid.
  void InsertIntoDatabase();
  void UpdateDatabase() const;
};
