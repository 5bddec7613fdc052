/*
 * Gathers the screen canvases' elements once in BeginFrame, then draws them per camera or as
 * overlays through one atlas and one batch. BeginFrame must come first in a frame, since it also
 * renews the atlas and the frame size on which the surfaces depend. World canvases are gathered
 * anew for each camera.
 */
#include "engine/ui/canvas_painter.h"

#include "engine/render/camera.h"
#include "engine/scene/input.h"
#include "engine/ui/element_painter.h"

struct CanvasPainter::State {
  Atlas atlas;
  Batch batch;
  Vec2 frameSize{1};
  /// From the topmost cover up.
  std::vector<Element> screen;
  bool isCovered = false;
  std::vector<Element> world;

  // Maps screen pixels to clip space, so that x = 960 on a 1920-wide screen lands at 0. A frame
  // 540 high for a screen 1080 high has 0.5 frame pixels to a unit.
  Surface ScreenSurface(float depth) const {
    const Vec2 scale = 2.0f / Screen::Size();
    const Mat4 toClip{{scale.x, 0, 0, 0}, {0, scale.y, 0, 0}, {0, 0, 1, 0}, {-1, -1, depth, 1}};
    return {toClip, frameSize.y / Screen::Height(), true};
  }

  void Flush(bool testsDepth, DrawStats& stats) {
    testsDepth ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
    // Canvases leave the depth buffer as it was; writing is turned on again after the batch.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
    batch.Flush(stats);
    glDepthMask(GL_TRUE);
  }
};

CanvasPainter::CanvasPainter() : state(std::make_unique<State>()) {}

CanvasPainter::~CanvasPainter() = default;

void CanvasPainter::BeginFrame(int width, int height) {
  state->atlas.BeginFrame();
  state->frameSize = Vec2(width, height);
  auto& screen = state->screen = ScreenElements();
  const Element* cover = FindCover(screen);
  state->isCovered = cover && !cover->cameraCanvas;
  // Drops what lies under the cover. `cover` points into this vector and must not be used after
  // the erasure.
  if (state->isCovered) screen.erase(screen.begin(), screen.begin() + (cover - screen.data()));
}

bool CanvasPainter::HidesWorld() const { return state->isCovered; }

void CanvasPainter::DrawForCamera(const Camera& camera, const Mat4& projection, DrawStats& stats) {
  for (const auto& [canvas, toClip] : WorldCanvasesSeenBy(camera, projection)) {
    const auto pixelsAlong = [&](const Vec4& axis) {
      // The length of one canvas unit in frame pixels at the canvas's origin. Clip space is 2
      // wide, hence the half: an axis of 0.01 at w = 1 on a 1000-pixel frame gives 5.
      return glm::length(Vec2(axis) * state->frameSize) / (2 * toClip[3].w);
    };
    const Surface surface{toClip, std::max(pixelsAlong(toClip[0]), pixelsAlong(toClip[1]))};
    state->world.clear();
    AppendWorldElements(*canvas, state->world);
    for (const Element& element : state->world) ElementPainter(state->batch, state->atlas, surface, element).Draw();
  }
  // Flushed apart from the camera's own canvases, because only those are tested against depth.
  state->Flush(false, stats);

  for (const Element& element : state->screen) {
    if (!element.cameraCanvas || element.cameraCanvas->camera.Get() != &camera) continue;
    const Vec4 plane = projection * Vec4(0, 0, element.cameraCanvas->planeDistance, 1);
    // Clamped into the clip range, so that a plane distance outside the camera's range does not
    // cut the canvas away.
    const Surface surface = state->ScreenSurface(std::clamp(plane.z / plane.w, -1.0f, 0.99999f));
    ElementPainter(state->batch, state->atlas, surface, element).Draw();
  }
  state->Flush(true, stats);
}

void CanvasPainter::DrawOverlays(DrawStats& stats) {
  const Surface surface = state->ScreenSurface(0);
  for (const Element& element : state->screen) {
    if (!element.cameraCanvas) ElementPainter(state->batch, state->atlas, surface, element).Draw();
  }
  state->Flush(false, stats);
}
