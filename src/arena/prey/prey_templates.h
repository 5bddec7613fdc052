#pragma once

#include <vector>

#include "engine/scene/object.h"

/// Prey, boats and shooters lie on this layer, which passes through itself.
inline constexpr int kPreyLayer = 8;

std::vector<Template> HumanTemplates();
/// Each is a little school, whose fish are eaten one by one.
std::vector<Template> FishTemplates();

Template SmallBoatTemplate();
Template PoliceBoatTemplate();
Template ShooterTemplate();
