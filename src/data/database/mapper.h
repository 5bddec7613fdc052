#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/scene/engine.h"

/// Maps records to tables, for the tables' own source files. Each of them states its columns once, the key first:
///
///   static db::Row RowOf(DBMyMap& record) { return db::Map("my_map", record, {COLUMN(my_mapid), COLUMN(map_id)}); }
///
/// Values are always bound; the only text that reaches a statement is the literals of these files.
namespace db {

enum class File { Catalogue, Player };

struct Column {
  std::string_view name;
  std::variant<int*, double*, std::string*> field;
  /// A whole number read below it is read as it: a balance or a price edited below 0 is 0.
  int least = std::numeric_limits<int>::min();
};
#define COLUMN(name) (db::Column{#name, &record.name})
#define COLUMN_AT_LEAST(name, least) (db::Column{#name, &record.name, least})

/// A record's fields, seen as the columns of a table.
struct Row {
  std::string_view table;
  std::vector<Column> columns;
};

/// The given columns, followed by whichever of the spare columns c1 to c9 the record has under those names.
template <class Record>
Row Map(std::string_view table, Record& record, std::vector<Column> columns) {
#define SPARE(name) \
  if constexpr (requires { record.name; }) columns.push_back(COLUMN(name))
  SPARE(c1);
  SPARE(c2);
  SPARE(c3);
  SPARE(c4);
  SPARE(c5);
  SPARE(c6);
  SPARE(c7);
  SPARE(c8);
  SPARE(c9);
#undef SPARE
  return {table, std::move(columns)};
}

/// What follows the table's name in a statement, and the values of its question marks.
struct Query {
  std::string clause;
  std::vector<int> values;
};
/// The rows with that value in a column.
Query Where(std::string_view column, int value);

/// Fills `row`'s fields from each row found, and calls `found` after each.
void SelectRows(File file, const Row& row, const Query& query, const std::function<void()>& found);
int InsertRow(const Row& row, bool keepsKey);
void UpdateRow(const Row& row);
void DeleteRows(const Row& row, const Query& query);
void FillTexts(const Row& row, std::string_view text);
/// The values as text, in column order.
std::vector<std::string> Values(const Row& row);
void LogRow(const Row& row, std::string_view separator);

template <class Record>
std::vector<Record> Select(File file, const Query& query = {}) {
  std::vector<Record> records;
  Record record;
  SelectRows(file, RowOf(record), query, [&] { records.push_back(record); });
  return records;
}

/// The last row with that value in the column, or an empty record.
template <class Record>
Record Load(File file, std::string_view column, int value) {
  auto records = Select<Record>(file, Where(column, value));
  return records.empty() ? Record{} : std::move(records.back());
}

// Every write goes to the player's file.

/// Answers the new row's key.
template <class Record>
int Insert(Record record) {
  return InsertRow(RowOf(record), false);
}

template <class Record>
void InsertWithKey(Record record) {
  InsertRow(RowOf(record), true);
}

template <class Record>
void Update(Record record) {
  UpdateRow(RowOf(record));
}

template <class Record>
void Delete(const Query& query = {}) {
  Record record;
  DeleteRows(RowOf(record), query);
}

/// A record whose every text is "0".
template <class Record>
Record Default() {
  Record record;
  FillTexts(RowOf(record), "0");
  return record;
}

/// Writes the record to the debug log, a line for each column.
template <class Record>
void Show(Record record, std::string_view separator = "-------------------------") {
  LogRow(RowOf(record), separator);
}

template <class Record>
struct Cache {
  std::vector<Record> records;
  std::vector<const Record*> list;
};

/// The rows of a table that never changes, read once for the run (and again while there are none).
template <class Record>
const std::vector<const Record*>& Cached(File file, std::string_view clause) {
  auto& cache = ProcessState<Cache<Record>>();
  if (cache.list.empty()) {
    cache.records = Select<Record>(file, {std::string(clause)});
    for (const Record& record : cache.records) cache.list.push_back(&record);
  }
  return cache.list;
}

template <class Record, class Test>
std::vector<const Record*> Filter(std::vector<const Record*> list, Test test) {
  std::erase_if(list, [&](const Record* record) { return !test(*record); });
  return list;
}

/// The first record with that value in a field, or null.
template <class Record>
const Record* Find(const std::vector<const Record*>& list, int Record::*field, int value) {
  const auto found = std::ranges::find(list, value, field);
  return found == list.end() ? nullptr : *found;
}

}  // namespace db
