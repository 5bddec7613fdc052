/*
 * Reads skill rows and links them to creatures. The skills of a kind come from the id list in its
 * catalogue record, those of a stored fighter from the id and level pairs in its own row. Either
 * way each id is then loaded as a separate row of the player's file.
 */
#include "data/fighters/db_skill_info.h"

#include "core/delimited_text.h"
#include "data/database/mapper.h"
#include "data/fighters/db_fighter_info.h"
#include "data/fighters/db_my_fighter.h"

namespace {

struct SkillLevel {
  int id;
  int level;
};

// Turns "8001-1,8002-0" into the pairs 8001 with 1 and 8002 with 0. An entry that does not split
// into exactly two parts is skipped, so the text "0" gives no skills.
std::vector<SkillLevel> SkillLevelsOf(int fighterId) {
  std::vector<SkillLevel> levels;
  for (const std::string& entry : SplitNonEmpty(DBMyFighter::Create(fighterId, true).skills, ",")) {
    const auto parts = Split(entry, "-");
    if (parts.size() == 2) levels.push_back({ParseInt(parts[0]), ParseInt(parts[1])});
  }
  return levels;
}

}  // namespace

static db::Row RowOf(DBSkillInfo& record) {
  return db::Map("skills", record,
                 {COLUMN(skillid),
                  COLUMN(skill_name),
                  COLUMN(type),
                  COLUMN(unlock_level),
                  COLUMN(prices),
                  COLUMN(attacks),
                  {"c1", &record.orientation},
                  {"c2", &record.movePercentage}});
}

DBSkillInfo DBSkillInfo::Create(int pk) { return db::Load<DBSkillInfo>(db::File::Player, "skillid", pk); }

std::vector<DBSkillInfo> DBSkillInfo::SkillsForProducts(int productId) {
  std::vector<DBSkillInfo> skills;
  for (const std::string& id : SplitNonEmpty(DBFighterInfo::GetFighterInfo(productId).skills, ",")) {
    skills.push_back(Create(ParseInt(id)));
  }
  return skills;
}

std::vector<DBSkillInfo> DBSkillInfo::UnlockedSkillsOfFighter(int fighterId) {
  std::vector<DBSkillInfo> skills;
  // The fighter's level replaces the row's own unlock_level in this copy. Passing such a record to
  // UpdateSkillsInDatabaseByPK would hand over the fighter's level as that of the skill.
  for (const auto [id, level] : SkillLevelsOf(fighterId)) skills.emplace_back(Create(id)).unlock_level = level;
  return skills;
}

// A skill that is listed at level 0 gives the same answer as one that is not listed.
int DBSkillInfo::SkillLevelOfProduct(int afid, int skillid) {
  for (const auto [id, level] : SkillLevelsOf(afid)) {
    if (id == skillid) return level;
  }
  return 0;
}

void DBSkillInfo::InsertSkillsInDatabase(const DBSkillInfo& skill) { db::Insert(skill); }

void DBSkillInfo::UpdateSkillsInDatabaseByPK(const DBSkillInfo& skill) { db::Update(skill); }

void DBSkillInfo::DeleteSkillFromDatabase(int primaryKey) { db::Delete<DBSkillInfo>(db::Where("skillid", primaryKey)); }
