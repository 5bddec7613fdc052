#pragma once

#include <memory>
#include <string_view>

#include "data/lands/db_farm.h"
#include "engine/scene/math.h"

struct FoodDataFactor {
  float timeFactor = 1;
  float foodFactor = 1;
  float priceFactor = 1;
  float expFactor = 1;

  /// From four percentages in that order, "100_150_80_50". Anything else gives 1 throughout.
  static FoodDataFactor Create(std::string_view percentages);
};

/// A bought farm with its kind.
class FarmData {
 public:
  explicit FarmData(DBMyFarm farm);

  DBMyFarm myFarm;
  /// Never null.
  const DBFarmInfo* farmInfo;
  FoodDataFactor foodDataFactor;

  /// The newest farm of that kind.
  static std::shared_ptr<FarmData> Create(int farmId);
  /// Stores a new farm and lists it. The caller checks and charges, inside the same Transaction.
  static void CreateFarmInDatabase(int farmid, Vec2 createTileLocation = {});
  /// Appends Create(farmId) to AppDelegate::allFarmData.
  static void AddFarmData(int farmId);
  /// Lists every stored farm.
  static void ReloadFarmData();

  /// Reads the row again. Answers whether there still is one.
  bool Reload();

  int FoodValueForFoodInfo(const DBFarmInfo& foodInfo) const;
  int BuyPriceForFoodInfo(const DBFarmInfo& foodInfo) const;
  int ExperienceForFoodInfo(const DBFarmInfo& foodInfo) const;
};
