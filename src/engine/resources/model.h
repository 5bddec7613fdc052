#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/skeleton.h"

/// The contents of a .glb, in the game's space and colours.
class Model {
 public:
  /// A mesh or an empty. Bones are no parts.
  struct Part {
    std::string name;
    /// An earlier part, or -1.
    int parent = -1;
    BonePose pose;
    MeshRef mesh;
    std::shared_ptr<const Skeleton> skeleton;
  };

  /// Throws for a file that is broken.
  static std::shared_ptr<Model> FromFile(std::string name, const std::filesystem::path& file);

  /// The resource path.
  std::string name;
  /// The mesh of a model that has only one, in the model's own space; it is then not among the parts.
  Part body;
  std::vector<Part> parts;
  std::vector<std::shared_ptr<AnimationClip>> clips;

  std::shared_ptr<AnimationClip> FindClip(std::string_view clipName) const;
  /// Whether something besides the model holds one of its meshes or clips, as the objects made from it do.
  bool LendsParts() const;
};
