#include "platform/device.h"

#include <chrono>

#include "platform/system_state.h"

namespace platform {

Device::Device(DeviceOptions given)
    : options(std::move(given)), lock(options.dataFolder), preferences(options.dataFolder / "preferences.json") {}

Device::~Device() = default;

double Device::Now() const {
  if (options.now) return *options.now;
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string Device::Language() const { return options.language ? *options.language : SystemLanguage(); }

bool Device::IsOnline() const { return options.isOnline ? *options.isOnline : HasNetwork(); }

void Device::Tick(double seconds) {
  if (options.now) *options.now += seconds;
}

}  // namespace platform
