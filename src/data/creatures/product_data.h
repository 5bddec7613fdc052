#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/creatures/db_my_product.h"
#include "data/creatures/db_product_info.h"
#include "data/fighters/db_fighter_info.h"
#include "data/fighters/db_my_fighter.h"

class ProductData;
using ProductRef = std::shared_ptr<ProductData>;

/// One creature, the player's or a campaign opponent: its stored rows joined with the catalogue's.
class ProductData {
 public:
  DBMyFighter myFighter;
  /// Empty for an opponent.
  DBMyProduct myProduct;
  /// Never null.
  const DBFighterInfo* fighterInfo = nullptr;
  const DBProductInfo* productInfo = nullptr;
  /// The gains of a level at this tier. Null for an opponent, and for a tier without a row.
  const DBFighterUpdate* fighterUpdateInfo = nullptr;
  /// This tier's row, with its level cap. Null for an opponent.
  const DBFighterEvolve* fighterEvolveInfo = nullptr;
  /// The price of the next level, such as "1,5".
  std::string strFighterUpdatePrice;

  /// Loads an owned creature by its my_productid, or else an opponent by its my_fighterid.
  static ProductRef Create(int myId, bool isMyProductId);

  bool IsOwned() const { return myProduct.my_productid != 0; }
  /// Below the cap of its tier.
  bool CanLevelUp() const;
  /// At the cap, with a higher tier left.
  bool CanEvolve() const;
  /// Adds a level and its gains, and stores them. The caller checks and charges, inside the same Transaction.
  void AddLevel();
  /// Passes to the next tier with its bonuses, then adds a level. Checks and charges nothing, as AddLevel.
  void Evolve();

  /// Looks up the rows of the current tier, and the price.
  void SetUpdateInfo();
  void setFighterUpdatePrice();
  /// Rebuilds and stores a skills text that is not three sound entries.
  void SetSkillData();
  /// Reads an owned creature's rows again. Answers whether it still has them.
  bool Reload();
  /// The position of that creature in AppDelegate::allProductData, or -1.
  static int getObjectAtIndex(const ProductData& other);

  /// Gives the player a creature, whose fighter has the stats of `level`. Each of the first six joins the team.
  static void CreateProductInDatabase(int productId, bool isProductEgg, int level, std::string_view strSlotInfo);
  /// Pays for a creature, unless it is free, and gives it. DataHooks tells the screens how it went.
  static void BuyProductFinal(const DBProductInfo& productInfo, bool isFreeProduct);
  static DBMyFighter InsertIntoMyFighter(const DBProductInfo& productInfo, const DBFighterInfo& fighterInfo,
                                         int my_productid, int fighterLevel, int ownerShip, int battleId);
  /// Loads an owned creature into the list of creatures or of eggs.
  static void AddProductData(int my_productid);
  /// Rebuilds both lists. Those who hold a creature from before keep a detached copy.
  static void ReloadProductData();

  /// The kinds of which the player has no creature and no egg. Built anew only when it is empty.
  static const std::vector<const DBProductInfo*>& GetAllNotBuyProduct();
  static void SetNotBuyToBuyProduct(int productId);

  /// The first hatched creature of that kind, or null.
  static ProductRef GetProductDataForProductId(int productId);
  static bool IsMyProductById(int productId);
  /// The creatures of that kind, then its eggs.
  static std::vector<ProductRef> AllActiveProductDataForProductId(int productId);
  static int TotalActiveProductCount(int productId);
  /// The creature of "SelectedProdcutId", else the first. Throws when the player has none.
  static ProductRef GetSelectedProductData();
  /// Its position in AppDelegate::GetAllProduct.
  static int GetSelectedProductIndex();

  /// The team, in the order of ownership and not of its slots.
  static std::vector<ProductRef> GetFighterList(int battleType);
  static ProductRef CreateOpponentFighterInDatabase(int productId, int fighterLevel, int battleId);
  /// Every stored opponent, whichever battle it was made for.
  static std::vector<ProductRef> GetOpponentFighterList(int battleId);

 private:
  void JoinCatalogue();
};
