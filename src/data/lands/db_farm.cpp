/*
 * Gives access to the kinds of farm and to the farms that the player has bought. The lists of
 * kinds hold pointers to shared, cached catalogue records, while a bought farm is handed out as a
 * copy that its holder changes and stores again. A new farm starts with Begin, gets its place from
 * the caller and receives its id in InsertIntoDatabase.
 */
#include "data/lands/db_farm.h"

#include "core/log.h"
#include "data/database/mapper.h"

static db::Row RowOf(DBFarmInfo& record) {
  return db::Map("farm_info", record,
                 {COLUMN(farm_id), COLUMN(farm_name), COLUMN(farm_type), COLUMN(level_id), COLUMN(tilex), COLUMN(tiley),
                  COLUMN(buy_price), COLUMN(buy_time), COLUMN(collect_amount), COLUMN(experience), COLUMN(sell_price),
                  COLUMN(farm_factor), COLUMN(update_info)});
}

static db::Row RowOf(DBMyFarm& record) {
  return db::Map("my_farm", record,
                 {COLUMN(my_farmid), COLUMN(farm_id), COLUMN(screenid), COLUMN(my_level), COLUMN(tilex), COLUMN(tiley),
                  COLUMN(time_stamp), COLUMN(food_id), COLUMN(my_humanId)});
}

DBFarmInfo DBFarmInfo::Create(int primarykey) {
  auto farm = db::Load<DBFarmInfo>(db::File::Player, "farm_id", primarykey);
  if (farm.farm_id != 0) Log::L("-------1");
  return farm;
}

const std::vector<const DBFarmInfo*>& DBFarmInfo::GetAllFarmInfo() {
  return db::Cached<DBFarmInfo>(db::File::Catalogue, "ORDER BY farm_id");
}

// Picks from the cached list, so the pointers lead to the same records as those of the full list.
std::vector<const DBFarmInfo*> DBFarmInfo::GetAllFarmInfo(int farmType) {
  return db::Filter(GetAllFarmInfo(), [&](auto& farm) { return farm.farm_type == farmType; });
}

// The empty record is static because the method returns a reference, which must outlive the call.
// A farm_id of 0 in the result tells the caller that nothing was found.
const DBFarmInfo& DBFarmInfo::GetFarmInfo(int farmId) {
  static const DBFarmInfo kEmpty;
  const auto* farm = db::Find(GetAllFarmInfo(), &DBFarmInfo::farm_id, farmId);
  return farm ? *farm : kEmpty;
}

// Only the kind, the screen and the level are set here. The tile is left to the caller, and
// my_farmid to InsertIntoDatabase.
DBMyFarm DBMyFarm::Begin(int farmId) {
  auto farm = db::Default<DBMyFarm>();
  farm.farm_id = farmId;
  farm.screenid = 1;
  farm.my_level = 1;
  return farm;
}

// Several farms can share a farm_id; CreateByMyFarmId is the one that picks a particular farm.
DBMyFarm DBMyFarm::Create(int primarykey) { return db::Load<DBMyFarm>(db::File::Player, "farm_id", primarykey); }

DBMyFarm DBMyFarm::CreateByMyFarmId(int my_farmid) {
  return db::Load<DBMyFarm>(db::File::Player, "my_farmid", my_farmid);
}

std::vector<DBMyFarm> DBMyFarm::All() { return db::Select<DBMyFarm>(db::File::Player); }

void DBMyFarm::DeleteDatabase(int primarykey) { db::Delete<DBMyFarm>(db::Where("my_farmid", primarykey)); }

void DBMyFarm::DeleteAllDatabase() { db::Delete<DBMyFarm>(); }

void DBMyFarm::InsertIntoDatabase() { my_farmid = db::Insert(*this); }

void DBMyFarm::UpdataDatabase() const { db::Update(*this); }
