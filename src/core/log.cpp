/*
 * Passes lines on only while LOGGING_ENABLED is set, errors with a severity of their own.
 */
#include "core/log.h"

#include "engine/scene/engine.h"
#include "platform/log.h"

void Log::L(std::string_view msg) {
  if (LOGGING_ENABLED) DebugLog(msg);
}

void Log::E(std::string_view msg) {
  if (LOGGING_ENABLED) platform::WriteLog(platform::Severity::Error, msg);
}
