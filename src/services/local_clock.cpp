/*
 * Turns the device's clock into local dates and into tick counts that can be stored and compared
 * later. Stamp writes Ticks as decimal text, and TicksSince parses that text and subtracts it from
 * the current count.
 */
#include "services/local_clock.h"

#include <charconv>
#include <ctime>

#include "engine/scene/engine.h"

namespace Marlo::LocalClock {
namespace {

constexpr int64_t kUnixEpochTicks = 62'135'596'800 * kTicksPerSecond;

std::tm LocalTime(std::time_t moment) {
  std::tm local{};
  localtime_r(&moment, &local);
  return local;
}

std::tm LocalTime() { return LocalTime(static_cast<std::time_t>(TheDevice().Now())); }

}  // namespace

Date Today() { return DayOf(static_cast<int64_t>(TheDevice().Now())); }

Date DayOf(int64_t unixSeconds) {
  const std::tm local = LocalTime(static_cast<std::time_t>(unixSeconds));
  // tm_mon counts from 0 and tm_year from 1900, so 0 and 124 become month 1 of 2024.
  return {.d = local.tm_mday, .m = local.tm_mon + 1, .y = local.tm_year + 1900};
}

int64_t Ticks() {
  // The zone offset is added in seconds before scaling, so at UTC+2 the count runs 7,200 s ahead
  // of UTC.
  return kUnixEpochTicks + std::llround((TheDevice().Now() + LocalTime().tm_gmtoff) * kTicksPerSecond);
}

void Stamp(std::string_view key) { Prefs().SetString(key, std::to_string(Ticks())); }

std::optional<int64_t> TicksSince(std::string_view key) {
  const std::string text = Prefs().GetString(key);
  int64_t stamp = 0;
  // An empty or non-numeric text fails to parse and gives no value, as does a negative stamp.
  if (std::from_chars(text.data(), text.data() + text.size(), stamp).ec != std::errc() || stamp < 0) return {};
  return Ticks() - stamp;
}

}  // namespace Marlo::LocalClock
