#pragma once

#include <array>
#include <optional>

#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh.h"

/// What is see-through is drawn in this order, so that the sea covers what is beyond it and nothing else.
enum class Stage { Opaque, BeyondWater, Water, BeforeWater };

/// What one camera sees in one frame.
class View {
 public:
  explicit View(const Camera& camera);

  const Camera& camera;
  /// Upside down for a target, whose top row comes first.
  Mat4 projection;
  Mat4 viewProjection;
  Vec3 eye, right, up, forward;
  /// Game time, wrapped so that it keeps its precision.
  float seconds;
  Fog fog;
  Vec3 towardsSun;
  Color sunColor;
  std::vector<const Light*> spots;
  const Projector* projector = nullptr;

  /// The widest level, see-through water in view.
  struct Sea {
    Bounds bounds;
    Color deepColor;
  };
  std::optional<Sea> sea;

  bool Shows(const Object& object) const { return camera.layerMask >> (object.layer & 31) & 1; }
  bool Contains(const Bounds& bounds) const;
  bool Contains(Vec3 centre, float radius) const;
  float DepthOf(Vec3 point) const { return glm::dot(point - eye, forward); }
  /// 0 to 1.
  float FogAt(Vec3 point) const;
  /// What lies on the surface belongs to the air.
  Stage StageOf(Vec3 point) const;
  bool LooksDownOnSea() const { return sea && eye.y > sea->bounds.max.y; }
  /// The winding that OpenGL sees on the front of a mesh.
  unsigned FrontFace(bool isMirrored) const;

 private:
  void FindLights();
  void FindSea();

  std::array<Vec4, 6> planes;
};
