#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphic.h"

/// Gives the skin the hit material, through which its own pattern still shows.
void WearHitMaterial(MeshRenderer& skin, const Material& hitMaterial);
/// Hit, own, hit and own material, `stepSeconds` apart.
Routine FlashHit(Ref<MeshRenderer> skin, Material hitMaterial, Material ownMaterial, float stepSeconds);
/// Brings a screen overlay up to `alpha`, and back to clear.
void FlashOverlay(Image& overlay, float alpha, float inSeconds, float outSeconds);
