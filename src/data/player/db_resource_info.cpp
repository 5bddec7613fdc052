/*
 * Ties balances to rows of the player's `resources` table and hands each operation to the shared
 * mapper. RowOf() is the one place that pairs fields with columns, and the CSV text draws on the
 * same pairing.
 */
#include "data/player/db_resource_info.h"

#include <fmt/format.h>

#include "data/database/mapper.h"

// Two fields have other names in the table: challenge_time_info is column c1 and
// challenge_time_stamp is c2.
static db::Row RowOf(DBResourceInfo& record) {
  return db::Map("resources", record,
                 {COLUMN(resid),
                  COLUMN(res_name),
                  COLUMN(display_name),
                  COLUMN_AT_LEAST(amount, 0),
                  COLUMN(capacity),
                  COLUMN(bucks_value),
                  {"c1", &record.challenge_time_info},
                  {"c2", &record.challenge_time_stamp}});
}

DBResourceInfo DBResourceInfo::Create(int primaryKey) {
  return db::Load<DBResourceInfo>(db::File::Player, "resid", primaryKey);
}

std::vector<DBResourceInfo> DBResourceInfo::All() { return db::Select<DBResourceInfo>(db::File::Player); }

void DBResourceInfo::DeleteDatabase(int primarykey) { db::Delete<DBResourceInfo>(db::Where("resid", primarykey)); }

int DBResourceInfo::InsertIntoDatabase() const { return db::Insert(*this); }

void DBResourceInfo::InsertIntoDataBaseByPK() const { db::InsertWithKey(*this); }

void DBResourceInfo::UpdateDatabase() const { db::Update(*this); }

std::string DBResourceInfo::CsvOfMyValues() const {
  // RowOf() needs a record it may write to, which this const method can't offer, so it gets a
  // copy.
  DBResourceInfo record = *this;
  return fmt::to_string(fmt::join(db::Values(RowOf(record)), ","));
}
