/*
 * Looks up the factor for a pair of elements in the catalogue, while the other queries and the
 * writes use the player file's table of the same name.
 */
#include "data/fighters/db_element_factor.h"

#include "data/database/mapper.h"

static db::Row RowOf(DBElementFactor& record) {
  return db::Map("element_factor", record, {COLUMN(eleid), COLUMN(elementid1), COLUMN(elementid2), COLUMN(factor)});
}

// The queries passed here have no ORDER BY, so the last row is the last one SQLite delivers.
static int LastPlayerRow(const db::Query& query) {
  const auto rows = db::Select<DBElementFactor>(db::File::Player, query);
  return rows.empty() ? 0 : rows.back().eleid;
}

DBElementFactor DBElementFactor::Create(int pk1, int pk2) {
  const auto rows =
      db::Select<DBElementFactor>(db::File::Catalogue, {"WHERE elementid1 = ? AND elementid2 = ?", {pk1, pk2}});
  return rows.empty() ? DBElementFactor{.factor = 1} : rows.back();
}

void DBElementFactor::Show() const { db::Show(*this, "--------------------"); }

int DBElementFactor::IntstrongElementOfElement(int pk) {
  // A factor of 1.5 counts as strong and 0.5 as weak; exactly 1 is found by neither search.
  return LastPlayerRow({"WHERE elementid1 = ? AND factor > 1", {pk}});
}

int DBElementFactor::WeakElementOfElement(int pk) {
  return LastPlayerRow({"WHERE elementid1 = ? AND factor < 1", {pk}});
}

std::vector<DBElementFactor> DBElementFactor::GetAllElementFactorsdatabase() {
  auto rows = db::Select<DBElementFactor>(db::File::Player);
  // The whole row is replaced, eleid included. A pair that the catalogue lacks becomes a record
  // with zero ids and factor 1.
  for (DBElementFactor& row : rows) row = Create(row.elementid1, row.elementid2);
  return rows;
}

void DBElementFactor::DeleteDatabase(int pk) { db::Delete<DBElementFactor>(db::Where("eleid", pk)); }

int DBElementFactor::InsertIntoDatabase() const { return db::Insert(*this); }

void DBElementFactor::UpdateDatabase() const { db::Update(*this); }
