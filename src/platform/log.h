#pragma once

#include <string_view>

namespace platform {

enum class Severity { Debug, Warning, Error };

/// Writes a line to standard error, from any thread. Debug lines show only when TIDECROWN_DEBUG is in the environment.
void WriteLog(Severity severity, std::string_view line);

}  // namespace platform
