#pragma once

#include "engine/render/mesh.h"
#include "engine/render/passes/shaders.h"
#include "engine/render/renderer.h"

/// Fills what the opaque meshes have left bare, from just under the horizon up. The clear colour is the rest.
class SkyPass {
 public:
  SkyPass();

  void Draw(const View& view, Shaders& shaders, DrawStats& stats);

 private:
  void BindClouds(float amount);

  Mesh dome;
  gl::Name clouds{gl::Kind::Texture};
  float paintedAmount = 0;
};
