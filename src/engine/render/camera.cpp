/*
 * Converts between world space, the camera's own space with z pointing ahead, and picture pixels.
 * Pose supplies the camera's axes and HalfExtent the size of the view at a distance; the
 * conversions and both matrices are built from these two, so picking agrees with drawing. Main
 * picks the camera by tag and may answer null.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/texture.h"
#include "engine/scene/input.h"

namespace {

constexpr std::string_view kMainTag = "MainCamera";
constexpr float kNarrowestAspect = 9.0f / 16;
constexpr float kLeastDistance = 1e-5f;

}  // namespace

Camera* Camera::Main() {
  for (Camera* camera : Running()) {
    if (camera->HasTag(kMainTag)) return camera;
  }

  // While a level is being created, its camera may not have had its turn yet.
  const Object* tagged = FindWithTag(kMainTag);
  Camera* waiting = tagged ? tagged->Get<Camera>() : nullptr;
  return waiting && waiting->IsEnabled() ? waiting : nullptr;
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
  const Vec3 seen = ViewMatrix() * Vec4(world, 1);
  // A point level with the camera would divide by zero in perspective. The answer's z keeps the
  // true distance.
  const float distance = std::abs(seen.z) < kLeastDistance ? kLeastDistance : seen.z;
  return {(Vec2(seen) / HalfExtent(distance) + 1.0f) * 0.5f * PictureSize(), seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
  const Vec2 fromCentre = Vec2(screen) / PictureSize() * 2.0f - 1.0f;
  return Pose() * Vec4(fromCentre * HalfExtent(screen.z), screen.z, 1);
}

Ray Camera::ScreenToRay(Vec2 screen) const {
  // Going through the same pixel on both planes also suits an orthographic camera, whose rays are
  // parallel.
  const Vec3 origin = ScreenToWorld({screen, nearPlane});
  return {origin, Normalized(ScreenToWorld({screen, farPlane}) - origin)};
}

Mat4 Camera::ViewMatrix() const {
  const Mat4 pose = Pose();
  // The transpose undoes the rotation only because Pose has perpendicular unit axes. The
  // translation applies first.
  return glm::translate(Mat4(glm::transpose(glm::mat3(pose))), -Vec3(pose[3]));
}

Mat4 Camera::ProjectionMatrix() const {
  const Vec2 half = HalfExtent(nearPlane);
  if (orthographicSize > 0) return glm::ortho(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
  return glm::frustum(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

Vec2 Camera::PictureSize() const { return target ? Vec2(target->width, target->height) : Screen::Size(); }

Vec2 Camera::HalfExtent(float distance) const {
  const Vec2 size = PictureSize();
  const Vec2 shape{size.x / size.y, 1};
  if (orthographicSize > 0) return shape * orthographicSize;
  // At aspect 0.45 the last factor is 0.5625 / 0.45 = 1.25: the half width stays that of 9:16 and
  // the height grows by a quarter.
  return shape * distance * std::tan(glm::radians(fieldOfView) / 2) * std::max(1.0f, kNarrowestAspect / shape.x);
}

Mat4 Camera::Pose() const {
  const Mat4& world = object.WorldMatrix();
  const Vec3 forward = Normalized(Vec3(world[2]));
  // Forward is kept exactly, and up is rebuilt from it and right, so uneven scale cannot skew the
  // axes.
  const Vec3 right = Normalized(glm::cross(Vec3(world[1]), forward));
  return {Vec4(right, 0), Vec4(glm::cross(forward, right), 0), Vec4(forward, 0), world[3]};
}
