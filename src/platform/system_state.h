#pragma once

#include <string>

namespace platform {

/// The English name of the system's language, such as "French" or "ChineseSimplified"; "English" when it is unknown.
std::string SystemLanguage();
/// Two capital letters; empty when the locale names no country.
std::string SystemCountry();
/// Whether a network interface other than the loopback is up.
bool HasNetwork();
/// Hands the memory that the allocator keeps free back to the system, so that resident memory follows what is in use.
void ReturnFreeMemory();

}  // namespace platform
