#pragma once

#include <string_view>

#include "engine/render/listed.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"

struct Skeleton;

/// Draws a mesh at its object while it is enabled.
class MeshRenderer : public Listed<MeshRenderer> {
 public:
  /// Shared with every other copy of the model; assign a Clone before editing one copy alone.
  MeshRef mesh;
  Material material;
};

/// A mesh posed by the Animator on its object or above it; without one it shows the rest pose.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  std::shared_ptr<const Skeleton> skeleton;
};

/// Builds a .glb as a new child of `parent` and answers it. A model of one mesh has its renderer on that object itself;
/// otherwise each mesh is a named child. Empties are named children, bones are no objects. A model with clips gets an
/// Animator on that object, looping `clip`, or else "idle", or else its first clip.
Object& AddModel(Object& parent, std::string_view path, std::string_view clip = {});

/// Gives every renderer at or below `root` the material.
void SetMaterialInChildren(Object& root, const Material& material);
