#pragma once

#include <optional>
#include <string_view>

#include "habitat/save/game_data.h"

namespace _Emberwood::Scripts::SaveSystem {

/// The one reader and writer of the habitat's save file. It caches nothing: every call goes to the file.
///
/// `Is` and `Get` go by the first row with the id, and `Get` adds a default row that the file lacks. `Save` replaces
/// every row with the id and adds none.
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
};

}  // namespace _Emberwood::Scripts::SaveSystem
