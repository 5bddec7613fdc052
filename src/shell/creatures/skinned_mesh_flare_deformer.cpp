/*
 * Widens or narrows a mesh across one axis, by a curve along that axis times Multiplier. Start
 * keeps the original mesh, and Rewrite computes from it into a clone, so changes never pile up and
 * the original stays untouched. FixedUpdate calls Rewrite at each step, which does work only after
 * the multiplier or the curve has changed.
 */
#include "shell/creatures/skinned_mesh_flare_deformer.h"

#include "core/tag_manager.h"
#include "engine/scene/engine.h"

void SkinnedMeshFlareDeformer::OnCreate() {
  if (renderer) defaultMat = renderer->material;
  if (TagManager::GetWaterReflectionAndSharkShaderTexture() != 2) SetEnabled(false);
}

void SkinnedMeshFlareDeformer::Start() {
  Multiplier = 1;
  if (!renderer) {
    DebugLog(
        "Please assign this script to a Skinned Mesh, you can find out which mesh is skinned by checking if it has a "
        "Skinned Mesh Renderer Attached to it");
    ISkinned = false;
    return;
  }

  if (Refinecurve.keys.empty()) Refinecurve.keys = {{0, 0}, {1, 1}};
  originalMesh = renderer->mesh;
  defaultMat = renderer->material;
  Rewrite();
}

void SkinnedMeshFlareDeformer::FixedUpdate() {
  if (!isStatic && ISkinned) Rewrite();
}

void SkinnedMeshFlareDeformer::setMatBlend() { renderer->material = changingMat; }

void SkinnedMeshFlareDeformer::setdefaultMat() { renderer->material = defaultMat; }

void SkinnedMeshFlareDeformer::setDefault() {
  Multiplier = 1;
  Refinecurve.keys = {{0, 1}, {1, 1}};
  Rewrite();
}

void SkinnedMeshFlareDeformer::Rewrite() {
  // Until Start has found a renderer there is no original mesh, so an early setDefault only stores
  // its values.
  if (!originalMesh || (Multiplier == shownMultiplier && Refinecurve.keys == shownCurve)) return;
  shownMultiplier = Multiplier;
  shownCurve = Refinecurve.keys;
  if (!deformingMesh) renderer->mesh = deformingMesh = originalMesh->Clone();

  const int axis = static_cast<int>(DeformAxis);
  const Bounds bounds = originalMesh->GetBounds();
  // The range is stretched to include 0: a mesh from 1 to 4 counts as 0 to 4, so its near end
  // reads the curve at 0.25, not at 0.
  const float smallest = std::min(bounds.min[axis], 0.0f);
  const float length = std::max(bounds.max[axis], 0.0f) - smallest;
  const std::vector<Vec3>& originalVertices = originalMesh->vertices;
  std::vector<Vec3>& displacedVertices = deformingMesh->vertices;
  for (size_t i = 0; i < originalVertices.size(); ++i) {
    const float along = originalVertices[i][axis];
    // Scales the whole vertex, then the next line restores the part along the axis, so the length
    // stays the same. With a factor of 2 along Z, (1, 0.5, 3) becomes (2, 1, 3).
    displacedVertices[i] = originalVertices[i] * (Refinecurve.Evaluate((along - smallest) / length) * Multiplier);
    displacedVertices[i][axis] = along;
  }
  deformingMesh->VerticesChanged();
}
