/*
 * Joins each bought farm to its kind and keeps the list of them in AppDelegate. Farms enter that
 * list one at a time after a purchase, or all together when it is rebuilt from the stored rows.
 * The factors parsed from the kind then scale the yield, price and experience of the food grown
 * there.
 */
#include "data/lands/farm_data.h"

#include "core/delimited_text.h"
#include "core/log.h"
#include "data/app_delegate.h"

namespace {

// Takes the second number of a pair: "3,250" gives 250. A text without exactly two parts gives 0.
float AmountOf(std::string_view pair) {
  const auto parts = SplitNonEmpty(pair, ",");
  return parts.size() == 2 ? static_cast<float>(ParseInt(parts[1])) : 0;
}

int Floor(float value) { return static_cast<int>(std::floor(value)); }

}  // namespace

// "100_150_80_50" gives 1, 1.5, 0.8 and 0.5. One unreadable part or a wrong count discards the
// whole text, so the factors are never a mix of parsed and default ones.
FoodDataFactor FoodDataFactor::Create(std::string_view percentages) {
  std::vector<float> factors;
  for (const std::string& part : SplitNonEmpty(percentages, "_")) {
    const auto percentage = TryParseFloat(part);
    if (!percentage) return {};
    factors.push_back(*percentage / 100);
  }
  if (factors.size() != 4) return {};
  return {factors[0], factors[1], factors[2], factors[3]};
}

// Members are initialised in the order of their declaration: farmInfo reads myFarm, and
// foodDataFactor reads farmInfo. Declaring them in another order would read a member before it is
// set.
FarmData::FarmData(DBMyFarm farm)
    : myFarm(std::move(farm)),
      farmInfo(&DBFarmInfo::GetFarmInfo(myFarm.farm_id)),
      foodDataFactor(FoodDataFactor::Create(farmInfo->farm_factor)) {
  Log::F("farmInfo.farm_factor {}", farmInfo->farm_factor);
}

std::shared_ptr<FarmData> FarmData::Create(int farmId) { return std::make_shared<FarmData>(DBMyFarm::Create(farmId)); }

void FarmData::CreateFarmInDatabase(int farmid, Vec2 createTileLocation) {
  DBMyFarm farm = DBMyFarm::Begin(DBFarmInfo::GetFarmInfo(farmid).farm_id);
  farm.tilex = static_cast<int>(createTileLocation.x);
  farm.tiley = static_cast<int>(createTileLocation.y);
  farm.InsertIntoDatabase();
  // Must follow the insert, because Create looks up the newest stored farm of this kind.
  AddFarmData(farm.farm_id);
}

void FarmData::AddFarmData(int farmId) { AppDelegate::sharedManager().allFarmData.push_back(Create(farmId)); }

// Every entry becomes a new object. A pointer taken from the list earlier keeps the old farm alive
// but no longer belongs to the list.
void FarmData::ReloadFarmData() {
  auto& farms = AppDelegate::sharedManager().allFarmData;
  farms.clear();
  for (const DBMyFarm& farm : DBMyFarm::All()) farms.push_back(std::make_shared<FarmData>(farm));
}

// Replaces only myFarm; the kind and its factors stay as they were built.
bool FarmData::Reload() {
  myFarm = DBMyFarm::CreateByMyFarmId(myFarm.my_farmid);
  return myFarm.my_farmid != 0;
}

// Adding 0.5 before the floor rounds to the nearest number: 25 with a factor of 0.5 is 12.5 and
// gives 13.
int FarmData::FoodValueForFoodInfo(const DBFarmInfo& foodInfo) const {
  return Floor(AmountOf(foodInfo.collect_amount) * foodDataFactor.foodFactor + 0.5f);
}

int FarmData::BuyPriceForFoodInfo(const DBFarmInfo& foodInfo) const {
  return Floor(AmountOf(foodInfo.buy_price) * foodDataFactor.priceFactor + 0.5f);
}

// Rounds down, unlike the two methods above: a price of 250, a factor of 0.5 and an experience of
// 15 make 18.75 and give 18.
int FarmData::ExperienceForFoodInfo(const DBFarmInfo& foodInfo) const {
  return Floor(AmountOf(foodInfo.buy_price) * foodDataFactor.expFactor * static_cast<float>(foodInfo.experience) / 100);
}
