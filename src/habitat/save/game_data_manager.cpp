/*
 * Looks up and saves single rows of the habitat's record for lands, islands and portions. Each
 * request loads the whole record, and a change writes the whole record back; one Table per list
 * does the work for the three kinds of row. Every load also applies the ledger in ResourcesData,
 * which may know of a lower price than the file does. The last text read or written is kept with
 * its record, to spare parsing it again.
 */
#include "habitat/save/game_data_manager.h"

#include "data/player/resources_data.h"
#include "habitat/save/save_system.h"

namespace _Emberwood::Scripts::SaveSystem {

namespace {

GameData Load() { return GameDataManager::Instance().LoadGameData(GameDataManager::dataPth); }
void Store(const GameData& data) { GameDataManager::Instance().SaveGameData(data, GameDataManager::dataPth); }

/// One of the record's three lists.
template <class Row>
struct Table {
  // Pointers to members let the same methods serve three row types whose fields have different
  // names.
  std::vector<Row> GameData::*rows;
  std::string Row::*key;
  int Row::*price;
  std::string (*ledgerKey)(std::string_view id);

  /// Prices only fall, so the lower of the file's and the ledger's is the newer.
  void ApplyLedger(GameData& data, const std::map<std::string, int, std::less<>>& ledger) const {
    for (Row& row : data.*rows) {
      const auto paid = ledger.find(ledgerKey(row.*key));
      // A file at 150 with a ledger at 90 gives 90; a file at 60 with the same ledger stays at 60.
      // Rows without an entry keep the file's price.
      if (paid != ledger.end() && paid->second < row.*price) row.*price = paid->second;
    }
  }

  // Answers a copy, so changes to it reach the file only through Save.
  std::optional<Row> Find(const GameData& data, std::string_view id) const {
    const auto found = std::ranges::find(data.*rows, id, key);
    return found == (data.*rows).end() ? std::nullopt : std::optional(*found);
  }

  // An unknown id counts as locked, and unlike Get this adds no row to the file.
  bool IsUnlocked(std::string_view id) const {
    const std::optional<Row> row = Find(Load(), id);
    return row && (*row).*price <= 0;
  }

  // A row the file lacks, but a fresh install has, is added and stored at once, so that a later
  // Save finds it. An id that neither knows gives an empty answer and writes nothing.
  std::optional<Row> Get(std::string_view id) const {
    GameData data = Load();
    if (std::optional<Row> saved = Find(data, id)) return saved;

    std::optional<Row> fresh = Find(GameData{}, id);
    if (!fresh) return {};
    (data.*rows).push_back(*fresh);
    // The load applied the ledger before this row was there. Without a second pass, an area
    // already paid for would come back at its full price.
    ApplyLedger(data, ResourcesData::sharedManager().Ledger());
    Store(data);
    // Read back from the list and not from `fresh`, whose price has not been through the ledger.
    return (data.*rows).back();
  }

  // Puts the caller's row in place of the saved one with the same id. No match adds nothing, so
  // take the row from Get first.
  void Save(const Row& row) const {
    GameData data = Load();
    std::ranges::replace(data.*rows, row.*key, row, key);
    Store(data);
  }
};

// The key function must fit the list, or prices would be looked up under another kind of area.
constexpr Table<ProductLandData> kLands{&GameData::productLandDataList, &ProductLandData::productLandId,
                                        &ProductLandData::landUnlockPrice, &GameDataManager::LedgerKeyOfLand};
constexpr Table<IslandData> kIslands{&GameData::IsLandDataList, &IslandData::isLandId, &IslandData::islandUnlockPrice,
                                     &GameDataManager::LedgerKeyOfIsland};
constexpr Table<IslandPortionData> kPortions{&GameData::IsLandPortionDataList, &IslandPortionData::id,
                                             &IslandPortionData::unlockPrice, &GameDataManager::LedgerKeyOfPortion};

}  // namespace

GameDataManager& GameDataManager::Instance() { return ProcessState<GameDataManager>(); }

GameData GameDataManager::LoadGameData(std::string_view dataPath) const {
  // Paying a price reads the record twice a coin, so the last text is not parsed again.
  const std::optional<std::string> text = NewestText(dataPath);
  // Stays a fresh install's record if nothing can be loaded.
  GameData data;
  if (text && lastRead && text == lastRead->text) {
    data = lastRead->record;
  } else if (std::optional<GameData> saved = LoadData<GameData>(dataPath)) {
    data = std::move(*saved);
    // Kept before the ledger is applied, because the ledger can change while the text stays the
    // same. The passes below therefore run on every load, cached or not.
    if (text) lastRead = Parsed{*text, data};
  }
  const auto ledger = ResourcesData::sharedManager().Ledger();
  kLands.ApplyLedger(data, ledger);
  kIslands.ApplyLedger(data, ledger);
  kPortions.ApplyLedger(data, ledger);
  return data;
}

void GameDataManager::KeepGoodCopy() const {
  LoadData<GameData>(dataPth);
  // The qualifier is needed: inside this method the plain name would find the method itself.
  SaveSystem::KeepGoodCopy<GameData>(dataPth);
}

void GameDataManager::SaveGameData(const GameData& data, std::string_view dataPath) const {
  // Remembers the text that SaveData answers along with its record, so the next load of that same
  // text skips the parsing.
  lastRead = Parsed{SaveData(data, dataPath), data};
}

bool GameDataManager::IsProductLandUnlocked(std::string_view id) const { return kLands.IsUnlocked(id); }
// Although const, this can write the file, when the row has to be added; the same goes for the
// islands and portions below.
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
