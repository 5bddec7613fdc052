#pragma once

#include <string>
#include <vector>

/// A kind of farm: a row of the catalogue's `farm_info`.
struct DBFarmInfo {
  int farm_id = 0;
  std::string farm_name;
  /// The shop sells type 0.
  int farm_type = 0;
  /// The player level that it needs.
  int level_id = 0;
  int tilex = 0, tiley = 0;
  /// One resource pair.
  std::string buy_price;
  std::string buy_time;
  /// One resource pair.
  std::string collect_amount;
  /// A percentage of the price.
  int experience = 0;
  std::string sell_price;
  /// Four percentages: see FoodDataFactor.
  std::string farm_factor;
  std::string update_info;
  std::string c1, c2, c3, c4, c5, c6, c7, c8, c9;

  /// From the player file's table of the same name.
  static DBFarmInfo Create(int primarykey);
  static const std::vector<const DBFarmInfo*>& GetAllFarmInfo();
  static std::vector<const DBFarmInfo*> GetAllFarmInfo(int farmType);
  /// An empty record for an unknown id.
  static const DBFarmInfo& GetFarmInfo(int farmId);
};

/// A bought farm: a row of `my_farm`.
struct DBMyFarm {
  int my_farmid = 0;
  int farm_id = 0;
  int screenid = 0;
  int my_level = 0;
  int tilex = 0, tiley = 0;
  int time_stamp = 0;
  int food_id = 0;
  int my_humanId = 0;
  std::string c1, c2, c3, c4, c5, c6, c7, c8, c9;

  /// An unstored row for a farm just bought.
  static DBMyFarm Begin(int farmId);
  /// The newest farm of that kind: the key is a farm_id.
  static DBMyFarm Create(int primarykey);
  static DBMyFarm CreateByMyFarmId(int my_farmid);
  static std::vector<DBMyFarm> All();
  static void DeleteDatabase(int primarykey);
  static void DeleteAllDatabase();

  /// Sets my_farmid.
  void InsertIntoDatabase();
  void UpdataDatabase() const;
};
