#pragma once

#include <string_view>

/// What the package says about itself.
namespace Application {

inline constexpr std::string_view identifier = "com.quorbel.tidecrown";
inline constexpr std::string_view productName = "Tidecrown";

/// Numbers joined by points, such as "1.0" or "1.0.1". Raising it makes installed games take the packaged catalogue
/// again.
std::string_view Version();

/// Below, equal to or above zero as version `a` is older than, the same as or newer than `b`. They compare number by
/// number from the left, so "1.10" is newer than "1.9"; a missing number counts as 0, so "1" is "1.0", and so does a
/// piece that is no number.
int CompareVersions(std::string_view a, std::string_view b);

}  // namespace Application
