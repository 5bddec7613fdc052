/*
 * Joins the catalogue's campaign with the player's progress and moves the player through it. One
 * Campaign object owns the progress records by map id, and each MapData is a light view that
 * points into them, so a change made through one view shows in the others. Loading a map creates
 * its missing rows; the searches for the current battle walk maps and battles in order and load
 * each map as they reach it. Before a fight, the selected battle's opponents are written to the
 * database and its ids are left in AppDelegate.
 */
#include "data/campaign/map_data.h"

#include <algorithm>
#include <map>

#include "core/delimited_text.h"
#include "core/tag_manager.h"
#include "data/app_delegate.h"
#include "data/creatures/product_data.h"
#include "data/database/transaction.h"
#include "engine/scene/engine.h"

namespace {

struct MapProgress {
  DBMyMap myMap;
  std::vector<DBMyBattle> allMyBattle;
};

struct Campaign : sigc::trackable {
  Campaign() { Transaction::RolledBack().connect(sigc::mem_fun(*this, &Campaign::ForgetUnstoredChanges)); }

  void ForgetUnstoredChanges() {
    for (auto& [mapId, progress] : allMapData) {
      // Records are overwritten in place, so the pointers and spans held by views stay valid. A
      // row that the rollback removed comes back with key 0, which makes the next LoadData store
      // it again.
      progress.myMap = DBMyMap::Create(progress.myMap.my_mapid, true);
      for (DBMyBattle& battle : progress.allMyBattle) battle = DBMyBattle::Create(battle.my_battleid, true);
    }
    // The cached position may rest on a win that was undone, so both values are worked out anew on
    // the next request.
    currentMapData = nullptr;
    lastCompleteBattleNumber = -1;
  }

  // A std::map keeps its elements where they are when others are added, which the views' pointers
  // rely on.
  std::map<int, MapProgress> allMapData;
  MapRef currentMapData;
  int lastCompleteBattleNumber = -1;
};

std::vector<const DBMapInfo*> CampaignMaps() { return DBMapInfo::GetAllMapInfo(BattleType::Campaign); }

/// Reads a map's progress rows into the records that its views share, and stores those that are missing.
void LoadProgress(const MapData& map, MapProgress& progress) {
  const Transaction transaction;
  progress.myMap = DBMyMap::Create(map.mapInfo.map_id, false);
  if (progress.myMap.my_mapid == 0) {
    progress.myMap = DBMyMap::Begin(map.mapInfo.map_id);
    progress.myMap.InsertIntoDatabase();
  }

  // The catalogue's count for a map does not vary between loads, so a repeated load does not move
  // the records that earlier views span.
  progress.allMyBattle.resize(map.allBattleInfo.size());
  for (size_t index = 0; index < map.allBattleInfo.size(); ++index) {
    const int battleId = map.allBattleInfo[index]->battle_id;
    DBMyBattle& battle = progress.allMyBattle[index] = DBMyBattle::Create(battleId, false);
    if (battle.my_battleid == 0) {
      battle = DBMyBattle::Begin(battleId);
      battle.InsertIntoDatabase();
    }
    // The first battle has no predecessor to unlock it. Its time starts now only if this is the
    // map being played: loading map 2 while map 1 is unfinished stores 0. The map's row is
    // inserted above, since GetCurrentMapId reads the stored rows.
    if (index == 0 && battle.is_unlock == 0) {
      battle.is_unlock = 1;
      battle.last_time_collect = MapData::GetCurrentMapId() == map.mapId ? AppDelegate::GetTime() : 0;
      battle.UpdateDatabase();
    }
  }
}

/// Walks the campaign's battles in order, loading each map on the way, up to the first that `isWanted`.
template <class Test>
MapRef FindBattle(Test isWanted) {
  // The test also sees each battle that is passed over, so callers use it to note the last one
  // before the match. Maps beyond the match are not loaded.
  for (const DBMapInfo* map : CampaignMaps()) {
    for (const DBBattleInfo* battle : DBBattleInfo::GetAllBattleInfo(map->map_id)) {
      if (MapRef view = MapData::Create(map->map_id, battle->battle_id); isWanted(view)) return view;
    }
  }
  return nullptr;
}

// Unlocks a battle as of now and marks it won or still to be won.
void Open(DBMyBattle& battle, bool isWon) {
  battle.is_unlock = 1;
  battle.is_claim = isWon;
  battle.last_time_collect = AppDelegate::GetTime();
  battle.UpdateDatabase();
}

}  // namespace

MapRef MapData::Create(int mapId) {
  auto map = std::make_shared<MapData>();
  map->mapId = mapId;
  map->LoadData();
  return map;
}

MapRef MapData::Create(int mapId, int battleId) {
  MapRef map = Create(mapId);
  map->LoadBattleData(battleId);
  return map;
}

void MapData::LoadData() {
  mapInfo = DBMapInfo::GetMapInfo(mapId);
  allBattleInfo = DBBattleInfo::GetAllBattleInfo(mapId);

  MapProgress& progress = ProcessState<Campaign>().allMapData[mapId];
  // A key of 0 in any record means that its row is not stored, whether the map is new in this run
  // or was affected by a rollback.
  const bool isLoaded =
      progress.myMap.my_mapid != 0 && std::ranges::all_of(progress.allMyBattle, &DBMyBattle::my_battleid);
  if (!isLoaded) LoadProgress(*this, progress);
  myMap = &progress.myMap;
  // Taken after LoadProgress, whose resize may move the records.
  allMyBattle = progress.allMyBattle;
}

void MapData::LoadBattleData(int id) {
  battleId = id;
  const auto found = std::ranges::find(allBattleInfo, id, &DBBattleInfo::battle_id);
  if (found == allBattleInfo.end()) return;

  battleInfo = *found;
  // The two lists run in step, so the battle's position in one selects its progress in the other.
  myBattle = &allMyBattle[found - allBattleInfo.begin()];
}

int MapData::GetRunningBattleIndex() const {
  const auto found = std::ranges::find_if(allMyBattle, &DBMyBattle::IsRunning);
  return found == allMyBattle.end() ? -1 : static_cast<int>(found - allMyBattle.begin());
}

int MapData::GetBattleIndex() const {
  const auto found = std::ranges::find(allBattleInfo, battleId, &DBBattleInfo::battle_id);
  return found == allBattleInfo.end() ? 0 : static_cast<int>(found - allBattleInfo.begin());
}

int MapData::GetCurrentMapId() {
  for (const DBMapInfo* map : CampaignMaps()) {
    // Reads the rows directly instead of creating a view: LoadProgress calls this function, and
    // creating a view here would lead back into it.
    if (DBMyMap::Create(map->map_id, false).IsRunning()) return map->map_id;
  }
  return 0;
}

MapRef MapData::GetCurrentMapData(bool updateData) {
  Campaign& campaign = ProcessState<Campaign>();
  if (campaign.currentMapData && !updateData) return campaign.currentMapData;

  const MapRef current = FindBattle([&](const MapRef& view) {
    if (view->myBattle->IsRunning()) return true;
    // Overwritten by each battle passed on the way. With battles 1 and 2 won and 3 running, it
    // ends at 2.
    campaign.lastCompleteBattleNumber = view->battleId;
    return false;
  });
  if (current) campaign.currentMapData = current;
  return current;
}

int MapData::GetLastCompleteBattleNumber() {
  // Called for its side effect of filling in the number. If a current battle is cached, no walk
  // takes place and the number is that of the last walk.
  GetCurrentMapData(false);
  return ProcessState<Campaign>().lastCompleteBattleNumber;
}

MapRef MapData::getLastCompleteMapData() {
  MapRef previous;
  const MapRef current = FindBattle([&](const MapRef& view) {
    if (view->myBattle->IsRunning()) return true;
    previous = view;
    return false;
  });
  // When every battle is won there is no current one, so the result is null even though a last
  // battle was seen. Otherwise it may lie on the map before the current one.
  return current ? previous : nullptr;
}

void MapData::SetCompleteMapDataToBattle(int totalBattleNumber, bool /*isScorebarUpdate*/) {
  const Transaction transaction;
  int remaining = totalBattleNumber;
  for (const DBMapInfo* info : CampaignMaps()) {
    // Also keeps a negative count from becoming a huge unsigned one in the min below.
    if (remaining <= 0) break;

    const MapRef map = Create(info->map_id);
    const size_t won = std::min<size_t>(remaining, map->allMyBattle.size());
    for (DBMyBattle& battle : map->allMyBattle.first(won)) Open(battle, true);
    remaining -= static_cast<int>(won);

    // With two maps of 10 battles and a total of 13, the first map is finished and 3 remain; the
    // second gets 3 wins and its fourth battle is opened.
    if (won < map->allMyBattle.size()) {
      Open(map->allMyBattle[won], false);
    } else {
      map->myMap->is_unlock = 1;
      map->myMap->is_claim = 1;
      map->myMap->UpdateDatabase();
    }
  }
  // Refreshes the cached position. If the total ended exactly with a map, this walk also loads the
  // next one, whose first battle is unlocked in LoadProgress.
  GetCurrentMapData(true);
}

// Needs a selected battle, as battleInfo is read without a check. The old opponents are deleted
// first, so that teams do not mix.
void MapData::CreateOpponents() const {
  const Transaction transaction;
  DBMyFighter::DeleteOpponentDatabase();
  auto entries = SplitNonEmpty(battleInfo->fighter_info, ";");
  // The minimum matters: resizing to the bare team limit would pad a short list with empty
  // entries.
  entries.resize(std::min<size_t>(entries.size(), TagManager::MaxFighterInTeam(BattleType::Campaign)));
  for (const std::string& entry : entries) {
    const auto fighter = TryParseInts(entry, ",");
    // For "2375,3" this creates creature 2375 at level 3. An entry that is not two numbers is
    // skipped, though it has already counted toward the team limit.
    if (fighter && fighter->size() == 2)
      ProductData::CreateOpponentFighterInDatabase(fighter->front(), fighter->back(), battleId);
  }
}

void MapData::PrepareFight() const {
  CreateOpponents();
  AppDelegate& app = AppDelegate::sharedManager();
  app.selectedMap = mapId;
  app.selectedBattle = battleId;
  app.selectedBattleType = BattleType::Campaign;
}
