/*
 * Serves the catalogue of creatures that can exist in the game. One cached list, sorted by level
 * and then id, feeds everything else: the lookup by id searches it, and the selections by element,
 * star and rarity filter it into lists of pointers to the same records. The last two functions
 * print a record or turn it into text by way of the same column mapping that loads it.
 */
#include "data/creatures/db_product_info.h"

#include <fmt/format.h>

#include <stdexcept>

#include "data/app_delegate.h"
#include "data/database/mapper.h"

static db::Row RowOf(DBProductInfo& record) {
  return db::Map("product_info", record,
                 {COLUMN(productid),
                  COLUMN(catergoryid),
                  COLUMN(product_name),
                  COLUMN(level),
                  COLUMN(elementid),
                  COLUMN(rarity),
                  COLUMN(star),
                  COLUMN(tier),
                  COLUMN(pieces),
                  COLUMN(buy_price),
                  COLUMN(sell_price),
                  COLUMN(levelup_price),
                  COLUMN(sound),
                  COLUMN(description),
                  {"c1", &record.adult_time},
                  {"c2", &record.fusionCreation},
                  {"c3", &record.collect_coins_amount},
                  {"c4", &record.collect_coins_time}});
}

DBProductInfo DBProductInfo::Create() { return db::Default<DBProductInfo>(); }

const std::vector<const DBProductInfo*>& DBProductInfo::GetAllProductInfo() {
  // Creatures of level 40 and above are left out here and thus from every lookup and selection in
  // this class. AppDelegate::GetAllProduct reverses this order to list the dearest first.
  return db::Cached<DBProductInfo>(db::File::Catalogue, "WHERE level < 40 ORDER BY level, productid");
}

const DBProductInfo& DBProductInfo::GetProductInfo(int productId) {
  // Tries the requested id, then the start creature, so an unknown id still yields a usable
  // record. The throw is reached only when the start creature is missing too.
  for (int id : {productId, AppDelegate::startProductId}) {
    if (const auto* product = db::Find(GetAllProductInfo(), &DBProductInfo::productid, id)) return *product;
  }
  throw std::runtime_error(fmt::format("The catalogue lacks the start creature {}", AppDelegate::startProductId));
}

std::vector<const DBProductInfo*> DBProductInfo::GetElementaLALLProducts(int elementId, int level) {
  return db::Filter(GetAllProductInfo(),
                    [&](auto& product) { return product.elementid == elementId && product.level <= level; });
}

std::vector<const DBProductInfo*> DBProductInfo::GetStarAllProducts(int star, int level) {
  return db::Filter(GetAllProductInfo(), [&](auto& product) { return product.star == star && product.level <= level; });
}

std::vector<const DBProductInfo*> DBProductInfo::GetElementalWithStarALLProducts(int elementId, int star, int level) {
  // Narrows the element's list further, so the level limit has already been applied.
  return db::Filter(GetElementaLALLProducts(elementId, level), [&](auto& product) { return product.star == star; });
}

std::vector<const DBProductInfo*> DBProductInfo::GetRarityAllProducts(int rarity) {
  // No level limit applies here, so creatures that the player has not unlocked can be among the
  // results.
  return db::Filter(GetAllProductInfo(), [&](auto& product) { return product.rarity == rarity; });
}

void DBProductInfo::showProductInfo() const { db::Show(*this); }

std::string DBProductInfo::ToString() const {
  // RowOf needs a record that it may modify, and this method is const, so it works on a copy.
  DBProductInfo record = *this;
  return fmt::format("[product_info : {}]", fmt::join(db::Values(RowOf(record)), ", "));
}
