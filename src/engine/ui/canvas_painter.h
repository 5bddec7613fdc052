#pragma once

#include <memory>

#include "engine/render/renderer.h"
#include "engine/scene/math.h"

class Camera;

/// Draws the canvases for the Renderer, into the bound framebuffer and viewport. Each drawing call sets the blending,
/// depth test, culling, program, vertex array and texture unit 0 as it needs, and leaves them so.
class CanvasPainter {
 public:
  CanvasPainter();
  ~CanvasPainter();

  /// Reads the screen canvases for a frame of that many pixels.
  void BeginFrame(int width, int height);
  /// Whether an opaque overlay hides all that the screen's cameras would draw.
  bool HidesWorld() const;
  /// After a camera's world: the world canvases on its layers, then its own canvases.
  void DrawForCamera(const Camera& camera, const Mat4& projection, DrawStats& stats);
  void DrawOverlays(DrawStats& stats);

 private:
  struct State;
  std::unique_ptr<State> state;
};
