/*
 * Builds the SQL for a record from its list of columns, then moves values between the record's
 * fields and the statement. The templates of the header turn a record into a Row of pointers to
 * its fields, and the functions here work on that Row without knowing the record's type. Reads go
 * to either file, writes to the player's. Statements are cached by their text, so the same columns
 * and clause reuse one.
 */
#include "data/database/mapper.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <span>

#include "core/log.h"
#include "data/database/database_manager.h"

namespace db {
namespace {

DataService& Service(File file) {
  auto& manager = DatabaseManager::sharedManager();
  return file == File::Catalogue ? manager.dataServiceLocal : manager.dataService;
}

/// One use of a cached statement, which is left ready for the next however this one ends.
class Run {
 public:
  // The statement is shared through the cache, so two Runs with the same text on the same file
  // must not overlap.
  Run(File file, const std::string& sql) : statement(Service(file).Prepare(sql)) {}
  // A statement left in mid-step would refuse new values and hold its read open. tryReset does not
  // throw, which a destructor needs during unwinding.
  ~Run() { statement.tryReset(); }

  void Bind(std::span<const int> values) {
    // SQLite counts parameters from 1, hence the increment first. The count carries on over
    // further calls of Bind.
    for (int value : values) statement.bind(++bound, value);
  }
  void Bind(std::span<const Column> columns) {
    for (const Column& column : columns) std::visit([this](const auto* value) { BindValue(*value); }, column.field);
  }

  SQLite::Statement& statement;

 private:
  // An empty text is stored as NULL, and getText gives "" for NULL, so it comes back unchanged.
  void BindValue(const std::string& text) { text.empty() ? statement.bind(++bound) : statement.bind(++bound, text); }
  void BindValue(auto number) { statement.bind(++bound, number); }

  int bound = 0;
};

// With a least of 0, a stored -5 is read as 0 and 7 stays 7.
void Read(const SQLite::Column& column, int least, int& field) { field = std::max(column.getInt(), least); }
void Read(const SQLite::Column& column, int, double& field) { field = column.getDouble(); }
void Read(const SQLite::Column& column, int, std::string& field) { field = column.getText(); }

/// `pattern` once for each column, with its name for the braces, joined by commas.
std::string List(std::span<const Column> columns, fmt::format_string<const std::string_view&> pattern) {
  // Columns c1 and c2 with the pattern "{}=?" give "c1=?,c2=?", in the order in which Bind
  // supplies the values.
  std::string list;
  for (const Column& column : columns) {
    if (!list.empty()) list += ',';
    fmt::format_to(std::back_inserter(list), pattern, column.name);
  }
  return list;
}

}  // namespace

Query Where(std::string_view column, int value) { return {fmt::format("WHERE {} = ?", column), {value}}; }

void SelectRows(File file, const Row& row, const Query& query, const std::function<void()>& found) {
  Run run(file, fmt::format("SELECT {} FROM {} {}", List(row.columns, "{}"), row.table, query.clause));
  run.Bind(query.values);
  while (run.statement.executeStep()) {
    int index = 0;
    for (const Column& column : row.columns) {
      std::visit([&](auto* field) { Read(run.statement.getColumn(index++), column.least, *field); }, column.field);
    }
    // The fields are overwritten by the next row, so `found` must copy what it wants to keep. The
    // statement is still open here, so `found` must not run the same select.
    found();
  }
}

int InsertRow(const Row& row, bool keepsKey) {
  // Without its key, the first column, the row gets its number from SQLite.
  const auto columns = std::span(row.columns).subspan(keepsKey ? 0 : 1);
  Run run(File::Player,
          fmt::format("INSERT INTO {} ({}) VALUES ({})", row.table, List(columns, "{}"), List(columns, ":{}")));
  run.Bind(columns);
  run.statement.exec();
  return static_cast<int>(Service(File::Player).Connection().getLastInsertRowid());
}

void UpdateRow(const Row& row) {
  const auto key = std::span(row.columns).first(1);
  const auto others = std::span(row.columns).subspan(1);
  Run run(File::Player, fmt::format("UPDATE {} SET {} WHERE {}", row.table, List(others, "{}=?"), List(key, "{}=?")));
  // The key's question mark stands last in the text, so it is bound last: with columns id, c1 and
  // c2 the id is parameter 3. A key that matches no row changes nothing, without an error.
  run.Bind(others);
  run.Bind(key);
  run.statement.exec();
}

void DeleteRows(const Row& row, const Query& query) {
  // An empty clause deletes every row of the table.
  Run run(File::Player, fmt::format("DELETE FROM {} {}", row.table, query.clause));
  run.Bind(query.values);
  run.statement.exec();
}

void FillTexts(const Row& row, std::string_view text) {
  for (const Column& column : row.columns) {
    if (auto* field = std::get_if<std::string*>(&column.field)) **field = text;
  }
}

std::vector<std::string> Values(const Row& row) {
  std::vector<std::string> values;
  for (const Column& column : row.columns) {
    values.push_back(std::visit([](const auto* value) { return fmt::to_string(*value); }, column.field));
  }
  return values;
}

void LogRow(const Row& row, std::string_view separator) {
  Log::L(separator);
  const auto values = Values(row);
  for (size_t i = 0; i < values.size(); ++i) Log::F("{} {}", row.columns[i].name, values[i]);
}

}  // namespace db
