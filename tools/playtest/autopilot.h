#pragma once

#include "engine/scene/math.h"

class Driver;

/// Plays whatever is on the screen, by touch: it steers in a match, and takes the plain way out of each result, offer
/// and advert. Ends on the start screen, and throws when that does not come. With `draws`, a frame is drawn each
/// second.
void PlayOnToStartScreen(Driver& game, bool draws = false);

/// Walks the keeper there with the joystick, along the island's middle path. He gives up where something bars the way.
void WalkInHabitat(Driver& game, Vec3 place);
