/*
 * Steps an emission colour up and down between two multiples for ever.
 */
#include "shell/widgets/glow.h"

#include "engine/render/mesh_renderer.h"

Routine Glow::Shine() {
  for (int direction = 1;; direction = -direction) {
    // Each sweep starts on the end just reached, so with 0 to 8 the steps run 7, 8, 8, 7.
    for (int i = direction > 0 ? low : high; i >= low && i <= high; i += direction) {
      lightMaterial->Require<MeshRenderer>().material.SetColor("_EmissionColor", base * static_cast<float>(i));
      co_await Seconds(lightDelay);
    }
  }
}
