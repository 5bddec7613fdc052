#pragma once

#include <string_view>

namespace platform {

enum class Severity { Debug, Warning, Error };

/// Whether TIDECROWN_DEBUG is in the environment.
bool ShowsDebugLines();
/// Writes a line to standard error, from any thread. Debug lines show only when ShowsDebugLines.
void WriteLog(Severity severity, std::string_view line);

}  // namespace platform
