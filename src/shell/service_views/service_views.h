#pragma once

#include "engine/scene/object.h"

/// Gives level 0 its loading screen and, the first time, the services that then outlive it. Call it before the rest of
/// the level, so that the entry is counted before any screen starts.
void AddServices();

/// Panel 12 of the hub: a small house advert at the right edge, opposite the start screen's tile.
Template CrossPromoMiniTemplate();

/// The tracking-consent explanation, on a canvas of its own.
Template IDFAPromptTemplate();

// Developers' panels for trying vibrations.
Template HapticTesterTemplate();
Template HapticMagTesterTemplate();
