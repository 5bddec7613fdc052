#include "data/database/data_service.h"

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <set>
#include <span>
#include <stdexcept>

#include "core/log.h"
#include "engine/scene/engine.h"
#include "platform/file_writer.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/restorations.h"

namespace {

constexpr const char* kCatalogueTables[]{"product_info",   "quest_info",     "fighter_info",
                                         "fighter_update", "fighter_evolve", "map_info",
                                         "battle_info",    "element_factor", "farm_info"};
/// Those of the player file, which belong to it.
constexpr const char* kLogEndings[]{"-wal", "-shm"};

/// A file that holds no sound database, as opposed to one that cannot be read or written now.
class Damage : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

bool IsDamage(const SQLite::Exception& error) {
  const int code = error.getErrorCode() & 0xff;
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

/// Throws Damage when the file is damaged or lacks a table.
void RequireSound(SQLite::Database& database, std::span<const char* const> tables) {
  try {
    if (database.execAndGet("PRAGMA quick_check(1)").getString() != "ok") throw Damage("it is damaged");
    for (const char* table : tables) {
      if (!database.tableExists(table)) throw Damage(fmt::format("it lacks the table {}", table));
    }
  } catch (const SQLite::Exception& error) {
    if (IsDamage(error)) throw Damage(error.what());
    throw;
  }
}

/// Throws Damage when the player file is damaged or lacks what the game reads of it: every table and column of the
/// packaged file, the wallet's rows, and a creature for a player (and no creature without one).
void RequireWhole(SQLite::Database& database, const std::filesystem::path& packaged) {
  constexpr const char* kColumns =
      "SELECT m.name, c.name FROM sqlite_master AS m JOIN pragma_table_info(m.name) AS c WHERE m.type = 'table' AND "
      "m.name NOT LIKE 'sqlite_%'";
  using Columns = std::set<std::pair<std::string, std::string>>;
  const auto columnsOf = [&](SQLite::Database& file) {
    Columns columns;
    for (SQLite::Statement query(file, kColumns); query.executeStep();) {
      columns.emplace(query.getColumn(0).getString(), query.getColumn(1).getString());
    }
    return columns;
  };
  const auto numbers = [](SQLite::Database& file, const char* sql) {
    std::set<int> found;
    for (SQLite::Statement query(file, sql); query.executeStep();) found.insert(query.getColumn(0).getInt());
    return found;
  };

  try {
    if (database.execAndGet("PRAGMA quick_check(1)").getString() != "ok") throw Damage("it is damaged");
    SQLite::Database reference(packaged.string(), SQLite::OPEN_READONLY);
    const Columns has = columnsOf(database);
    for (const auto& [table, column] : columnsOf(reference)) {
      if (has.contains({table, column})) continue;
      const bool hasTable = std::ranges::any_of(has, [&](const auto& held) { return held.first == table; });
      throw Damage(hasTable ? fmt::format("its table {} lacks the column {}", table, column)
                            : fmt::format("it lacks the table {}", table));
    }
    constexpr const char* kWallet = "SELECT resid FROM resources";
    const std::set<int> wallet = numbers(database, kWallet);
    for (const int resource : numbers(reference, kWallet)) {
      if (!wallet.contains(resource)) throw Damage(fmt::format("its wallet lacks the resource {}", resource));
    }
    const bool hasPlayer = database.execAndGet("SELECT count(*) > 0 FROM users").getInt() != 0;
    const bool hasCreature = database.execAndGet("SELECT count(*) > 0 FROM my_product").getInt() != 0;
    if (hasPlayer && !hasCreature) throw Damage("its player owns no creature");
    if (!hasPlayer && hasCreature) throw Damage("it holds creatures but no player");
  } catch (const SQLite::Exception& error) {
    if (IsDamage(error)) throw Damage(error.what());
    throw;
  }
}

/// The file with its write-ahead log and index, which belong to it.
void SetAsideWithLog(const std::filesystem::path& file) {
  const auto aside = platform::SetAside(file);
  for (const char* ending : {"-wal", "-shm"}) {
    std::error_code error;
    const std::filesystem::path log = file.string() + ending;
    if (!exists(log, error)) continue;
    if (aside) std::filesystem::rename(log, aside->string() + ending, error);
    std::filesystem::remove(log, error);
  }
}

void FoldLogOnClose(SQLite::Database& database, bool folds) {
  sqlite3_db_config(database.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, !folds, nullptr);
}

/// With a write-ahead log a commit is one append without a flush: it survives a kill, and a power cut can lose the
/// last changes but not the file.
void PrepareForWriting(SQLite::Database& database) {
  database.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; BEGIN IMMEDIATE; COMMIT");
}

/// For the files whose content follows the player's: every change committed so far made to survive a power cut, from
/// the writer's thread. A commit is in the write-ahead log, which is flushed here; without a log, everything has been
/// folded into the file, which SQLite flushes when it folds. The log's own name is flushed the first time.
std::function<void()> LogFlusher(const std::filesystem::path& file) {
  return [log = std::filesystem::path(file.string() + "-wal"), folder = file.parent_path(),
          isNamed = std::make_shared<std::atomic<bool>>(false)] {
    if (platform::FlushToDisk(log) && !isNamed->exchange(true)) platform::FlushToDisk(folder);
  };
}

void Warn(const std::filesystem::path& file, std::string_view what, const std::exception& error) {
  platform::WriteLog(platform::Severity::Warning, fmt::format("{} {}: {}", file.string(), what, error.what()));
}

}  // namespace

DataService::DataService(std::string_view DatabaseName, Role role, bool replaceDBFile)
    : filepath(TheDevice().DataFolder() / DatabaseName) {
  try {
    role == Role::Catalogue ? OpenCatalogue(replaceDBFile) : OpenPlayerFile();
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("Cannot use {}: {}", filepath.string(), error.what()));
  }
  // The habitat's file and the preferences hold what follows the wallet; commits themselves are not flushed, so that
  // no frame waits for the disk.
  if (role == Role::Player) TheDevice().Writer().SetBarrier(LogFlusher(filepath));
}

DataService::~DataService() = default;

void DataService::OpenCatalogue(bool replaceDBFile) {
  if (!exists(filepath)) {
    CopyFromPackage();
  } else if (replaceDBFile) {
    try {
      CopyFromPackage();
    } catch (const std::exception& error) {
      Warn(filepath, "is kept until the next launch", error);
    }
  }

  try {
    Open(Role::Catalogue);
  } catch (const std::exception& error) {
    Warn(filepath, "is copied again", error);
    CopyFromPackage();
    Open(Role::Catalogue);
  }
}

void DataService::OpenPlayerFile() {
  if (!exists(filepath)) {
    // The log of a deleted save must not be replayed into a new one.
    for (const char* ending : {"-wal", "-shm", "-journal"}) std::filesystem::remove(filepath.string() + ending);
    CopyFromPackage();
  }
  if (TheDevice().SaveRestorations().IsUnfinished(filepath)) {
    // A kill came during a restoration, so the file may hold the damaged one without its log.
    RestorePlayerFile();
    return;
  }
  try {
    Open(Role::Player);
  } catch (const Damage& damage) {
    Warn(filepath, "is damaged", damage);
    RestorePlayerFile();
  }
}

void DataService::RestorePlayerFile() {
  platform::Restorations& restorations = TheDevice().SaveRestorations();
  if (const auto copy = platform::ReadGoodCopy(filepath)) {
    restorations.Restore(filepath, *copy, kLogEndings);
    try {
      Open(Role::Player);
      restorations.Finish(filepath);
      return;
    } catch (const Damage& damage) {
      Warn(platform::GoodCopyOf(filepath), "is damaged too", damage);
    }
  }
  // Without a good copy the player starts afresh, and a kill before the fresh copy comes does the same.
  SetAsideWithLog(filepath);
  CopyFromPackage();
  Open(Role::Player);
  restorations.Abandon(filepath);
}

void DataService::KeepGoodCopy(double moment) {
  RequireWhole(*connection, PackagedCopy());

  const std::filesystem::path copy = platform::GoodCopyOf(filepath);
  const std::filesystem::path beside = copy.string() + ".new";
  try {
    platform::CreateEmpty(beside);
    {
      SQLite::Database target(beside.string(), SQLite::OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW);
      target.exec("PRAGMA journal_mode = OFF");
      SQLite::Backup(target, *connection).executeStep();
    }
    platform::FlushAndRename(beside, copy);
  } catch (...) {
    // A full disk leaves no part of a copy behind.
    std::error_code error;
    std::filesystem::remove(beside, error);
    throw;
  }
  platform::SetMoment(copy, moment);
}

std::filesystem::path DataService::PackagedCopy() const {
  const auto packaged = platform::FindAsset("Database/" + filepath.filename().string());
  if (!packaged) throw std::runtime_error("its packaged copy cannot be found");
  return *packaged;
}

void DataService::CopyFromPackage() {
  Log::F("Database not in Persistent path: {}", filepath.string());
  const auto packaged = platform::FindAsset("Database/" + filepath.filename().string());
  const auto bytes = packaged ? platform::ReadFile(*packaged) : std::nullopt;
  if (!bytes || !bytes->starts_with("SQLite format 3")) throw std::runtime_error("its packaged copy cannot be read");

  platform::ReplaceFile(filepath, *bytes);
  isFreshCopy = true;
}

void DataService::Open(Role role) {
  connection.reset();
  statements.clear();
  auto database = std::make_unique<SQLite::Database>(filepath.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  if (role == Role::Catalogue) {
    RequireSound(*database, kCatalogueTables);
  } else {
    if (sqlite3_db_readonly(database->getHandle(), "main")) throw std::runtime_error("it cannot be written");
    // Closing would fold the log into the file, and a damaged one must stay as it is.
    FoldLogOnClose(*database, false);
    RequireWhole(*database, PackagedCopy());
    PrepareForWriting(*database);
    FoldLogOnClose(*database, true);
  }
  connection = std::move(database);
}

SQLite::Statement& DataService::Prepare(const std::string& sql) {
  auto& statement = statements[sql];
  if (!statement) statement = std::make_unique<SQLite::Statement>(*connection, sql);
  return *statement;
}
