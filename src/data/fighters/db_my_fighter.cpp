/*
 * Loads and stores `my_fighter` rows through a single column map, and edits the team list that is
 * packed into one text of the row. Lookups hand out copies, so a changed field reaches the
 * player's file only through InsertIntoDatabase or UpdateDatabase. The two team methods go through
 * SetTeamEntry, which stores the row itself. The skill damage comes from the creature's catalogue
 * record and a factor for the level.
 */
#include "data/fighters/db_my_fighter.h"

#include <fmt/format.h>

#include <cmath>

#include "core/delimited_text.h"
#include "core/tag_manager.h"
#include "data/database/mapper.h"
#include "data/fighters/db_fighter_info.h"

static db::Row RowOf(DBMyFighter& record) {
  return db::Map("my_fighter", record,
                 {COLUMN(my_fighterid), COLUMN(my_productid), COLUMN(productid), COLUMN(battleid), COLUMN(fighter_name),
                  COLUMN(fighter_level), COLUMN(power), COLUMN(attack), COLUMN(defence), COLUMN(health), COLUMN(speed),
                  COLUMN(skills), COLUMN(energy), COLUMN(ownership), COLUMN(team_info), COLUMN(winloose_count),
                  COLUMN(equipment), COLUMN(locked)});
}

DBMyFighter DBMyFighter::Create() { return db::Default<DBMyFighter>(); }

DBMyFighter DBMyFighter::Create(int primarykey, bool isMyFighterId) {
  return db::Load<DBMyFighter>(db::File::Player, isMyFighterId ? "my_fighterid" : "my_productid", primarykey);
}

DBMyFighter DBMyFighter::CreateByFighterId(int productID) {
  return db::Load<DBMyFighter>(db::File::Player, "productid", productID);
}

std::vector<DBMyFighter> DBMyFighter::Opponents() {
  return db::Select<DBMyFighter>(db::File::Player, db::Where("ownership", kOpponent));
}

void DBMyFighter::DeleteDatabase(int primaryKey) { db::Delete<DBMyFighter>(db::Where("my_fighterid", primaryKey)); }

void DBMyFighter::DeleteAllDatabase() { db::Delete<DBMyFighter>(); }

void DBMyFighter::DeleteOpponentDatabase() { db::Delete<DBMyFighter>(db::Where("ownership", kOpponent)); }

void DBMyFighter::InsertIntoDatabase() { my_fighterid = db::Insert(*this); }

void DBMyFighter::UpdateDatabase() const { db::Update(*this); }

void DBMyFighter::ShowDBMyFighter() const { db::Show(*this); }

// The first entry that matches both the type and the member flag decides. With "1,1,2;2,0,-1",
// type 1 gives 2, type 2 gives -1 because its flag is 0, and type 3 gives -1 because it has no
// entry.
int DBMyFighter::GetFighterOrder(int battleType) const {
  for (const std::string& entry : SplitNonEmpty(team_info, ";")) {
    const auto parts = Split(entry, ",");
    // The size test has to come first: it guards the reads of parts[1] and parts[2].
    if (parts.size() == 3 && ParseInt(parts[0]) == battleType && ParseInt(parts[1]) == 1) return ParseInt(parts[2]);
  }
  return -1;
}

void DBMyFighter::AddFighterInTeam(int battleType, int fighterOrder) {
  SetTeamEntry(battleType, fmt::format("{},1,{}", battleType, fighterOrder));
}

// The entry stays in the list with the flag 0 and the slot -1, so GetFighterOrder passes over it.
void DBMyFighter::RemoveFighterFromTeam(int battleType) {
  SetTeamEntry(battleType, fmt::format("{},0,-1", battleType));
}

// An empty list gives the entry alone, which keeps a separator from leading the text.
std::string DBMyFighter::AddInfoString(std::string_view list, std::string_view entry) {
  return list.empty() ? std::string(entry) : fmt::format("{};{}", list, entry);
}

// Rebuilds the whole list and keeps the order of its entries. With "1,1,2;2,0,-1", type 2 and the
// new entry "2,1,3", the text becomes "1,1,2;2,1,3".
void DBMyFighter::SetTeamEntry(int battleType, std::string_view newEntry) {
  std::string list;
  bool isListed = false;
  for (const std::string& entry : SplitNonEmpty(team_info, ";")) {
    const auto parts = Split(entry, ",");
    const bool isThisType = ParseInt(parts[0]) == battleType;
    // Entries without exactly three parts are dropped from the rebuilt list. That also clears the
    // "0" which a fresh record holds as its text.
    if (parts.size() != 3) continue;

    list = AddInfoString(list, isThisType ? newEntry : entry);
    isListed |= isThisType;
  }
  // A type that was not listed yet is appended at the end.
  team_info = isListed ? list : AddInfoString(list, newEntry);
  UpdateDatabase();
}

// Rounds down: a skill damage of 25 with a level factor of 1.5 is 37.5 and gives 37.
int DBMyFighter::GetElementalValue(int level, const DBFighterInfo& fighterInfo) {
  return static_cast<int>(
      std::floor(TagManager::LevelFactorForLevel(level) * static_cast<float>(fighterInfo.skill_damage)));
}

int DBMyFighter::GetElementalValue(const DBFighterInfo& fighterInfo) const {
  return GetElementalValue(fighter_level, fighterInfo);
}
