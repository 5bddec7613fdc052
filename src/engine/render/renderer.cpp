/*
 * Draws one frame through the running cameras in order of depth: those with a target texture
 * first, then those that draw to the window, and the canvas overlays last. A picture drawn by a
 * camera is therefore finished before a window camera shows it. Both kinds go through DrawWorld,
 * which gathers what the view needs, clears, and draws the opaque meshes, the sky and the
 * see-through stages. State keeps the shaders and passes from frame to frame, while its counts
 * start afresh with each Draw.
 */
#include "engine/render/renderer.h"

#include "engine/render/passes/mesh_pass.h"
#include "engine/render/passes/sky_pass.h"
#include "engine/render/passes/sprite_pass.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas_painter.h"

namespace {

void Clear(std::optional<Color> color) {
  // glClear obeys the depth mask, so with depth writes left off the old depth would survive.
  glDepthMask(GL_TRUE);
  // Premultiplied to suit the blending: (1, 0.5, 0) with alpha 0.5 clears to (0.5, 0.25, 0, 0.5).
  if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
  glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

/// None when the camera draws over what is there.
std::optional<Color> BackgroundOf(const Camera& camera) {
  if (camera.clear == Camera::Clear::Sky) return WithAlpha(Atmosphere::Current().sky.ground, 1);
  if (camera.clear == Camera::Clear::DepthOnly) return std::nullopt;
  // A target keeps the background's alpha, so its picture can stay see-through; the window's is
  // forced opaque.
  return camera.target ? camera.background : WithAlpha(camera.background, 1);
}

}  // namespace

struct Renderer::State {
  void DrawTargets(const std::vector<Camera*>& cameras);
  void DrawScreen(const std::vector<Camera*>& cameras, int width, int height);
  /// `bare` is the background of a camera that has none and finds nothing to draw over.
  void DrawWorld(const View& view, std::optional<Color> bare);

  gl::Scope scope;
  Shaders shaders;
  MeshPass meshes;
  SkyPass sky;
  SpritePass sprites;
  CanvasPainter canvases;
  DrawStats stats;
};

void Renderer::State::DrawTargets(const std::vector<Camera*>& cameras) {
  std::vector<const Texture*> drawn;
  for (const Camera* camera : cameras) {
    if (!camera->target) continue;

    // Only the first camera of each target brings a colour to clear with, so a later DepthOnly
    // camera draws over the earlier one's picture.
    const bool isFirst = std::ranges::count(drawn, camera->target.get()) == 0;
    drawn.push_back(camera->target.get());
    camera->target->BindAsTarget();
    glViewport(0, 0, camera->target->width, camera->target->height);
    DrawWorld(View(*camera), isFirst ? std::optional(kClear) : std::nullopt);
  }
}

void Renderer::State::DrawScreen(const std::vector<Camera*>& cameras, int width, int height) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);

  std::optional<Color> bare = kBlack;
  for (const Camera* camera : cameras) {
    if (camera->target || canvases.HidesWorld()) continue;

    const View view(*camera);
    // The first camera drawn takes the black and leaves nothing for the next ones. If no camera
    // takes it, the window is cleared below.
    DrawWorld(view, std::exchange(bare, std::nullopt));
    canvases.DrawForCamera(*camera, view.projection, stats);
  }
  if (bare) Clear(bare);
  canvases.DrawOverlays(stats);
}

void Renderer::State::DrawWorld(const View& view, std::optional<Color> bare) {
  glActiveTexture(GL_TEXTURE0);
  shaders.SetView(view);
  meshes.Gather(view);
  sprites.Gather(view);

  const std::optional<Color> background = BackgroundOf(view.camera);
  Clear(background ? background : bare);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  meshes.Draw(Stage::Opaque, view, shaders, stats);
  if (view.camera.clear == Camera::Clear::Sky) sky.Draw(view, shaders, stats);
  for (Stage stage : {Stage::BeyondWater, Stage::Water, Stage::BeforeWater}) {
    meshes.Draw(stage, view, shaders, stats);
    sprites.Draw(stage, shaders, stats);
  }
  glBindVertexArray(0);
}

Renderer::Renderer() : state(std::make_unique<State>()) {}

Renderer::~Renderer() = default;

DrawStats Renderer::Draw(int width, int height) {
  std::vector<Camera*> cameras = Camera::Running();
  // Stable, so cameras of equal depth keep the order in which Running lists them.
  std::ranges::stable_sort(cameras, {}, &Camera::depth);

  state->stats = {};
  state->canvases.BeginFrame(width, height);
  state->DrawTargets(cameras);
  state->DrawScreen(cameras, width, height);
  Texture::ForgetIdlePixels();
  return state->stats;
}

std::vector<uint8_t> Renderer::ReadPixels(int width, int height) const {
  const size_t rowBytes = width * 4;
  std::vector<uint8_t> pixels(rowBytes * height);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // OpenGL hands over the bottom row first, so rows swap in pairs. With a height of 5, rows 0 and
  // 4 and rows 1 and 3 change places, and row 2 stays.
  for (int row = 0; row < height / 2; ++row) {
    uint8_t* upper = &pixels[row * rowBytes];
    std::swap_ranges(upper, upper + rowBytes, &pixels[(height - 1 - row) * rowBytes]);
  }
  return pixels;
}
