/*
 * Handles the kinds of land and the lands that the player has bought, both read from the player's
 * file. The kinds are cached as one list, from which the choice by element is filtered. A bought
 * land is a copy: Begin prepares it from its kind, InsertIntoDatabase gives it an id, and later
 * changes need UpdateDatabase.
 */
#include "data/lands/db_products_land.h"

#include "data/database/mapper.h"

// Two fields go by other names in the table: capacity is kept in the column c1 and
// product_land_update in c2.
static db::Row RowOf(DBProductsLandInfo& record) {
  return db::Map("products_land", record,
                 {COLUMN(products_landid),
                  COLUMN(elementid),
                  COLUMN(land_name),
                  COLUMN(build_time),
                  COLUMN(level_id),
                  COLUMN_AT_LEAST(buy_coins, 0),
                  COLUMN_AT_LEAST(buy_bucks, 0),
                  COLUMN_AT_LEAST(sell_coins, 0),
                  COLUMN_AT_LEAST(sell_bucks, 0),
                  COLUMN(tilex),
                  COLUMN(tiley),
                  COLUMN(product_limit),
                  COLUMN(experience),
                  {"c1", &record.capacity},
                  {"c2", &record.product_land_update}});
}

// The product_limit of a bought land is a text kept in the column c2, unlike the number of the
// same name in a kind of land.
static db::Row RowOf(DBMyProductsLand& record) {
  return db::Map("my_products_land", record,
                 {COLUMN(my_product_landid),
                  COLUMN(product_landid),
                  COLUMN(my_productid),
                  COLUMN(screenid),
                  COLUMN(timestamp),
                  COLUMN(tilex),
                  COLUMN(tiley),
                  COLUMN(land_level),
                  COLUMN(last_time_coin_collection),
                  {"c2", &record.product_limit}});
}

DBProductsLandInfo DBProductsLandInfo::Create(int primarykey) {
  return db::Load<DBProductsLandInfo>(db::File::Player, "products_landid", primarykey);
}

const std::vector<const DBProductsLandInfo*>& DBProductsLandInfo::AllProductsLand() {
  // Kinds of the same level are ordered by their id, which keeps their sequence fixed.
  return db::Cached<DBProductsLandInfo>(db::File::Player, "ORDER BY level_id, products_landid");
}

std::vector<const DBProductsLandInfo*> DBProductsLandInfo::allProductsLandWithElement(int elementId) {
  return db::Filter(AllProductsLand(), [&](auto& land) { return land.elementid == elementId; });
}

// The time is kept as text, since last_time_coin_collection is a string; coins therefore count
// from the purchase. Screen, tile and timestamp keep their defaults until the caller sets them.
DBMyProductsLand DBMyProductsLand::Begin(const DBProductsLandInfo& kind, int now) {
  auto land = db::Default<DBMyProductsLand>();
  land.product_landid = kind.products_landid;
  land.land_level = 1;
  land.last_time_coin_collection = std::to_string(now);
  // A kind with the element -1 starts with an empty limit, while the others keep the default text.
  if (kind.elementid == -1) land.product_limit.clear();
  return land;
}

DBMyProductsLand DBMyProductsLand::Create(int primarykey) {
  return db::Load<DBMyProductsLand>(db::File::Player, "my_product_landid", primarykey);
}

std::vector<DBMyProductsLand> DBMyProductsLand::AllActiveProductLands() {
  return db::Select<DBMyProductsLand>(db::File::Player);
}

// Answers one record for each bought land, so two lands of the same kind give that kind twice. The
// element is known only to the kind, which is why every land's kind is loaded before the
// comparison.
std::vector<DBProductsLandInfo> DBMyProductsLand::allActiveProductLandsWithElementId(int elementId) {
  std::vector<DBProductsLandInfo> kinds;
  for (const DBMyProductsLand& land : AllActiveProductLands()) {
    auto kind = DBProductsLandInfo::Create(land.product_landid);
    // The record may be moved away here because the comparison was its last use.
    if (kind.elementid == elementId) kinds.push_back(std::move(kind));
  }
  return kinds;
}

void DBMyProductsLand::DeleteDatabase(int primarykey) {
  db::Delete<DBMyProductsLand>(db::Where("my_product_landid", primarykey));
}

// The id must be kept in the record, as DeleteDatabase and Create look a land up by it.
void DBMyProductsLand::InsertIntoDatabase() { my_product_landid = db::Insert(*this); }

void DBMyProductsLand::UpdateDatabase() const { db::Update(*this); }
