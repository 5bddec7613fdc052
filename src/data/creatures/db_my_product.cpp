/*
 * Stores the creatures that the player owns and works out what their next level costs. Rows are
 * read by their own key, by kind or by screen; inserting sets the key that identifies the creature
 * from then on. The price comes from two tables, foods by exact level and coins by level band,
 * joined into one resource list.
 */
#include "data/creatures/db_my_product.h"

#include <fmt/format.h>

#include <array>

#include "data/database/mapper.h"

namespace {

/// By level.
constexpr std::array<int, 100> kLevelUpFoods{
    0,     20,    25,    30,    35,     40,     45,     50,     55,     60,    72,    122,   144,   168,   192,
    216,   240,   264,   288,   312,    336,    576,    648,    720,    792,   864,   1248,  1344,  1440,  1536,
    1632,  2040,  2160,  2280,  2400,   2520,   3312,   3456,   3600,   3744,  3888,  4560,  4728,  4896,  5064,
    5232,  6144,  6336,  6528,  6720,   7296,   7800,   8340,   8920,   9540,  10200, 10900, 11660, 12460, 13330,
    14250, 15230, 16290, 17420, 18620,  19910,  21290,  22760,  24340,  26020, 27820, 29750, 31810, 34010, 36360,
    38880, 40900, 43100, 45400, 47800,  50300,  53000,  55800,  58700,  61800, 65100, 68600, 72200, 76000, 80000,
    84300, 88700, 93400, 98300, 103600, 109000, 114800, 120900, 127300, 134000};

struct CoinBand {
  int belowLevel;
  int coins;
};
// The first band whose limit lies above the level applies, so limits must ascend. The last limit
// is the size of the food table, which keeps the index in getUpdatePrice within it.
constexpr CoinBand kLevelUpCoins[]{{1, 0}, {6, 5}, {11, 7}, {30, 10}, {50, 15}, {kLevelUpFoods.size(), 20}};

}  // namespace

static db::Row RowOf(DBMyProduct& record) {
  return db::Map("my_product", record,
                 {COLUMN(my_productid),
                  COLUMN(productid),
                  COLUMN(screenid),
                  COLUMN(my_name),
                  COLUMN(time_stamp),
                  COLUMN(my_level),
                  COLUMN(my_tier),
                  COLUMN(my_pieces),
                  COLUMN(cost),
                  {"c1", &record.slot_info}});
}

DBMyProduct DBMyProduct::Create() { return db::Default<DBMyProduct>(); }

DBMyProduct DBMyProduct::Create(int primaryKey) {
  return db::Load<DBMyProduct>(db::File::Player, "my_productid", primaryKey);
}

DBMyProduct DBMyProduct::CreateByProductId(int productId) {
  // Several rows can share a productid, whereas my_productid names a single creature.
  return db::Load<DBMyProduct>(db::File::Player, "productid", productId);
}

std::vector<DBMyProduct> DBMyProduct::OnScreen(int screenid) {
  return db::Select<DBMyProduct>(db::File::Player, db::Where("screenid", screenid));
}

void DBMyProduct::DeleteDatabase(int primaryKey) { db::Delete<DBMyProduct>(db::Where("my_productid", primaryKey)); }

// Without a condition this empties the table, eggs included, since they are rows of it as well.
void DBMyProduct::DeleteAllDatabase() { db::Delete<DBMyProduct>(); }

void DBMyProduct::InsertIntoDatabase() { my_productid = db::Insert(*this); }

void DBMyProduct::UpdateDatabase() const { db::Update(*this); }

std::string DBMyProduct::getUpdatePrice() const {
  for (const auto [belowLevel, coins] : kLevelUpCoins) {
    // Level 7 falls in the band below 11 and gives "2,50;1,7": 50 foods and 7 coins. Checking for
    // a negative level guards the table index.
    if (my_level >= 0 && my_level < belowLevel) return fmt::format("2,{};1,{}", kLevelUpFoods[my_level], coins);
  }
  // Reached for levels of 100 and above, and for negative ones.
  return "2,134000;1,186000";
}

void DBMyProduct::showDBMyProduct() const { db::Show(*this); }
