#pragma once

#include <string>

namespace Marlo::NativeWrapper {

/// The device's country code, asked anew on every call: the last one that it gave, or "01" before any.
std::string GetCountryCode();

}  // namespace Marlo::NativeWrapper
