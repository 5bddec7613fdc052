/*
 * Works out once what the passes need to know about a camera: its axes, frustum planes, fog,
 * lights and the sea in sight. The constructor sets the matrices and planes first, because the
 * searches for lights and sea test visibility with them. Afterwards the passes ask it whether
 * things are in view, how much fog covers a point and on which side of the water it lies.
 */
#include "engine/render/passes/view.h"

#include "engine/render/mesh_buffers.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"

namespace {

constexpr Vec3 kTowardsDefaultSun{-0.48f, 0.78f, -0.4f};
constexpr Color kDefaultSunColor = Rgb(0xFFFCF2);
// Describe in shaders.cpp writes each spot into an array of two, so this must not exceed that
// size.
constexpr size_t kMostSpots = 2;
// Shaders get the time as a float, whose steps grow coarser as it rises, so the clock starts over.
constexpr double kTimeWrap = 3600;
constexpr float kSurfaceThickness = 0.05f;

}  // namespace

View::View(const Camera& camera)
    : camera(camera),
      projection(camera.ProjectionMatrix()),
      seconds(std::fmod(Time::Now(), kTimeWrap)),
      fog(Atmosphere::Current().fog),
      towardsSun(glm::normalize(kTowardsDefaultSun)),
      sunColor(kDefaultSunColor) {
  // Flips the picture for a camera with a target. This also reverses the winding of triangles,
  // which FrontFace makes up for.
  if (camera.target) projection[1][1] *= -1;
  const Mat4 viewMatrix = camera.ViewMatrix();
  viewProjection = projection * viewMatrix;

  const Mat4 axes = glm::transpose(viewMatrix);
  right = axes[0];
  up = axes[1];
  forward = axes[2];
  eye = camera.object.WorldMatrix()[3];

  const Mat4 rows = glm::transpose(viewProjection);
  for (size_t i = 0; i < planes.size(); ++i) {
    // Even planes bound the low side of an axis and odd ones the high side, with normals pointing
    // inwards. Scaling them to unit length makes the dot products in Contains real distances.
    const Vec4 plane = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
    planes[i] = plane / glm::length(Vec3(plane));
  }

  fog.isOn = fog.isOn && camera.drawsFog;
  // Keeps FogAt and Describe from dividing by zero.
  fog.end = std::max(fog.end, fog.start + 0.01f);
  FindLights();
  FindSea();
}

void View::FindLights() {
  const Light* sun = nullptr;
  for (const Light* light : Light::Running()) {
    // The first directional light that is running becomes the sun.
    if (light->kind == Light::Kind::Directional && !sun) sun = light;
    if (light->kind == Light::Kind::Spot && spots.size() < kMostSpots) spots.push_back(light);
  }
  if (sun) {
    towardsSun = -sun->object.Forward();
    sunColor = sun->color * sun->intensity;
  }

  for (const Projector* each : Projector::Running()) {
    if (!projector && Shows(each->object)) projector = each;
  }
}

void View::FindSea() {
  for (const MeshRenderer* renderer : MeshRenderer::Running()) {
    const Material& material = renderer->material;
    if (material.shading != Shading::Water || material.blend == Blend::Opaque) continue;
    if (!renderer->mesh || !Shows(renderer->object)) continue;

    const Bounds bounds = renderer->mesh->Buffers().GetBounds().Transformed(renderer->object.WorldMatrix());
    // Only a thin, level sheet counts as the sea, and the widest along x wins.
    if (bounds.HalfSize().y >= kSurfaceThickness || !Contains(bounds)) continue;
    if (!sea || bounds.HalfSize().x > sea->bounds.HalfSize().x) sea = {bounds, material.secondColor};
  }
}

bool View::Contains(const Bounds& bounds) const {
  const Vec4 centre(bounds.Centre(), 1);
  // Measures the box's reach along each plane's normal. A box near a corner of the frustum may
  // pass though it is outside, but one that is partly inside is not rejected.
  const Vec3 half = bounds.HalfSize();
  return std::ranges::all_of(
      planes, [&](const Vec4& plane) { return glm::dot(plane, centre) + glm::dot(glm::abs(Vec3(plane)), half) >= 0; });
}

bool View::Contains(Vec3 centre, float radius) const {
  return std::ranges::all_of(planes, [&](const Vec4& plane) { return glm::dot(plane, Vec4(centre, 1)) >= -radius; });
}

float View::FogAt(Vec3 point) const {
  return fog.isOn ? Clamp01((DepthOf(point) - fog.start) / (fog.end - fog.start)) : 0;
}

Stage View::StageOf(Vec3 point) const {
  if (!sea) return Stage::BeforeWater;

  // Things floating just under the surface still count as in the air.
  const bool isInAir = point.y > sea->bounds.max.y - kSurfaceThickness;
  return isInAir == LooksDownOnSea() ? Stage::BeforeWater : Stage::BeyondWater;
}

// Front faces run clockwise by default; a mirrored object or a flipped picture reverses that, and
// both together cancel out.
unsigned View::FrontFace(bool isMirrored) const { return isMirrored == (camera.target != nullptr) ? GL_CW : GL_CCW; }
