#pragma once

#include <string>
#include <vector>

/// A creature that the player owns: a row of `my_product`.
struct DBMyProduct {
  int my_productid = 0;
  int productid = 0;
  int screenid = 0;
  std::string my_name;
  /// When an egg was laid; 0 for a hatched creature.
  int time_stamp = 0;
  /// 0 for an egg.
  int my_level = 0;
  int my_tier = 0;
  int my_pieces = 0;
  std::string cost;
  std::string slot_info;
  std::string c2, c3, c4, c5, c6, c7, c8, c9;

  /// Every text is "0".
  static DBMyProduct Create();
  static DBMyProduct Create(int primaryKey);
  /// The newest owned creature of that kind.
  static DBMyProduct CreateByProductId(int productId);
  static std::vector<DBMyProduct> OnScreen(int screenid);
  static void DeleteDatabase(int primaryKey);
  static void DeleteAllDatabase();

  /// Sets my_productid.
  void InsertIntoDatabase();
  void UpdateDatabase() const;
  /// The foods and coins of the next level, as a resource list. Only the coins are charged.
  std::string getUpdatePrice() const;
  void showDBMyProduct() const;
};
