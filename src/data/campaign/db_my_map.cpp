/*
 * Stores how far the player has come on each map and in each battle, one row apiece in the player
 * file. Begin makes a row in memory, InsertIntoDatabase stores it and takes over the new key, and
 * UpdateDatabase writes later changes. A key of 0 marks a record that has no row, which is how
 * callers tell that a lookup found nothing.
 */
#include "data/campaign/db_my_map.h"

#include "data/database/mapper.h"

static db::Row RowOf(DBMyMap& record) {
  return db::Map("my_map", record,
                 {COLUMN(my_mapid), COLUMN(map_id), COLUMN(is_unlock), COLUMN(is_claim), COLUMN(number_of_play)});
}

static db::Row RowOf(DBMyBattle& record) {
  return db::Map("my_battle", record,
                 {COLUMN(my_battleid), COLUMN(battleid), COLUMN(is_unlock), COLUMN(is_claim), COLUMN(last_time_collect),
                  COLUMN(number_of_play), COLUMN(number_of_win)});
}

DBMyMap DBMyMap::Begin(int mapId) {
  auto progress = db::Default<DBMyMap>();
  progress.map_id = mapId;
  progress.is_unlock = 1;
  return progress;
}

DBMyMap DBMyMap::Create(int primarykey, bool isMyMapId) {
  // The flag chooses the column: the row's own key, or the id of the catalogue map that it
  // describes.
  return db::Load<DBMyMap>(db::File::Player, isMyMapId ? "my_mapid" : "map_id", primarykey);
}

std::optional<DBMyMap> DBMyMap::GetNextUnlockMyMap() {
  const auto locked = db::Load<DBMyMap>(db::File::Player, "is_unlock", 0);
  // A key of 0 means that no locked row exists.
  return locked.my_mapid == 0 ? std::nullopt : std::optional(locked);
}

void DBMyMap::DeleteDatabase(int primarykey) { db::Delete<DBMyMap>(db::Where("my_mapid", primarykey)); }

void DBMyMap::InsertIntoDatabase() { my_mapid = db::Insert(*this); }

void DBMyMap::UpdateDatabase() const { db::Update(*this); }

DBMyBattle DBMyBattle::Begin(int battleId) {
  auto progress = db::Default<DBMyBattle>();
  // Unlike a new map, a new battle stays locked; loading a map's progress opens the first one.
  progress.battleid = battleId;
  return progress;
}

DBMyBattle DBMyBattle::Create(int primarykey, bool isMyBattleId) {
  return db::Load<DBMyBattle>(db::File::Player, isMyBattleId ? "my_battleid" : "battleid", primarykey);
}

// Looks for rows marked as won; battles that were merely unlocked or played do not count.
bool DBMyBattle::IsFirstTime() { return db::Select<DBMyBattle>(db::File::Player, db::Where("is_claim", 1)).empty(); }

void DBMyBattle::DeleteDatabase(int primarykey) { db::Delete<DBMyBattle>(db::Where("my_battleid", primarykey)); }

void DBMyBattle::InsertIntoDatabase() { my_battleid = db::Insert(*this); }

void DBMyBattle::UpdateDatabase() const { db::Update(*this); }
