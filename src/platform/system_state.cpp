/*
 * Asks SDL, the network interfaces and the allocator about the system, afresh at each call and
 * with no state kept.
 */
#include "platform/system_state.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <malloc.h>
#include <net/if.h>

#include <map>

namespace platform {
namespace {

struct Locale {
  std::string language;
  std::string country;
};

Locale Preferred() {
  // SDL hands out the list as one allocation, most preferred locale first, which the caller frees.
  // The fields are copied into strings before that happens.
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
  if (!locales || !locales->language) return {};
  return {locales->language, locales->country ? locales->country : ""};
}

}  // namespace

std::string SystemLanguage() {
  static const std::map<std::string, std::string> names{
      {"ar", "Arabic"},   {"de", "German"}, {"es", "Spanish"},    {"fr", "French"},  {"it", "Italian"},
      {"ja", "Japanese"}, {"ko", "Korean"}, {"pt", "Portuguese"}, {"ru", "Russian"}, {"tr", "Turkish"}};
  const auto [language, country] = Preferred();
  // Chinese is split by country: TW and HK give the traditional script, any other or no country
  // the simplified one.
  if (language == "zh") return country == "TW" || country == "HK" ? "ChineseTraditional" : "ChineseSimplified";
  return names.contains(language) ? names.at(language) : "English";
}

std::string SystemCountry() { return Preferred().country; }

bool HasNetwork() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;

  bool isUp = false;
  for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
    // The loopback runs even on a machine with no connection, so it does not count.
    isUp |= (each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(interfaces);
  return isUp;
}

void ReturnFreeMemory() { malloc_trim(0); }

}  // namespace platform
