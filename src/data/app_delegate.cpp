/*
 * Answers questions about the install and the player from stored preferences, and converts between
 * text, Unix seconds and calendar dates. Apart from the constructor, the functions here touch no
 * member of the object: they work from the preferences, the application identifier, the device
 * clock or their arguments. The constructor ties the shared object to database rollbacks, so that
 * its records are read again when a transaction is undone.
 */
#include "data/app_delegate.h"

#include <algorithm>

#include "core/application.h"
#include "core/constants.h"
#include "core/delimited_text.h"
#include "data/database/transaction.h"
#include "engine/scene/engine.h"
#include "engine/scene/input.h"

namespace chrono = std::chrono;

AppDelegate& AppDelegate::sharedManager() { return ProcessState<AppDelegate>(); }

AppDelegate::AppDelegate() : isPortraitEnable(Screen::Width() < Screen::Height()) {
  // The class derives from sigc::trackable, so this connection ends by itself when the object is
  // destroyed.
  Transaction::RolledBack().connect(sigc::mem_fun(*this, &AppDelegate::ForgetUnstoredChanges));
}

DomainType AppDelegate::GetDomainType() {
  const int domain = Prefs().GetInt(Constants::domainId);
  return domain == 2 || domain == 4 ? DomainType::B : DomainType::A;
}

bool AppDelegate::IsChineseVersion() {
  if (!Prefs().HasKey(Constants::chineseVersion)) {
    // The answer is stored on the first call, so a later change of the identifier does not alter
    // it.
    Prefs().SetInt(Constants::chineseVersion, Application::identifier.find("cn") != std::string_view::npos);
  }
  return Prefs().GetInt(Constants::chineseVersion) == 1;
}

int AppDelegate::GetUserXp() {
  const int mapIndex = Prefs().GetInt(Constants::levelUnderWater) - 1;
  const int played = Prefs().GetInt(Constants::GetMapIndexKey(mapIndex));
  // The third map with 4 games played gives 10 * 2 + 4 + 1 = 25. The clamp keeps the result at 1
  // or more when the stored map number is 0.
  return std::max(0, gameCountToNextLevel * mapIndex + played) + 1;
}

std::vector<std::string> AppDelegate::ComponentsSeparatedByString(std::string_view text, std::string_view separator) {
  return SplitNonEmpty(text, separator);
}

std::string AppDelegate::SplitNumerAfterString(std::string_view userName) {
  constexpr std::string_view kDigits = "0123456789";
  const size_t first = userName.find_first_of(kDigits);
  if (first == userName.npos) return "-1";
  // When the digits run to the end, the search gives npos and the oversized length is cut by
  // substr. "user42" gives "42" and "ab12cd34" gives "12".
  return std::string(userName.substr(first, userName.find_first_not_of(kDigits, first) - first));
}

int AppDelegate::GetTime() { return static_cast<int>(TheDevice().Now()); }

chrono::system_clock::time_point AppDelegate::ConvertFromUnixTimestamp(double timestamp) {
  return chrono::system_clock::time_point(
      chrono::round<chrono::system_clock::duration>(chrono::duration<double>(timestamp)));
}

int AppDelegate::GetUnixTimstamp(chrono::system_clock::time_point date) {
  return static_cast<int>(chrono::duration_cast<chrono::seconds>(date.time_since_epoch()).count());
}

Date AppDelegate::DateOf(chrono::system_clock::time_point time) {
  // Rounding down, not toward zero, puts times before 1970 on the right day: one second before the
  // epoch is 31 December 1969.
  const chrono::year_month_day date = chrono::floor<chrono::days>(time);
  return {.d = int(unsigned(date.day())), .m = int(unsigned(date.month())), .y = int(date.year())};
}

int AppDelegate::GetNumberOfDaysDifference(Date dt1, Date dt2) {
  // The result is signed, positive when dt2 is later. From 28 February to 1 March 2024 it is 2.
  const auto day = [](Date date) { return chrono::sys_days(chrono::year(date.y) / date.m / date.d); };
  return static_cast<int>((day(dt2) - day(dt1)).count());
}

int AppDelegate::GetCountLeapYears(Date d) {
  // In January and February the year's own leap day has not passed, so counting stops at the year
  // before: 10 February 2024 gives 490, 1 March 2024 gives 491.
  const int years = d.m <= 2 ? d.y - 1 : d.y;
  return years / 4 - years / 100 + years / 400;
}
