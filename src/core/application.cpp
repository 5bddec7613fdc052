/*
 * Answers the built-in version and orders two versions by splitting both texts at the points and
 * comparing them number by number.
 */
#include "core/application.h"

#include <algorithm>
#include <charconv>

#include "core/delimited_text.h"

std::string_view Application::Version() { return TIDECROWN_VERSION; }

int Application::CompareVersions(std::string_view a, std::string_view b) {
  const std::vector<std::string> left = Split(a, "."), right = Split(b, ".");
  const auto number = [](const std::vector<std::string>& parts, size_t i) {
    unsigned long long value = 0;
    // A failed parse leaves the 0; "3b" counts as 3, because what follows the digits is ignored.
    if (i < parts.size()) std::from_chars(parts[i].data(), parts[i].data() + parts[i].size(), value);
    return value;
  };
  for (size_t i = 0; i < std::max(left.size(), right.size()); ++i) {
    if (const unsigned long long l = number(left, i), r = number(right, i); l != r) return l < r ? -1 : 1;
  }
  return 0;
}
