/*
 * Reads the device's country and falls back on the last non-empty answer.
 */
#include "services/prompts/native_wrapper.h"

#include "engine/scene/engine.h"
#include "platform/device_info.h"

namespace Marlo::NativeWrapper {
namespace {

struct LastLookUp {
  std::string countryCode = "01";
};

}  // namespace

std::string GetCountryCode() {
  // A reference, so the assignment below updates the stored value that later calls fall back on.
  std::string& countryCode = ProcessState<LastLookUp>().countryCode;
  if (const std::string& country = TheDevice().Info().country; !country.empty()) countryCode = country;
  return countryCode;
}

}  // namespace Marlo::NativeWrapper
