/*
 * Shows a hit in two ways: by swapping a skin's material for a while, and by fading a screen
 * overlay in and out.
 */
#include "minigames/sharks/hurt.h"

#include "engine/motion/tween.h"

void WearHitMaterial(MeshRenderer& skin, const Material& hitMaterial) {
  // Read before the assignment below, which overwrites the whole material along with its texture.
  const TextureRef pattern = skin.material.texture;
  skin.material = hitMaterial;
  skin.material.texture = pattern;
}

Routine FlashHit(Ref<MeshRenderer> skin, Material hitMaterial, Material ownMaterial, float stepSeconds) {
  for (int flash = 0; flash < 2; ++flash) {
    if (flash > 0) co_await Seconds(stepSeconds);
    WearHitMaterial(*skin, hitMaterial);
    co_await Seconds(stepSeconds);
    skin->material = ownMaterial;
  }
}

void FlashOverlay(Image& overlay, float alpha, float inSeconds, float outSeconds) {
  // Ends a flash still running, so that two sequences don't pull at the same alpha.
  tween::KillAll(overlay.object);
  tween::Sequence(overlay)
      .Append(tween::Fade(Ref<Graphic>(overlay), alpha, inSeconds))
      .Append(tween::Fade(Ref<Graphic>(overlay), 0, outSeconds));
}
