#pragma once

#include "engine/render/particle_system.h"
#include "minigames/rivals/bot_spawners.h"
#include "minigames/rivals/hunters.h"
#include "minigames/sharks/swimming_shark.h"

/// A creature's model in the skin of that letter, without colliders.
Object& AddSharkModel(Object& parent, int productId, char skin);

/// Gives the player's shark its body, its skeleton and an empty `mainplayerObj`, all under the object that is answered.
Object& AddSharkBody(SwimmingShark& shark);

/// An effect that waits to be played.
ParticleSystem& AddIdleEffect(Object& parent, const Template& effect, Vec3 localPosition = {}, float scale = 1);
Template WaterDropEffect();
/// Hidden, at the top level.
Object& AddDeathEffect();

void StockRivalSpawner(RivalSpawner& spawner, const std::vector<Vec3>& positions);

/// Makes `hunter` a sleeping creature in a lair. Once it is woken, a marker on `canvas` shows where it is.
void DressHunter(Hunter& hunter, int productId, Object& prey, Object& canvas);
