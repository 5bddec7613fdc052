#include "platform/log.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>

namespace platform {

void WriteLog(Severity severity, std::string_view line) {
  static const bool showsDebug = std::getenv("TIDECROWN_DEBUG") != nullptr;
  if (severity == Severity::Debug && !showsDebug) return;

  const char* prefix = severity == Severity::Error ? "error: " : severity == Severity::Warning ? "warning: " : "";
  std::fputs(fmt::format("{}{}\n", prefix, line).c_str(), stderr);
}

}  // namespace platform
