#pragma once

#include <string>

#include "services/telemetry/networking.h"

namespace Marlo {

/// Counts the house adverts started, large and small.
inline constexpr std::string_view kCrossPromoAdCounterKey = "CrossPromoAdCounter";

/// Sends a record about the house advert that started last, with the current source.
void ReportCrossPromo(const CrossPromoStatus& status);
/// Counts and reports a house advert that starts.
void ReportCrossPromoStart(std::string bundleId, std::string category, std::string type);

}  // namespace Marlo
