/*
 * Ties a database transaction to a scope on the player's connection. The outermost scope begins
 * and commits, and inner ones use savepoints. The file writer is held from the outermost begin
 * until its commit or rollback is over.
 */
#include "data/database/transaction.h"

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

#include <exception>

#include "data/database/database_manager.h"
#include "engine/scene/engine.h"
#include "platform/file_writer.h"

namespace {

struct RollbackListeners {
  sigc::signal<void()> rolledBack;
};

SQLite::Database& Connection() { return DatabaseManager::sharedManager().databaseDocument(); }

bool IsInTransaction() { return !sqlite3_get_autocommit(Connection().getHandle()); }

}  // namespace

Transaction::Transaction() : exceptionsAtStart(std::uncaught_exceptions()), isOutermost(!IsInTransaction()) {
  // Savepoints can share a name, as SQLite takes the innermost. Hold comes after this line, so a
  // failed BEGIN, which skips the destructor, leaves nothing held.
  Connection().exec(isOutermost ? "BEGIN IMMEDIATE" : "SAVEPOINT nested");
  // What the files write meanwhile follows a change that is not yet stored.
  if (isOutermost) TheDevice().Writer().Hold();
}

Transaction::~Transaction() noexcept(false) {
  struct Release {
    bool isOutermost;
    ~Release() {
      if (isOutermost) TheDevice().Writer().Release();
    }
  } release{isOutermost};
  // Comparing counts lets a scope opened during unwinding still commit: 1 at its start and 1 at
  // its end is no new exception.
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

// ROLLBACK TO undoes the writes but keeps the savepoint open, hence the RELEASE after it.
void Transaction::RollBack() {
  RunHandler([this] {
    // After some errors, such as a full disk, SQLite has rolled back by itself.
    if (IsInTransaction()) Connection().exec(isOutermost ? "ROLLBACK" : "ROLLBACK TO nested; RELEASE nested");
    RolledBack().emit();
  });
}

sigc::signal<void()>& Transaction::RolledBack() { return ProcessState<RollbackListeners>().rolledBack; }
