#pragma once

#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/passes/shaders.h"
#include "engine/render/passes/view.h"
#include "engine/render/renderer.h"
#include "engine/render/skeleton.h"

/// Draws the meshes in view. Those that differ only in place, pose and colour are instances of one call.
class MeshPass {
 public:
  /// Culls, poses and sorts. The scene must then stay as it is until the last Draw.
  void Gather(const View& view);
  void Draw(Stage stage, const View& view, Shaders& shaders, DrawStats& stats);

 private:
  using Rows = glm::mat3x4;

  struct Instance {
    Rows world;
    Color tint;
    float firstBone = 0;
  };
  struct Batch {
    Mesh* mesh;
    const Material* material;
    Stage stage;
    bool isSkinned;
    bool isMirrored;
    /// Rises in the order of drawing: near to far when opaque, else far to near.
    float order;
    std::vector<std::pair<float, Instance>> members;
    size_t firstInstance = 0;
  };

  void Add(const MeshRenderer& renderer, const View& view);
  Batch& BatchLike(const Batch& wanted);
  void AddBones(const SkinnedMeshRenderer& renderer);
  void Upload();

  void UseWater(const Batch& batch, const View& view, Shaders& shaders);
  void UseSurface(const Batch& batch, const View& view, Shaders& shaders);
  /// Both answer the features that the textures call for.
  unsigned BindTextures(const Material& material);
  unsigned BindCaustics(const Material& material);
  void BindRepeating(TextureUnit unit, Texture& texture);
  void BindInstances(size_t first);

  std::vector<Batch> batches;
  std::vector<Instance> instances;
  std::vector<Rows> bones;
  std::vector<BonePose> poses;
  std::vector<Mat4> boneMatrices;

  gl::Buffer instanceBuffer;
  gl::Name bonesTexture{gl::Kind::Texture};
  int bonesTextureRows = 0;
  gl::Name waterPattern{gl::Kind::Texture};
  gl::Name causticsPattern{gl::Kind::Texture};
  gl::Name repeating{gl::Kind::Sampler};
  gl::Name repeatingMipmapped{gl::Kind::Sampler};
};
