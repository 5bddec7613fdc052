#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "data/app_delegate.h"

/// The wall clock in the device's time zone.
namespace Marlo::LocalClock {

inline constexpr int64_t kTicksPerSecond = 10'000'000;

Date Today();
/// The local day of a moment in Unix seconds.
Date DayOf(int64_t unixSeconds);
/// 100-nanosecond ticks since the year 1.
int64_t Ticks();
/// Stores Ticks, in decimal, in a text preference.
void Stamp(std::string_view key);
/// None when the preference holds no stamp.
std::optional<int64_t> TicksSince(std::string_view key);

}  // namespace Marlo::LocalClock
