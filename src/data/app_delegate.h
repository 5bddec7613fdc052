#pragma once

#include <sigc++/sigc++.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/player/db_user_info.h"

class FarmData;
class ProductData;
class ProductLandData;
class QuestData;
struct DBProductInfo;

/// Which of the two catalogues an install plays with.
enum class DomainType { A = 1, B = 2 };

struct Date {
  int d = 1;
  int m = 1;
  int y = 1970;
};

/// The state that every mode shares and that outlives levels: the player, what they own, and the choices that one
/// level hands to the next.
class AppDelegate : public sigc::trackable {
 public:
  static AppDelegate& sharedManager();
  AppDelegate();
  AppDelegate(const AppDelegate&) = delete;

  /// Empty (uid 0) until LoadUserInfo.
  DBUserInfo userInfo;
  /// The hatched creatures, oldest first.
  std::vector<std::shared_ptr<ProductData>> allProductData;
  /// The eggs.
  std::vector<std::shared_ptr<ProductData>> allResearchProductData;
  /// The lands and farms bought in this run.
  std::vector<std::shared_ptr<ProductLandData>> allProductLandData;
  std::vector<std::shared_ptr<FarmData>> allFarmData;
  /// In the order of DBQuestInfo::GetAllQuestInfo.
  std::vector<std::shared_ptr<QuestData>> allQuestData;

  static constexpr int startProductId = 2808;
  /// Games on an arena map before the next one unlocks.
  static constexpr int gameCountToNextLevel = 10;
  /// Whether a campaign win sets the player's level.
  bool isVillageLevelBattleLevelSame = true;

  /// The panel to open on the return to level 0, or -1.
  int startPanelIndex = -1;
  int selectedMap = 0;
  int selectedBattle = 0;
  int selectedBattleType = 0;
  /// The habitat hands `idleArcadeSelectedProductId` to the next arena match.
  bool IsFromIdleArcade = false;
  int idleArcadeSelectedProductId = 0;
  /// "1," and a creature's id lends that creature to the next arena match.
  std::string TryOnceStatus = "0,0";
  /// The price of the last purchase that fell short.
  std::string ProductBuyPrice;
  bool isBreachFromHome = false;
  int selectedTankIndex = 0;

  /// As the screen was when this object was made.
  bool isPortraitEnable;
  bool isLowDevice = false;
  std::string animalName = "Shark";
  /// Chooses the names of the elements.
  std::string bundleIdentifier;

  /// Loads the player, or makes a new one who owns the start creature. `replaceDBFile` is handed to
  /// DatabaseManager::sharedManager.
  void LoadUserInfo(bool replaceDBFile);
  /// Gives the start creature, at level 2, and selects it.
  void AddDefaultObjects();

  /// The catalogue in shop order: what can be bought, dearest first; what is owned; what is still locked.
  std::vector<const DBProductInfo*> GetAllProduct() const;
  /// The position in GetAllProduct, 0 when absent.
  int GetProductIndex(int productId) const;
  /// Throws for a position outside GetAllProduct.
  const DBProductInfo& GetProductInfo(int index) const;

  static DomainType GetDomainType();
  /// Decided once for each install.
  static bool IsChineseVersion();
  /// The arena experience level, from 1, at which creatures unlock.
  static int GetUserXp();
  static constexpr int GetAdroidOSVersion() { return -1; }

  /// Drops empty pieces.
  static std::vector<std::string> ComponentsSeparatedByString(std::string_view text, std::string_view separator);
  /// The first run of digits, or "-1".
  static std::string SplitNumerAfterString(std::string_view userName);

  /// Whole Unix seconds.
  static int GetTime();
  static std::chrono::system_clock::time_point ConvertFromUnixTimestamp(double timestamp);
  static int GetUnixTimstamp(std::chrono::system_clock::time_point date);
  /// The calendar day, in UTC.
  static Date DateOf(std::chrono::system_clock::time_point time);
  static int GetNumberOfDaysDifference(Date dt1, Date dt2);
  /// The leap days before that date, since the year 0.
  static int GetCountLeapYears(Date d);

 private:
  void CreatePlayer();
  void ForgetUnstoredChanges();
};
