#pragma once

#include <fmt/format.h>

#include <string_view>

/// The game's diagnostic lines, silent unless the switch is on.
namespace Log {

inline bool LOGGING_ENABLED = false;

void L(std::string_view msg);
/// Writes the line as an error.
void E(std::string_view msg);

template <class... Args>
void F(fmt::format_string<Args...> format, Args&&... args) {
  if (LOGGING_ENABLED) L(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
