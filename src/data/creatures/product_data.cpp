/*
 * Loads one creature, joins its stored rows with the catalogue and writes its growth back. Create
 * reads the rows, JoinCatalogue then sets the catalogue pointers, and SetSkillData, which needs
 * them, repairs the skills. An owned creature has both a product row and a fighter row, whose
 * levels AddLevel raises together; an opponent has only the fighter row, so IsOwned guards
 * whatever depends on the tier.
 */
#include "data/creatures/product_data.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/constants.h"
#include "core/delimited_text.h"
#include "data/database/transaction.h"
#include "data/fighters/db_skill_info.h"
#include "data/fighters/fighter_attributes.h"
#include "data/player/resource_list.h"
#include "engine/scene/random.h"

namespace {

constexpr int kFallbackSkillId = 8001;

/// The creature's skills, the first at level 1 and the others locked. `unknownId` stands for a skill without a row.
std::string NewSkillsText(const DBFighterInfo& fighterInfo, int unknownId) {
  // Skills 11, 12 and 13 become "11-1,12-0,13-0".
  std::vector<std::string> entries;
  for (const DBSkillInfo& skill : DBSkillInfo::SkillsForProducts(fighterInfo.productid)) {
    entries.push_back(fmt::format("{}-{}", skill.skillid ? skill.skillid : unknownId, entries.empty() ? 1 : 0));
  }
  return fmt::to_string(fmt::join(entries, ","));
}

// The level part after the dash is not checked, only that it is there.
bool IsSoundSkillsText(std::string_view text) {
  const auto entries = SplitNonEmpty(text, ",");
  return entries.size() == 3 && std::ranges::all_of(entries, [](const std::string& entry) {
           const auto parts = SplitNonEmpty(entry, "-");
           return parts.size() == 2 && TryParseInt(parts[0]).value_or(0) != 0;
         });
}

}  // namespace

ProductRef ProductData::Create(int myId, bool isMyProductId) {
  auto creature = std::make_shared<ProductData>();
  if (isMyProductId) creature->myProduct = DBMyProduct::Create(myId);
  creature->myFighter = DBMyFighter::Create(myId, !isMyProductId);

  // A creature that has lost its fighter gets one back, at its level.
  if (const DBMyProduct& owned = creature->myProduct; creature->IsOwned() && creature->myFighter.my_fighterid == 0) {
    // This must precede JoinCatalogue, which finds the catalogue rows through the fighter's
    // productid. An egg has level 0, so its fighter is made at level 1.
    creature->myFighter = InsertIntoMyFighter(DBProductInfo::GetProductInfo(owned.productid),
                                              DBFighterInfo::GetFighterInfo(owned.productid), myId,
                                              std::max(owned.my_level, 1), DBMyFighter::kOwn, 0);
  }

  creature->JoinCatalogue();
  creature->SetSkillData();
  return creature;
}

bool ProductData::Reload() {
  myProduct = DBMyProduct::Create(myProduct.my_productid);
  // On false, myProduct is already the empty row, while the fighter and the catalogue pointers are
  // still the earlier ones.
  if (!IsOwned()) return false;

  myFighter = DBMyFighter::Create(myProduct.my_productid, false);
  JoinCatalogue();
  return true;
}

// Goes by the fighter's productid because an opponent has no product row. SetUpdateInfo comes
// last, as it reads productInfo's rarity.
void ProductData::JoinCatalogue() {
  fighterInfo = &DBFighterInfo::GetFighterInfo(myFighter.productid);
  productInfo = &DBProductInfo::GetProductInfo(myFighter.productid);
  if (IsOwned()) SetUpdateInfo();
}

void ProductData::SetUpdateInfo() {
  fighterUpdateInfo = DBFighterUpdate::Create(myProduct.my_tier, productInfo->rarity);
  fighterEvolveInfo = &DBFighterEvolve::Create(myProduct.my_tier, productInfo->rarity);
  setFighterUpdatePrice();
}

void ProductData::setFighterUpdatePrice() {
  strFighterUpdatePrice.clear();
  // Only the coins entry is kept; without one the text stays empty.
  for (const auto [id, amount] : ParseResourceList(myProduct.getUpdatePrice())) {
    if (id == ResourceIndex::coinsIndex) strFighterUpdatePrice = fmt::format("{},{}", id, amount);
  }
}

void ProductData::SetSkillData() {
  if (fighterInfo->skills != "0" && IsSoundSkillsText(myFighter.skills)) return;

  myFighter.skills = NewSkillsText(*fighterInfo, kFallbackSkillId);
  myFighter.UpdateDatabase();
}

// IsOwned is tested first because fighterEvolveInfo is null for an opponent.
bool ProductData::CanLevelUp() const { return IsOwned() && myProduct.my_level < fighterEvolveInfo->level_capacity; }

bool ProductData::CanEvolve() const { return IsOwned() && !CanLevelUp() && myProduct.my_tier < productInfo->tier; }

void ProductData::AddLevel() {
  // The transaction keeps the levels in the two rows from being stored one without the other.
  const Transaction transaction;
  ++myProduct.my_level;
  myProduct.UpdateDatabase();

  ++myFighter.fighter_level;
  if (fighterUpdateInfo) myFighter.AddStats(*fighterUpdateInfo);
  myFighter.UpdateDatabase();
  setFighterUpdatePrice();
}

void ProductData::Evolve() {
  const Transaction transaction;
  ++myProduct.my_tier;
  // The tier is raised first, so the bonuses here and the gains in AddLevel both come from the new
  // tier's rows. AddLevel also does the storing.
  SetUpdateInfo();
  myFighter.AddStats(*fighterEvolveInfo);
  AddLevel();
}

DBMyFighter ProductData::InsertIntoMyFighter(const DBProductInfo& productInfo, const DBFighterInfo& fighterInfo,
                                             int my_productid, int fighterLevel, int ownerShip, int battleId) {
  DBMyFighter fighter = DBMyFighter::Create();
  fighter.my_productid = my_productid;
  fighter.productid = productInfo.productid;
  fighter.battleid = battleId;
  fighter.fighter_name = Constants::allFighterName[Random::Range(0, int(Constants::allFighterName.size()) - 1)];
  fighter.fighter_level = fighterLevel;
  fighter.AddStats(FighterAttributes::Create(&productInfo, &fighterInfo, fighterLevel));
  // A skill without a row is written with id 0, which SetSkillData finds unsound on the next
  // Create and replaces by kFallbackSkillId.
  fighter.skills = NewSkillsText(fighterInfo, 0);
  fighter.ownership = ownerShip;
  fighter.InsertIntoDatabase();
  return fighter;
}
