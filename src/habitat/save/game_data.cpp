/*
 * Holds the price lists of a fresh install and turns the save record into JSON and back. The lists
 * are kept as short texts that ParseRows makes into rows, and GameData starts out with them.
 * Reading then lays the file's values over such a record, so whatever the file lacks keeps its
 * default. The three lists go through ReadRows, which also repairs rows without a price.
 */
#include "habitat/save/game_data.h"

#include <nlohmann/json.hpp>

#include "core/delimited_text.h"

namespace _Emberwood::Scripts::SaveSystem {

namespace {

using Json = nlohmann::ordered_json;

// Id, type and price; a portion has no type.
constexpr std::array ProductLandDataInfoList{"1,0,0",    "2,0,0",    "3,0,100",  "4,0,150",  "5,0,200",  "6,0,250",
                                             "13,0,300", "14,0,350", "15,0,400", "16,0,450", "7,0,100",  "8,0,150",
                                             "9,0,200",  "10,0,250", "11,0,300", "12,0,350", "17,0,400", "18,0,450",
                                             "19,0,500", "20,0,550", "21,0,100", "22,0,150", "23,0,200", "24,0,250",
                                             "25,0,300", "26,0,350", "27,0,400", "28,0,450", "29,0,500", "30,0,550"};
// The first island costs 0 and so is open from the start.
constexpr std::array IsLandDataInfoList{"7001,0,0", "7002,0,500", "7003,0,500"};
constexpr std::array IsLandDataPortionInfoList{"8001,300", "8002,300", "8003,300"};

// Leave Type out for rows of two cells: "8001,300" becomes id "8001" at 300. With a type,
// "3,0,100" becomes id "3", type 0, at 100. The cells are taken by position without a check, so
// each entry needs all of them, in the order of the row's members.
template <class Row, class Type = void>
std::vector<Row> ParseRows(std::span<const char* const> entries) {
  std::vector<Row> rows;
  for (const char* entry : entries) {
    const std::vector<std::string> cells = Split(entry, ",");
    // Has to be decided at compile time, because each branch only compiles for rows with that
    // number of members.
    if constexpr (std::is_void_v<Type>) {
      rows.push_back({cells[0], ParseInt(cells[1])});
    } else {
      rows.push_back({cells[0], static_cast<Type>(ParseInt(cells[1])), ParseInt(cells[2])});
    }
  }
  return rows;
}

/// A row that has lost its price costs what it does on a fresh install, rather than nothing.
template <class Row>
void ReadRows(const Json& json, const char* listName, const char* priceName, std::vector<Row>& rows,
              std::string Row::*id, int Row::*price) {
  // Without the list in the file, the rows the record already holds stay.
  if (!json.contains(listName)) return;

  // The file's rows are parsed before anything is exchanged, so a throw here leaves the old rows
  // in place. They replace the defaults whole: a default row that the file lacks is not added here
  // but by GameDataManager, when it is asked for.
  const std::vector<Row> defaults = std::exchange(rows, json.at(listName).get<std::vector<Row>>());
  for (size_t i = 0; i < rows.size(); ++i) {
    // Looks at the JSON and not at the parsed row, where a lost price and one paid down to 0 are
    // both 0. Row i and element i belong together because parsing keeps the order.
    if (json.at(listName)[i].contains(priceName)) continue;

    // Row "5" without a price gets 200 again. A row whose id is in no default list keeps 0.
    const auto fresh = std::ranges::find(defaults, rows[i].*id, id);
    if (fresh != defaults.end()) rows[i].*price = (*fresh).*price;
  }
}

}  // namespace

// The library's own macro for this writes the members in alphabetical order.
#define READ_MEMBER(member) record.member = json.value(#member, record.member);
// The member's name is also its key in the file, so renaming a member orphans the values already
// saved under the old name.
#define WRITE_MEMBER(member) json[#member] = record.member;
// The parameters must be called json and record, since the member macros use those names.
#define JSON_RECORD(Record, ...)                                         \
  void to_json(Json& json, const Record& record) {                       \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(WRITE_MEMBER, __VA_ARGS__)) \
  }                                                                      \
  void from_json(const Json& json, Record& record) {                     \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(READ_MEMBER, __VA_ARGS__))  \
  }

JSON_RECORD(SpeedData, speedVal, speedLevel, adBoostedSpeed)
JSON_RECORD(ProductLandData, productLandId, ProductLandType, landUnlockPrice)
JSON_RECORD(IslandData, isLandId, isLandType, islandUnlockPrice)
JSON_RECORD(IslandPortionData, id, unlockPrice)

void to_json(Json& json, const GameData& record) {
  // Written out by hand because reading treats the lists differently; a new member has to be added
  // both here and in from_json.
  WRITE_MEMBER(level)
  WRITE_MEMBER(coinAmount)
  WRITE_MEMBER(holdCoinLevel)
  WRITE_MEMBER(speedData)
  WRITE_MEMBER(productLandDataList)
  WRITE_MEMBER(IsLandDataList)
  WRITE_MEMBER(IsLandPortionDataList)
}

void from_json(const Json& json, GameData& record) {
  // The fallback is the record's present value, so the caller should pass a fresh record.
  READ_MEMBER(level)
  READ_MEMBER(coinAmount)
  READ_MEMBER(holdCoinLevel)
  READ_MEMBER(speedData)
  ReadRows(json, "productLandDataList", "landUnlockPrice", record.productLandDataList, &ProductLandData::productLandId,
           &ProductLandData::landUnlockPrice);
  ReadRows(json, "IsLandDataList", "islandUnlockPrice", record.IsLandDataList, &IslandData::isLandId,
           &IslandData::islandUnlockPrice);
  ReadRows(json, "IsLandPortionDataList", "unlockPrice", record.IsLandPortionDataList, &IslandPortionData::id,
           &IslandPortionData::unlockPrice);
}

// Parses the list anew on each call, and default-constructing a GameData calls all three of these.
std::vector<ProductLandData> LandInfo::GetAllProductLandData() {
  return ParseRows<ProductLandData, ProductLandType>(ProductLandDataInfoList);
}

std::vector<IslandData> LandInfo::GetAllIsLandData() { return ParseRows<IslandData, IslandType>(IsLandDataInfoList); }

std::vector<IslandPortionData> LandInfo::GetAllIsLandPortionData() {
  return ParseRows<IslandPortionData>(IsLandDataPortionInfoList);
}

}  // namespace _Emberwood::Scripts::SaveSystem
