#pragma once

#include <algorithm>
#include <cstdint>

struct DBProductInfo;

/// A creature's coin price, less what the adverts watched towards it have earned.
struct AdvertDiscount {
  int fullPrice = 0;
  int views = 0;
  /// The coins that one view takes off.
  int divisor = 1;

  static AdvertDiscount For(const DBProductInfo& creature);
  /// Takes the divisor from the remote switch, and answers whether that offers adverts as a way to buy.
  static bool ReadRemoteRule();

  int Price() const { return static_cast<int>(std::max<int64_t>(fullPrice - int64_t{views} * divisor, 0)); }
  int ViewsNeeded() const { return fullPrice / divisor; }
  bool IsEarned() const { return views > 0 && views >= ViewsNeeded(); }
};
