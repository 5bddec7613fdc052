#pragma once

#include <string>
#include <vector>

/// A kind of creature: a row of the catalogue's `product_info`.
struct DBProductInfo {
  int productid = 0;
  int catergoryid = 0;
  std::string product_name;
  /// The arena experience (AppDelegate::GetUserXp) from which it is offered.
  int level = 0;
  int elementid = 0;
  int rarity = 0;
  int star = 0;
  /// The highest tier that it can evolve to.
  int tier = 0;
  int pieces = 0;
  /// A resource list.
  std::string buy_price;
  std::string sell_price;
  std::string levelup_price;
  int sound = 0;
  std::string description;
  std::string adult_time, fusionCreation, collect_coins_amount, collect_coins_time;
  std::string c5, c6, c7, c8, c9;

  /// Every text is "0".
  static DBProductInfo Create();

  /// Ordered by level. Rows of level 40 and above are not in the game.
  static const std::vector<const DBProductInfo*>& GetAllProductInfo();
  /// The start creature stands in for an unknown id. Throws when that is missing too.
  static const DBProductInfo& GetProductInfo(int productId);

  // `level` is the highest to list.
  static std::vector<const DBProductInfo*> GetElementaLALLProducts(int elementId, int level);
  static std::vector<const DBProductInfo*> GetStarAllProducts(int star, int level);
  static std::vector<const DBProductInfo*> GetElementalWithStarALLProducts(int elementId, int star, int level);
  static std::vector<const DBProductInfo*> GetRarityAllProducts(int rarity);

  void showProductInfo() const;
  std::string ToString() const;
};
