#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace _Emberwood::Scripts {

enum class ProductLandType { DragonProductLand, SaurelProductLand, IsLand };
enum class IslandType { DragonIsland, SaurelIsland };

namespace SaveSystem {

// A row's price is the coins still to pay: at 0 or less its area is open.
struct ProductLandData {
  std::string productLandId;
  Scripts::ProductLandType ProductLandType{};
  int landUnlockPrice = 0;
};

struct IslandData {
  std::string isLandId;
  IslandType isLandType{};
  int islandUnlockPrice = 0;
};

struct IslandPortionData {
  std::string id;
  int unlockPrice = 0;
};

/// The rows of a fresh install.
namespace LandInfo {
std::vector<ProductLandData> GetAllProductLandData();
std::vector<IslandData> GetAllIsLandData();
std::vector<IslandPortionData> GetAllIsLandPortionData();
}  // namespace LandInfo

struct SpeedData {
  float speedVal = 0;
  int speedLevel = 0;
  bool adBoostedSpeed = false;
};

/// The habitat's save file, by default that of a fresh install. Only the lists are read; the rest is carried along.
struct GameData {
  int level = 0;
  int coinAmount = 10;
  int holdCoinLevel = 0;
  SpeedData speedData;
  std::vector<ProductLandData> productLandDataList = LandInfo::GetAllProductLandData();
  std::vector<IslandData> IsLandDataList = LandInfo::GetAllIsLandData();
  std::vector<IslandPortionData> IsLandPortionDataList = LandInfo::GetAllIsLandPortionData();
};

void to_json(nlohmann::ordered_json& json, const GameData& data);
/// A missing member takes its default. Throws for a member of the wrong kind.
void from_json(const nlohmann::ordered_json& json, GameData& data);

}  // namespace SaveSystem

}  // namespace _Emberwood::Scripts
