#pragma once

#include "engine/render/camera.h"

/// A little studio, out of every other camera's sight, that films one creature into a transparent square picture.
class RenderTextureContainer : public Component {
 public:
  Ref<Object> charHolderTr;
  Ref<Camera> camera;

  void ShowCharacter(int productId);
  Sprite Picture() const { return camera->target; }
};

/// Make it at the top level, and remove it when the picture is no longer shown.
Template RenderTextureContainerTemplate();
