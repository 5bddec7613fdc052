#pragma once

#include <string>
#include <vector>

#include "engine/render/decals.h"
#include "engine/scene/object.h"

/// A model of Models/Sea, out of step with its kind.
Object& AddSeaModel(Object& parent, const std::string& name, float scale);

/// One for each kind of fish and each way that it may set off. `pace` is in units a second for each open match.
std::vector<Template> SmallFishTemplates(float pace);

/// Something to be eaten that bobs where it is put, given as (z, y).
Object& AddBobbing(Object& parent, const char* tag, Vec2 place, float radius, float sway);
void AddJellyfish(Object& parent, const std::vector<Vec2>& places);
/// A soft light behind its parent.
void AddHalo(Object& parent, Color color, float size);

/// The hidden mark over a frightened head.
SpriteRenderer& AddFrightMark(Object& parent, const char* name, float height);

/// Rays that glide to and fro behind the sharks.
void AddRays(Object& parent);
