#pragma once

#include <string_view>

/// What the package says about itself.
namespace Application {

inline constexpr std::string_view identifier = "com.quorbel.tidecrown";
inline constexpr std::string_view productName = "Tidecrown";

/// A decimal number such as "1.0". Raising it makes installed games take the packaged catalogue again.
std::string_view Version();
float VersionNumber();

}  // namespace Application
