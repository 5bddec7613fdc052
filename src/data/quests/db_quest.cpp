/*
 * Ties quest definitions and the player's progress to their tables. Definitions come from a cached
 * catalogue list and are shared by pointer or reference, while progress rows are loaded as
 * separate records that can be changed and stored.
 */
#include "data/quests/db_quest.h"

#include "data/database/mapper.h"

static db::Row RowOf(DBQuestInfo& record) {
  return db::Map("quest_info", record,
                 {COLUMN(quest_id), COLUMN(quest_name), COLUMN(quest_description), COLUMN(quest_end_decription),
                  COLUMN(quest_type), COLUMN(quest_step), COLUMN(quest_product), COLUMN(quest_level),
                  COLUMN(quest_order), COLUMN(quest_reward), COLUMN(disable)});
}

static db::Row RowOf(DBMyQuest& record) {
  return db::Map("my_quest", record,
                 {COLUMN(my_quest_id), COLUMN(quest_id), COLUMN(quest_current_step), COLUMN(quest_status)});
}

DBQuestInfo DBQuestInfo::Create() { return db::Default<DBQuestInfo>(); }

const std::vector<const DBQuestInfo*>& DBQuestInfo::GetAllQuestInfo() {
  // A quest whose `disable` is NULL counts as enabled.
  return db::Cached<DBQuestInfo>(db::File::Catalogue, "WHERE ifnull(disable, 0) = 0 ORDER BY quest_level, quest_order");
}

const DBQuestInfo& DBQuestInfo::GetQuestInfo(int quest_id) {
  static const DBQuestInfo kUnknown = Create();
  const auto* quest = db::Find(GetAllQuestInfo(), &DBQuestInfo::quest_id, quest_id);
  return quest ? *quest : kUnknown;
}

void DBQuestInfo::showQuestInfo() const { db::Show(*this); }

DBMyQuest DBMyQuest::Begin(int questId) {
  auto progress = db::Default<DBMyQuest>();
  progress.quest_id = questId;
  return progress;
}

DBMyQuest DBMyQuest::Create(int primarykey, bool isMyQuestId) {
  // The two ids are different numbers, and the flag picks the column that the key is compared
  // with.
  return db::Load<DBMyQuest>(db::File::Player, isMyQuestId ? "my_quest_id" : "quest_id", primarykey);
}

void DBMyQuest::DeleteDatabase(int primarykey) { db::Delete<DBMyQuest>(db::Where("my_quest_id", primarykey)); }

void DBMyQuest::DeleteAllDatabase() { db::Delete<DBMyQuest>(); }

// Keeps the new key in the record, because later updates and the caller's lookups go by it.
void DBMyQuest::InsertIntoDatabase() { my_quest_id = db::Insert(*this); }

void DBMyQuest::UpdateDatabase() const { db::Update(*this); }

void DBMyQuest::ShowDBMyQuest() const { db::Show(*this); }
