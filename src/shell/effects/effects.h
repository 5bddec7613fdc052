#pragma once

#include "engine/render/particle_system.h"
#include "engine/scene/object.h"

/// Particle effects, sized for a shark 7 units long; scale the object for another size. Each plays when its object is
/// shown, and again each time it is hidden and shown.
namespace fx {

Template Splash();
/// Loops.
Template Bubbles();
Template BitePuff();
/// Loops, streaming out behind the object.
Template DashStreak();
Template LevelUp();
Template Evolution();
/// Shoots along the object's up.
Template Confetti();
Template CoinSparkle();
Template Explosion();

/// Plays an effect at a world position and removes it afterwards.
Object& Play(const Template& effect, Vec3 position, float scale = 1, float seconds = 3);

/// For further effects: a picture of Images/Effects, and one emitter as a child of `parent`.
Sprite Particle(std::string_view name);
ParticleSystem& AddEmitter(Object& parent, ParticleSettings settings, Vec3 localPosition = {});

}  // namespace fx
