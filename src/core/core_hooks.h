#pragma once

#include <functional>
#include <string>
#include <string_view>

/// What this floor needs from those above it. The application sets each function once, at launch.
struct CoreHooks {
  static CoreHooks& Instance();

  /// Whether the remote-configuration service has initialised. While this is unset or false, every switch of
  /// TagManager answers its built-in default.
  std::function<bool()> isRemoteConfigReady;
  /// The service's current text for a key: the activated value, or the default that it was handed.
  std::function<std::string(std::string_view key)> remoteValue;
};
