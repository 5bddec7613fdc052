#include "habitat/save/game_data_manager.h"

#include "habitat/save/save_system.h"

namespace _Emberwood::Scripts::SaveSystem {

namespace {

GameData Load() { return GameDataManager::Instance().LoadGameData(GameDataManager::dataPth); }
void Store(const GameData& data) { GameDataManager::Instance().SaveGameData(data, GameDataManager::dataPth); }

/// One of the record's three lists.
template <class Row>
struct Table {
  std::vector<Row> GameData::*rows;
  std::string Row::*key;
  int Row::*price;

  std::optional<Row> Find(const GameData& data, std::string_view id) const {
    const auto found = std::ranges::find(data.*rows, id, key);
    return found == (data.*rows).end() ? std::nullopt : std::optional(*found);
  }

  bool IsUnlocked(std::string_view id) const {
    const std::optional<Row> row = Find(Load(), id);
    return row && (*row).*price <= 0;
  }

  std::optional<Row> Get(std::string_view id) const {
    GameData data = Load();
    if (std::optional<Row> saved = Find(data, id)) return saved;

    std::optional<Row> fresh = Find(GameData{}, id);
    if (fresh) {
      (data.*rows).push_back(*fresh);
      Store(data);
    }
    return fresh;
  }

  void Save(const Row& row) const {
    GameData data = Load();
    std::ranges::replace(data.*rows, row.*key, row, key);
    Store(data);
  }
};

constexpr Table<ProductLandData> kLands{&GameData::productLandDataList, &ProductLandData::productLandId,
                                        &ProductLandData::landUnlockPrice};
constexpr Table<IslandData> kIslands{&GameData::IsLandDataList, &IslandData::isLandId, &IslandData::islandUnlockPrice};
constexpr Table<IslandPortionData> kPortions{&GameData::IsLandPortionDataList, &IslandPortionData::id,
                                             &IslandPortionData::unlockPrice};

}  // namespace

GameDataManager& GameDataManager::Instance() { return ProcessState<GameDataManager>(); }

GameData GameDataManager::LoadGameData(std::string_view dataPath) const {
  std::optional<GameData> saved = LoadData<GameData>(dataPath);
  return saved ? std::move(*saved) : GameData{};
}

void GameDataManager::SaveGameData(const GameData& data, std::string_view dataPath) const { SaveData(data, dataPath); }

bool GameDataManager::IsProductLandUnlocked(std::string_view id) const { return kLands.IsUnlocked(id); }
std::optional<ProductLandData> GameDataManager::GetProductLandData(std::string_view id) const { return kLands.Get(id); }
void GameDataManager::SaveProductLand(const ProductLandData& row) const { kLands.Save(row); }

bool GameDataManager::IsIsLandUnlocked(std::string_view id) const { return kIslands.IsUnlocked(id); }
std::optional<IslandData> GameDataManager::GetIsLandData(std::string_view id) const { return kIslands.Get(id); }
void GameDataManager::SaveIsLand(const IslandData& row) const { kIslands.Save(row); }

bool GameDataManager::IsIsLandPortionUnlocked(std::string_view id) const { return kPortions.IsUnlocked(id); }
std::optional<IslandPortionData> GameDataManager::GetIsLandPortionData(std::string_view id) const {
  return kPortions.Get(id);
}
void GameDataManager::SaveIsLandPortion(const IslandPortionData& row) const { kPortions.Save(row); }

}  // namespace _Emberwood::Scripts::SaveSystem
