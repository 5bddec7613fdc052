#pragma once

#include <sigc++/sigc++.h>

#include <string_view>

namespace _Emberwood::Scripts {

/// The habitat's door to the coins of the shared wallet.
class ResourceManager {
 public:
  /// The new balance, and whether to count up to it.
  static inline sigc::signal<void(int, bool)> OnCoinUpdate;

  static int GetCurrentCoin();
  /// `value` may be negative; the caller checks the balance first.
  static void AddCoin(int value, bool shouldAnimateText = false);
  /// The same without announcing it.
  static void SaveCurrentCoin(int value);
  /// Takes one coin, and notes in the same write what the thing paid for has still to be paid; announces the balance.
  static void PayCoin(std::string_view ledgerKey, int remaining);
};

}  // namespace _Emberwood::Scripts
