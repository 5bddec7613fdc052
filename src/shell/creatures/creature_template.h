#pragma once

#include "engine/scene/object.h"

/// A creature in its youngest skin, about 7 units long and facing +z, named by its product id:
///
///     2808
///       visuals     turned and scaled by the modes
///         skin      SkinnedMeshRenderer, Animator, AnimSet, SkinnedMeshFlareDeformer, textureTransition
///         body      a solid capsule
///         mouth     a trigger sphere tagged "PlayerShark"
///
/// The animator loops "wlk". The trigger "Attack" and the bool "isEating" bite, the bool "isDead" dies, and there is an
/// "idle" clip.
Template CreatureTemplate(int productId);

/// The bare bones that flash through a shocked shark, of the same size.
Object& AddSharkSkeleton(Object& parent);
