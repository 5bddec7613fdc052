/*
 * Draws the sky as a dome of rings from 6 degrees below the horizon up to the zenith. The
 * constructor builds the mesh once; Draw skips views that cannot show it, repaints the cloud
 * picture if its amount has changed, and passes the colours of the current Atmosphere as shader
 * parameters. Depth writes are off, so the dome hides nothing that is drawn after it.
 */
#include "engine/render/passes/sky_pass.h"

#include "engine/render/mesh_buffers.h"
#include "engine/render/passes/patterns.h"
#include "engine/render/passes/view.h"

namespace {

constexpr std::array kRingDegrees{-6.0f, 0.0f, 4.0f, 10.0f, 17.0f, 25.0f, 34.0f, 45.0f, 60.0f, 75.0f, 90.0f};
constexpr uint32_t kSegments = 32;

/// Whether the whole picture lies under the dome's lowest ring.
bool LooksBelowDome(const View& view) {
  // The most that a ray through the picture's corners can add to the height of `forward`. Such a
  // ray has a depth of 1 rather than a length of 1, so the limit below is doubled, which holds for
  // rays up to a length of 2, or 60 degrees off the axis. The absolute values also cover a flipped
  // projection.
  const float reach = std::abs(view.up.y / view.projection[1][1]) + std::abs(view.right.y / view.projection[0][0]);
  return view.forward.y + reach < 2 * std::sin(glm::radians(kRingDegrees[0]));
}

}  // namespace

SkyPass::SkyPass() {
  for (float elevation : kRingDegrees) {
    for (uint32_t segment = 0; segment <= kSegments; ++segment) {
      const float around = static_cast<float>(segment) / kSegments;
      const uint32_t corner = dome.vertices.size();
      dome.vertices.push_back(Euler(-elevation, around * 360, 0) * kForward);
      dome.uvs.emplace_back(around, 0);
      // The last corner of a ring repeats the first one's place with u at 1 instead of 0, so the
      // picture closes without running backwards. It starts no quad, and neither does the top
      // ring.
      if (segment == kSegments || elevation == kRingDegrees.back()) continue;

      const uint32_t above = corner + kSegments + 1;
      dome.indices.insert(dome.indices.end(), {corner, above, above + 1, corner, above + 1, corner + 1});
    }
  }
}

void SkyPass::Draw(const View& view, Shaders& shaders, DrawStats& stats) {
  if (view.camera.orthographicSize > 0 || LooksBelowDome(view)) return;

  const Sky& sky = Atmosphere::Current().sky;
  if (sky.clouds > 0) BindClouds(Clamp01(sky.clouds));
  const unsigned features = (sky.clouds > 0 ? kTextured : 0u) | (view.fog.isOn && sky.takesFog ? kFogged : 0u);
  shaders.Use(Shader::Sky, features, {sky.zenith, sky.horizon, sky.ground, sky.sun});

  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  const int indexCount = dome.Buffers().Bind();
  glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
  stats.Count(indexCount / 3);
}

void SkyPass::BindClouds(float amount) {
  glBindTexture(GL_TEXTURE_2D, clouds.Get());
  // Draw passes only amounts above zero, so the initial 0 makes the first call paint.
  if (std::exchange(paintedAmount, amount) == amount) return;

  patterns::Clouds(amount).Upload();
  SetSampling(false, true);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}
