#pragma once

#include "engine/render/bitmap.h"

/// The pictures that the shaders read in place of working out noise.
namespace patterns {

/// Tiles. Red: the distance from the nearest edge of a foam cell. Green and blue: two swells. Alpha: a fine chop.
Bitmap Water();
/// Tiles. A bright net on black.
Bitmap Caustics();
/// Tiles sideways, with the horizon at its foot. Red: above a half within a cloud. Green: how sunlit it is there.
/// `amount` is 0 to 1.
Bitmap Clouds(float amount);
/// A white disc with a soft edge.
Bitmap Dot();

}  // namespace patterns
