#include "core/application.h"

#include "core/delimited_text.h"

std::string_view Application::Version() { return TIDECROWN_VERSION; }

float Application::VersionNumber() { return TryParseFloat(Version()).value(); }
