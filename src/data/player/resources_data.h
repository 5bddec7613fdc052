#pragma once

#include <sigc++/sigc++.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/player/db_resource_info.h"
#include "data/player/resource_list.h"

/// The wallet. Every change is stored before the call returns. Nothing stops a balance from going below zero: check
/// the price first.
class ResourcesData : public sigc::trackable {
 public:
  static constexpr int kResourceAlertTag = 1;
  static constexpr int kLevelAlertTag = 2;

  static ResourcesData& sharedManager();
  ResourcesData();
  ResourcesData(const ResourcesData&) = delete;

  /// `amount` is negative to spend. `willUpdateData` asks for the top score bar to be refreshed.
  void AddResource(int resid, int amount, bool willUpdateData);
  /// Credits a resource list, experience excepted, as one change. A malformed list throws and changes nothing.
  void AddResource(std::string_view strResourceValue);
  /// Debits it likewise.
  void AddResourceToBuy(std::string_view strResourceValue);
  void AddResourceDouble(std::string_view strResourceValue);

  /// A value that a file outside the database mirrors, such as what is left to pay on something that coins are paid
  /// into. It lies in the coins' row, so that it changes in the same write as the coins: a kill or a refused write
  /// leaves both or neither. None before it is first set.
  std::optional<int> LedgerEntry(std::string_view key) const;
  /// Every ledger entry by key.
  std::map<std::string, int, std::less<>> Ledger() const;
  /// Adds `amount` coins, negative to spend, and sets the ledger entry, as one write.
  void AddCoins(int amount, bool willUpdateData, std::string_view key, int value);

  int AmountOfResources(int resid) const;
  static int Coins();
  /// An empty record for an id without a row.
  DBResourceInfo GetResourceInfo(int resid) const;
  float BucksValueForResource(int resid) const;
  /// The amount of the list's last pair with the id `type`, or 0.
  static float GetAmountResource(std::string_view strResourceValue, int type);

  /// With `isShow`, a price that cannot be paid raises an alert.
  bool CheckResourceAvailable(int resid, int amount, bool isShow) const;
  /// Passes over parts that are not pairs, and raises at most one alert.
  bool CheckResourceAvailable(std::string_view strResourceValue, bool isShow) const;
  /// Raises an alert when the player's level is too low.
  static bool CheckLevelAvailability(int itemLevel);
  static void AlertViewCallBack(int tag, int buttonIndex);

 private:
  void LoadData();
  void Store(int resid, int64_t change, std::optional<std::pair<std::string_view, int>> entry = {});
  void AddList(std::string_view list, int64_t factor);

  std::vector<DBResourceInfo> allResourceInfo;
};
