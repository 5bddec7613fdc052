#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/engine.h"

namespace Marlo {

/// The system's own alert. This platform has none: a request is kept, but never shown or answered.
struct NativeAlert {
  static NativeAlert& Instance() { return ProcessState<NativeAlert>(); }

  static void ShowAlert(std::string_view /*title*/, std::string_view /*message*/, std::vector<std::string> options,
                        std::function<void(const std::string&)> onComplete) {
    if (!options.empty()) Instance() = {std::move(options), std::move(onComplete)};
  }

  std::vector<std::string> optionTexts;
  std::function<void(const std::string& option)> onCompleteCallback;
};

}  // namespace Marlo
