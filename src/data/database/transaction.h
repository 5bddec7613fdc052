#pragma once

#include <sigc++/sigc++.h>

/// Makes the writes of a scope one change: a kill leaves all of them or none. They are stored when the scope ends, and
/// undone when an exception ends it; the wallet, the user, the owned lists and the campaign then read their rows again.
/// Transactions nest. Never keep one across a co_await.
///
///   const Transaction transaction;
///   wallet.AddResourceToBuy(creature->strFighterUpdatePrice);
///   creature->AddLevel();
class [[nodiscard]] Transaction {
 public:
  Transaction();
  /// Throws when the change cannot be stored.
  ~Transaction() noexcept(false);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  /// For whatever mirrors rows in memory.
  static sigc::signal<void()>& RolledBack();

 private:
  void RollBack();

  int exceptionsAtStart;
  bool isOutermost;
};
