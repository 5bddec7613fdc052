/*
 * Loads and stores the player's row and carries out a change of level. UpdateLevel() works on this
 * record in memory, then stores it through UpdateDatabase(), which can also tell the score bar to
 * refresh. The food gift goes to the wallet in ResourcesData, while bonus coins and bucks are only
 * tallied in this row.
 */
#include "data/player/db_user_info.h"

#include "data/data_hooks.h"
#include "data/database/mapper.h"
#include "data/database/transaction.h"
#include "data/player/resources_data.h"

namespace {

constexpr int kFoodGiftLevel = 3;
constexpr int kFoodGift = 110;

struct levels {
  int levelid = 0;
  int experience = 0;
  int bonous_Coins = 0;
  int bonous_bucks = 0;
};

db::Row RowOf(levels& record) {
  return db::Map("levels", record, {COLUMN(levelid), COLUMN(experience), COLUMN(bonous_Coins), COLUMN(bonous_bucks)});
}

}  // namespace

static db::Row RowOf(DBUserInfo& record) {
  return db::Map("users", record,
                 {COLUMN(uid), COLUMN(UDID), COLUMN(coins), COLUMN(bucks), COLUMN(experience), COLUMN(active_screenid),
                  COLUMN(level), COLUMN(last_visited)});
}

DBUserInfo DBUserInfo::Create(int primarykey) { return db::Load<DBUserInfo>(db::File::Player, "uid", primarykey); }

std::optional<DBUserInfo> DBUserInfo::First() {
  const auto users = db::Select<DBUserInfo>(db::File::Player, {"LIMIT 1"});
  return users.empty() ? std::nullopt : std::optional(users.front());
}

int DBUserInfo::InsertIntoDatabase() const { return db::Insert(*this); }

void DBUserInfo::UpdateDatabase(bool isScorebarUpdate) const {
  db::Update(*this);
  if (isScorebarUpdate) DataHooks::Instance().scoreBarChanged.emit();
}

void DBUserInfo::UpdateLevel(int resultLevel, bool isScoreBarUpdate) {
  // Holds the food gift and the user's row together as one change.
  const Transaction transaction;
  // The gift hangs on the level passed in alone, so each call with 3 pays another 110 foods.
  if (resultLevel == kFoodGiftLevel) {
    ResourcesData::sharedManager().AddResource(ResourceIndex::foodsIndex, kFoodGift, isScoreBarUpdate);
  }

  const auto top = db::Select<levels>(db::File::Player, {"ORDER BY levelid DESC LIMIT 1"});
  // The bonus is read from the row with the highest levelid and is added once experience has
  // reached that row's value. An empty table adds nothing.
  if (!top.empty() && experience >= top.front().experience) {
    coins = SaturatingAdd(coins, top.front().bonous_Coins);
    bucks = SaturatingAdd(bucks, top.front().bonous_bucks);
  }
  level = resultLevel;
  UpdateDatabase(isScoreBarUpdate);
}

void DBUserInfo::ShowDBUserInfo() const { db::Show(*this); }
