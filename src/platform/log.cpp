/*
 * Writes prefixed log lines to standard error.
 */
#include "platform/log.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>

namespace platform {

bool ShowsDebugLines() { return std::getenv("TIDECROWN_DEBUG") != nullptr; }

void WriteLog(Severity severity, std::string_view line) {
  if (severity == Severity::Debug && !ShowsDebugLines()) return;

  const char* prefix = severity == Severity::Error ? "error: " : severity == Severity::Warning ? "warning: " : "";
  // The line goes out in a single call, so that lines from several threads do not mix.
  std::fputs(fmt::format("{}{}\n", prefix, line).c_str(), stderr);
}

}  // namespace platform
