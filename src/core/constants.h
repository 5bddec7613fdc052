#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/preferences.h"

/// Preference keys, fixed numbers, names and resource folders that several modes share.
namespace Constants {

// Preference keys. Their values are integers unless noted.

/// A float: the application version whose catalogue is installed.
inline constexpr std::string_view dbVersionString = "DBversion";
inline constexpr std::string_view SelectedProdcutId = "SelectedProdcutId";
/// The arena map reached, counting from 1.
inline constexpr std::string_view levelUnderWater = "levelUnderWater";
inline constexpr std::string_view crossPromoMiniAdCounter = "crossPromoMiniAdCounter";
inline constexpr std::string_view vibration = "virbration";
inline constexpr std::string_view sound = "sound";
/// Counts the entries to level 0.
inline constexpr std::string_view SessionCounter = "gameOpenCounter";
inline constexpr std::string_view gameOpenCounter = SessionCounter;
/// 1 to 4, drawn once for each install.
inline constexpr std::string_view domainId = "DomainId";
inline constexpr std::string_view totalVictory = "totalVictory";
inline constexpr std::string_view tryThisSharkCount = "TryThisSharkCount";
inline constexpr std::string_view tryThisSharkID = "TryThisSharkID";
inline constexpr std::string_view tryingSharkBool = "TryingSharkBool";
inline constexpr std::string_view chineseVersion = "IsChineseVersion";
inline constexpr std::string_view previousPlayedGame = "previousPlayed";
inline constexpr std::string_view gamePlayCounterTidemaw = "gamePlayCounter";
inline constexpr std::string_view totalLeagueCompleted = "totalLeagueCompleted";
/// The ending of GetAdViewCountTag's keys.
inline constexpr std::string_view adViewCount = "AdViewCount";

/// The key of the number of games played on an arena map.
std::string GetMapIndexKey(int mapIndex);
/// The key of the number of adverts watched towards a creature.
std::string GetAdViewCountTag(int productId);
/// Whether a stored preference has the kind that these keys are read as: an integer for each key above and those of
/// the two functions, a float or a text for `dbVersionString`. Other keys may hold any kind of the store.
bool IsOfItsKind(std::string_view key, const platform::Preferences::Value& value);

inline constexpr int divideValue = 1;
inline constexpr int HealthMultiplier = 10;
inline constexpr float FastBattle = 1.8f;
inline constexpr int MaxPlayCount = 10;
inline constexpr int MaxIsland = 10;
inline constexpr int BreachLevelStartNo = 10991000;
inline constexpr int IntAdCountStart = 100000;

inline constexpr int kDefaultAdViewCountDivisor = 20;
/// The coins that one advert takes off a creature's price. The upgrade screen assigns the remote value to it.
int& adViewCountDivisor();

/// The coins that a score pays on an arena map.
constexpr int CoinLevelMultiplier(int score, int mapIndex) { return score * (mapIndex + 1); }

inline constexpr std::array<std::string_view, 21> BotName{
    "Jack",     "Harold", "Marrie", "Thomas",  "Ryan", "Robert", "Sanchez", "Annie", "Sara",  "Sean", "Alice",
    "Mellissa", "Jane",   "Taylor", "Russell", "Lee",  "Julian", "Freddie", "Ahmed", "Imran", "Karen"};
inline constexpr std::array<std::string_view, 6> allFighterName{"Soi", "MiKe", "Gigi", "Furu", "Kuku", "Mikeey"};

/// Distinct bot names in random order. `length` is clamped to what BotName can give.
std::vector<std::string> GetBotNameList(int length);

// Resource folders.

inline constexpr std::string_view folderResources = "Resources/";
inline constexpr std::string_view folderResourcesAnimal = "Animal/";
inline constexpr std::string_view folderResourcesAnimalIcon = "Animal/Icon/";
inline constexpr std::string_view folderResourcesAnimalFrontFace = "Animal/FrontFace/";
inline constexpr std::string_view folderResourcesAnimalAnimation = "Animal/Animation/";
inline constexpr std::string_view folderResourcesImages = "Images/";
inline constexpr std::string_view folderResourcesImagesElement = "Images/Element/";
inline constexpr std::string_view folderResourcesImagesElementFlag = "Images/Element/Flag/";
inline constexpr std::string_view folderResourcesImagesElementIcon = "Images/Element/Icon/";
inline constexpr std::string_view folderResourcesImagesElementLevelBG = "Images/Element/LevelBG/";
inline constexpr std::string_view folderResourcesImagesStore = "Images/Store/";
inline constexpr std::string_view folderResourcesImagesStoreQuest = "Images/Store/Quest/";
inline constexpr std::string_view folderResourcesImagesStoreBackground = "Images/Store/Background/";
inline constexpr std::string_view folderResourcesImagesStoreProductUpdate = "Images/Store/ProductUpdate/";
inline constexpr std::string_view folderResourcesImagesStoreProductUpdateBackground =
    "Images/Store/ProductUpdate/Background/";
inline constexpr std::string_view folderResourcesImagesStoreIsland = "Images/Store/Island/";
inline constexpr std::string_view folderResourcesImagesStoreIslandThumbnails = "Images/Store/Island/Thumbnails/";
inline constexpr std::string_view folderResourcesImagesResourceBar = "Images/ResourceBar/";
inline constexpr std::string_view folderResourcesImagesButton = "Images/Button/";
inline constexpr std::string_view folderResourcesImagesRarity = "Images/Rarity/";
inline constexpr std::string_view folderResourcesImagesRarityBackground = "Images/Rarity/Background/";
inline constexpr std::string_view folderResourcesImagesFight = "Images/Fight/";
inline constexpr std::string_view folderResourcesImagesFightWinLoose = "Images/Fight/WinLoose/";
inline constexpr std::string_view folderResourcesImagesFightMapDesign = "Images/Fight/MapDesign/";
inline constexpr std::string_view folderResourcesProductLand = "Images/ProductLand/";
inline constexpr std::string_view folderResourcesFarmLand = "Images/Farm/";
inline constexpr std::string_view folderImagesFight = "Images/Fight/";
inline constexpr std::string_view folderImagesFightStage = "Images/Fight/Stage/";
inline constexpr std::string_view folderImagesFightLowResulation = "Images/Fight/LowResulation/";

}  // namespace Constants
