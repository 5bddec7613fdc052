#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"

/// Makes the skinned mesh of its object fat or thin around an axis. It works on its own copy of the mesh, and only
/// while the remote shader mode is 2.
class SkinnedMeshFlareDeformer : public Component {
 public:
  enum class Axis { X, Y, Z };

  Axis DeformAxis = Axis::Y;
  /// The width factor along the axis, from 0 at one end to 1 at the other.
  Curve Refinecurve;
  /// Fatness.
  float Multiplier = 1;
  bool isStatic = false;
  bool ISkinned = true;
  Material changingMat;
  Material defaultMat;

  void setMatBlend();
  void setdefaultMat();
  /// Restores the plain shape.
  void setDefault();

 private:
  void OnCreate() override;
  void Start() override;
  void FixedUpdate() override;
  void Rewrite();

  Ref<SkinnedMeshRenderer> renderer = object.Get<SkinnedMeshRenderer>();
  MeshRef originalMesh;
  MeshRef deformingMesh;
  // What the mesh shows now.
  float shownMultiplier = 1;
  std::vector<Vec2> shownCurve{{0, 1}, {1, 1}};
};
