#pragma once

#include <functional>
#include <utility>

#include "engine/scene/engine.h"

namespace Marlo {

/// The one-shot answer to a load or a show. It may come after its caller is gone, so a component wraps it in Guarded.
using AdCallback = std::function<void(bool success)>;

/// Empties the slot, then calls what waited in it, which is thereby free to ask for the next advert. An error in the
/// caller's code ends that code alone.
inline void Answer(AdCallback& slot, bool success) {
  if (const AdCallback waiting = std::exchange(slot, nullptr)) RunHandler([&] { waiting(success); });
}

}  // namespace Marlo
