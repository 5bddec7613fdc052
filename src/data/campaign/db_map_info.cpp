/*
 * Gives access to the campaign's maps and battles. The full lists come from the catalogue through
 * a cache, and the lists by battle type or by map are filtered from them, holding pointers to the
 * same records. Lookups by id search the full lists and differ in their fallback: a map is then
 * sought in the player file, while a battle gets a shared default record.
 */
#include "data/campaign/db_map_info.h"

#include "data/database/mapper.h"

// Ties each field to its column for the mapper, which is why the record is taken by non-const
// reference. The spare texts c1 to c9 are not mapped.
static db::Row RowOf(DBMapInfo& record) {
  return db::Map("map_info", record,
                 {COLUMN(map_id), COLUMN(map_name), COLUMN(category), COLUMN(probability), COLUMN(reward_value),
                  COLUMN(time_revive), COLUMN(reward_product)});
}

static db::Row RowOf(DBBattleInfo& record) {
  return db::Map("battle_info", record,
                 {COLUMN(battle_id),
                  COLUMN(map_id),
                  COLUMN(battle_name),
                  COLUMN(battle_location),
                  COLUMN(fighter_info),
                  COLUMN(colling_time),
                  COLUMN(auto_reward_value),
                  COLUMN(reward_value),
                  COLUMN(reward_product),
                  COLUMN(loot_value),
                  {"c1", &record.bgNo}});
}

DBMapInfo DBMapInfo::Create() { return db::Default<DBMapInfo>(); }

DBMapInfo DBMapInfo::Create(int primarykey) { return db::Load<DBMapInfo>(db::File::Player, "map_id", primarykey); }

const std::vector<const DBMapInfo*>& DBMapInfo::GetAllMapInfo() {
  return db::Cached<DBMapInfo>(db::File::Catalogue, "ORDER BY map_id");
}

std::vector<const DBMapInfo*> DBMapInfo::GetAllMapInfo(int battleType) {
  return db::Filter(GetAllMapInfo(), [&](auto& map) { return map.category == battleType; });
}

DBMapInfo DBMapInfo::GetMapInfo(int map_id) {
  const auto* map = db::Find(GetAllMapInfo(), &DBMapInfo::map_id, map_id);
  // Returned by value, since the fallback is a temporary record.
  return map ? *map : Create(map_id);
}

DBBattleInfo DBBattleInfo::Create() {
  auto battle = db::Default<DBBattleInfo>();
  battle.loot_value.clear();
  return battle;
}

DBBattleInfo DBBattleInfo::Create(int primarykey) {
  return db::Load<DBBattleInfo>(db::File::Player, "battle_id", primarykey);
}

const std::vector<const DBBattleInfo*>& DBBattleInfo::GetAllBattleInfo() {
  // MapData finds a battle's progress by its position, and the campaign is played in this order,
  // so the sort is part of the rules of the game.
  return db::Cached<DBBattleInfo>(db::File::Catalogue, "ORDER BY battle_id");
}

std::vector<const DBBattleInfo*> DBBattleInfo::GetAllBattleInfo(int mapId) {
  return db::Filter(GetAllBattleInfo(), [&](auto& battle) { return battle.map_id == mapId; });
}

const DBBattleInfo& DBBattleInfo::GetBattleFromBattleId(int battle_id) {
  // Kept static because the function returns a reference. Every unknown id shares this one record.
  static const DBBattleInfo kUnknown = Create();
  const auto* battle = db::Find(GetAllBattleInfo(), &DBBattleInfo::battle_id, battle_id);
  return battle ? *battle : kUnknown;
}
