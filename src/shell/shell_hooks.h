#pragma once

#include "engine/scene/engine.h"
#include "engine/scene/object.h"

/// What the shell asks of the modes above it. The application connects each signal once, at launch.
struct ShellHooks {
  static ShellHooks& Instance() { return ProcessState<ShellHooks>(); }

  /// The factory has made an arena bot's body, still inactive: give it its controller and its name plate.
  sigc::signal<void(Object& bot)> botBuilt;
  /// The factory has built a model with a flare deformer outside the start screen's holder.
  sigc::signal<void(Object& model)> flaringModelBuilt;
  /// The hub has opened the team picker for a campaign battle: initialise it.
  sigc::signal<void(Object& panel)> teamPickerOpened;
};
