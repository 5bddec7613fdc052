#pragma once

#include <optional>
#include <string_view>

#include "habitat/save/game_data.h"

namespace _Emberwood::Scripts::SaveSystem {

/// The one reader and writer of the habitat's save file. Every call reads the newest record: the file's, unless a
/// change still waits to be written off the frame. Only the parse of the last text is kept, so the file stays the
/// truth.
///
/// `Is` and `Get` go by the first row with the id, and `Get` adds a default row that the file lacks. `Save` replaces
/// every row with the id and adds none.
///
/// A price paid in coins is also kept in the wallet's ledger, in the same write as the coins, under the row's
/// `LedgerKey`; a load takes the lower of the two. So a kill between the coin and the file loses neither.
class GameDataManager {
 public:
  static constexpr std::string_view dataPth = "GameData";

  static GameDataManager& Instance();

  GameData LoadGameData(std::string_view dataPath) const;
  void SaveGameData(const GameData& data, std::string_view dataPath) const;

  bool IsProductLandUnlocked(std::string_view id) const;
  std::optional<ProductLandData> GetProductLandData(std::string_view id) const;
  void SaveProductLand(const ProductLandData& row) const;

  bool IsIsLandUnlocked(std::string_view id) const;
  std::optional<IslandData> GetIsLandData(std::string_view id) const;
  void SaveIsLand(const IslandData& row) const;

  bool IsIsLandPortionUnlocked(std::string_view id) const;
  std::optional<IslandPortionData> GetIsLandPortionData(std::string_view id) const;
  void SaveIsLandPortion(const IslandPortionData& row) const;

  static std::string LedgerKeyOfLand(std::string_view id) { return "land:" + std::string(id); }
  static std::string LedgerKeyOfIsland(std::string_view id) { return "island:" + std::string(id); }
  static std::string LedgerKeyOfPortion(std::string_view id) { return "portion:" + std::string(id); }

  /// At launch and on going to the background: sets a damaged file aside for its last good copy, and replaces that
  /// copy with a sound file.
  void KeepGoodCopy() const;

 private:
  struct Parsed {
    std::string text;
    GameData record;
  };
  /// The record of the text read or written last, of whichever file.
  mutable std::optional<Parsed> lastRead;
};

}  // namespace _Emberwood::Scripts::SaveSystem
