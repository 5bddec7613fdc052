/*
 * Loads, stores and deletes the rows of `screens` through one column map.
 */
#include "data/lands/db_screen_info.h"

#include "data/database/mapper.h"

// The fields screen_name and back_decorid belong to the columns `name` and `decorid`.
static db::Row RowOf(DBScreenInfo& record) {
  return db::Map("screens", record,
                 {COLUMN(screenid),
                  {"name", &record.screen_name},
                  {"decorid", &record.back_decorid},
                  COLUMN(last_fed),
                  COLUMN(last_cleaned),
                  COLUMN(last_tapped),
                  COLUMN(last_loved)});
}

DBScreenInfo DBScreenInfo::Create(int pk) { return db::Load<DBScreenInfo>(db::File::Player, "screenid", pk); }

void DBScreenInfo::DeleteDatabase(int pk) { db::Delete<DBScreenInfo>(db::Where("screenid", pk)); }

// To go on working with the new row, the caller has to copy the answer into screenid before
// calling UpdateDatabase.
int DBScreenInfo::InsertIntoDatabase() const { return db::Insert(*this); }

void DBScreenInfo::UpdateDatabase() const { db::Update(*this); }
