#pragma once

#include "arena/match/match_types.h"
#include "engine/scene/object.h"

Template NamePlateTemplate();
/// Gives a creature that the factory has made into a bot's body its controller and its name plate.
void FitBot(Object& bot);
/// Foam behind a shark on the surface; bubbles and a shadow for one below.
void AddSharkWake(Object& visuals, GameMode mode);
