#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"

/// Blends the skin of its object through a row of textures, while the remote shader mode is 2.
class textureTransition : public Component {
 public:
  /// At least two, from thin to fat.
  std::vector<TextureRef> textures;
  Ref<MeshRenderer> renderer;
  /// 0 shows the first texture, 1 and beyond the last.
  float textureBlend = 0.5f;

 private:
  void OnCreate() override;
  void Start() override;
  void Update() override;
};
