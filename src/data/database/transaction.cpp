#include "data/database/transaction.h"

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

#include <exception>

#include "data/database/database_manager.h"
#include "engine/scene/engine.h"

namespace {

struct RollbackListeners {
  sigc::signal<void()> rolledBack;
};

SQLite::Database& Connection() { return DatabaseManager::sharedManager().databaseDocument(); }

bool IsInTransaction() { return !sqlite3_get_autocommit(Connection().getHandle()); }

}  // namespace

Transaction::Transaction() : exceptionsAtStart(std::uncaught_exceptions()), isOutermost(!IsInTransaction()) {
  Connection().exec(isOutermost ? "BEGIN IMMEDIATE" : "SAVEPOINT nested");
}

Transaction::~Transaction() noexcept(false) {
  if (std::uncaught_exceptions() > exceptionsAtStart) {
    RollBack();
    return;
  }
  try {
    Connection().exec(isOutermost ? "COMMIT" : "RELEASE nested");
  } catch (...) {
    RollBack();
    throw;
  }
}

void Transaction::RollBack() {
  RunHandler([this] {
    // After some errors, such as a full disk, SQLite has rolled back by itself.
    if (IsInTransaction()) Connection().exec(isOutermost ? "ROLLBACK" : "ROLLBACK TO nested; RELEASE nested");
    RolledBack().emit();
  });
}

sigc::signal<void()>& Transaction::RolledBack() { return ProcessState<RollbackListeners>().rolledBack; }
