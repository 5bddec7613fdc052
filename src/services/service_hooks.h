#pragma once

#include <sigc++/sigc++.h>

#include "engine/scene/engine.h"
#include "engine/scene/object.h"

namespace Marlo {

/// What the services need of the floors above them. The application fills it once, at launch.
struct ServiceHooks {
  static ServiceHooks& Instance() { return ProcessState<ServiceHooks>(); }

  /// The loading screen of a fresh install closes: run the start screen's play action.
  sigc::signal<void()> firstMatchRequested;
  /// "CanvasIDFAPrompt".
  Template idfaPrompt;
};

}  // namespace Marlo
