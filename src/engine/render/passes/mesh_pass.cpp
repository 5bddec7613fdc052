/*
 * Collects the visible meshes once per view and draws them stage by stage with instancing. Gather
 * culls each renderer, puts it in a batch of like ones, appends the matrices of its bones, then
 * sorts and uploads the lot. Draw walks the sorted batches of one stage, picks shader features
 * from the material and view, and points the instance attributes at the batch's share of the
 * common buffer. Batches hold plain pointers to meshes and materials, so they are good only until
 * the scene changes.
 */
#include "engine/render/passes/mesh_pass.h"

#include "engine/render/animator.h"
#include "engine/render/mesh_buffers.h"
#include "engine/render/passes/patterns.h"
#include "engine/render/texture.h"

namespace {

/// A mesh wider than this is scenery, on whose broad faces a rim light and a glint would be blots.
constexpr float kWidestGlossy = 24;
/// How far from its origin a clip may carry a mesh, relative to its reach at rest.
constexpr float kPoseReach = 1.3f;
// A bone takes three texels, one for each row of its matrix. The shader finds a bone by dividing
// its texel index by the row length, which works as long as that length is a multiple of three and
// no bone straddles two rows.
constexpr int kBonesInRow = kBonesRowLength / 3;

// Surfaces get their colour from the instance's tint, so a differing colour need not split a
// batch. The water shader reads its colours from the uniforms, which a whole batch shares, so
// water must match completely. The copy is made only when the colours differ.
bool AreAlikeButForColor(const Material& a, const Material& b) {
  if (a.color == b.color || a.shading == Shading::Water) return a == b;

  Material recolored = a;
  recolored.color = b.color;
  return recolored == b;
}

// Answers a cube around the mesh's origin, since a clip may turn the mesh any way. A rest box from
// (-1, 0, -1) to (1, 2, 1) reaches (1, 2, 1), whose length 2.45 times 1.3 gives about 3.2 to each
// side.
Bounds AnyPose(const Bounds& rest) {
  const Vec3 reach(glm::length(glm::max(-rest.min, rest.max)) * kPoseReach);
  return {-reach, reach};
}

unsigned When(bool condition, unsigned features) { return condition ? features : 0; }

// Keeps just the fraction, because whole turns of a repeating picture look the same and a growing
// offset would cost the texture coordinates their precision.
Vec2 Scrolled(const Material& material, const View& view) { return glm::fract(material.scroll * view.seconds); }

void BindPattern(TextureUnit unit, gl::Name& name, Bitmap (*paint)()) {
  // Has to be asked before Get, after which the name exists. The picture is thus painted and
  // uploaded on first use and merely bound from then on.
  const bool isNew = !name.Exists();
  glActiveTexture(GL_TEXTURE0 + unit);
  // A sampler object would override the texture's own parameters, which are the ones SetSampling
  // sets up below.
  glBindSampler(unit, 0);
  glBindTexture(GL_TEXTURE_2D, name.Get());
  if (!isNew) return;

  paint().Upload();
  SetSampling(false, true);
}

}  // namespace

void MeshPass::Gather(const View& view) {
  batches.clear();
  bones.clear();
  for (const MeshRenderer* renderer : MeshRenderer::Running()) {
    if (renderer->mesh && !renderer->mesh->indices.empty() && view.Shows(renderer->object)) Add(*renderer, view);
  }

  // Batches are sorted before the instances are laid out, so that the buffer follows the order of
  // drawing. Batches of 3 and 5 members start at instances 0 and 3. Stable sorting keeps equal
  // distances in the order they were gathered, which stops them from swapping between frames.
  std::ranges::stable_sort(batches, {}, &Batch::order);
  instances.clear();
  for (Batch& batch : batches) {
    batch.firstInstance = instances.size();
    std::ranges::stable_sort(batch.members, {}, &std::pair<float, Instance>::first);
    for (const auto& [order, instance] : batch.members) instances.push_back(instance);
  }
  Upload();
}

void MeshPass::Add(const MeshRenderer& renderer, const View& view) {
  const Material& material = renderer.material;
  const Mat4& world = renderer.object.WorldMatrix();
  const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
  const bool isSkinned = skinned && skinned->skeleton && !renderer.mesh->joints.empty();

  const Bounds& rest = renderer.mesh->Buffers().GetBounds();
  Bounds bounds = (isSkinned ? AnyPose(rest) : rest).Transformed(world);
  // Swaying is done in the shader, so the box is widened beforehand; otherwise a plant at the edge
  // of the view could vanish while its tip still leans in.
  bounds = {bounds.min - std::abs(material.sway), bounds.max + std::abs(material.sway)};
  // A negative determinant means that the scale mirrors the mesh, which reverses the winding of
  // its triangles. Such instances need the other front face and so a batch of their own.
  const float determinant = glm::determinant(glm::mat3(world));
  if (!view.Contains(bounds)) return;

  // Opaque is tested first, so water with an opaque blend is drawn in the opaque stage, and
  // UseWater gives it full alpha there.
  const Stage stage = material.blend == Blend::Opaque      ? Stage::Opaque
                      : material.shading == Shading::Water ? Stage::Water
                                                           : view.StageOf(bounds.Centre());
  // By its far end, a floor comes after what stands on it.
  const float farEnd = view.DepthOf(bounds.Centre()) + glm::length(bounds.HalfSize());
  // Ascending order serves both cases: at far ends 5 and 12, opaque meshes sort as 5, 12 and
  // blended ones as -12, -5, the farther first.
  const float order = stage == Stage::Opaque ? farEnd : -farEnd;

  Batch& batch = BatchLike({renderer.mesh.get(), &material, stage, isSkinned, determinant < 0, order});
  // The batch is placed by its first member in drawing order: the nearest when opaque, the
  // farthest when blended.
  batch.order = std::min(batch.order, order);
  // Transposing puts the rows in the columns, and Rows keeps the first three; the fourth of an
  // affine matrix is always 0, 0, 0, 1. The first bone is the count so far, so this must come
  // before AddBones appends to it.
  batch.members.push_back({order, {glm::transpose(world), material.color, static_cast<float>(bones.size())}});
  if (isSkinned) AddBones(*skinned);
}

// Searches the batches one by one and adds `wanted`, still without members, when none fits. The
// reference lasts until the next batch is added, which may move them all.
MeshPass::Batch& MeshPass::BatchLike(const Batch& wanted) {
  const auto found = std::ranges::find_if(batches, [&](const Batch& batch) {
    return batch.mesh == wanted.mesh && batch.stage == wanted.stage && batch.isSkinned == wanted.isSkinned &&
           batch.isMirrored == wanted.isMirrored && AreAlikeButForColor(*batch.material, *wanted.material);
  });
  return found == batches.end() ? batches.emplace_back(wanted) : *found;
}

void MeshPass::AddBones(const SkinnedMeshRenderer& renderer) {
  const Skeleton& skeleton = *renderer.skeleton;
  const Animator* animator = renderer.object.GetInParent<Animator>();
  if (animator) animator->PoseBones(skeleton, poses);

  boneMatrices.resize(skeleton.bones.size());
  for (size_t i = 0; i < boneMatrices.size(); ++i) {
    const Skeleton::Bone& bone = skeleton.bones[i];
    // Reads the parent's finished matrix, so the skeleton has to list parents before their
    // children. Root bones start from the object's world matrix; the joints therefore lead
    // straight to the world, and the shader uses them in place of the instance's matrix.
    const Mat4& above = bone.parent < 0 ? renderer.object.WorldMatrix() : boneMatrices[bone.parent];
    boneMatrices[i] = above * (animator ? poses[i] : bone.rest).Matrix();
  }
  for (const Skeleton::Joint& joint : skeleton.joints) {
    // The inverse bind matrix takes a vertex from the mesh into the joint's own space at rest,
    // from where the posed bone carries it into the world.
    bones.emplace_back(glm::transpose(boneMatrices[joint.bone] * joint.inverseBind));
  }
}

void MeshPass::Upload() {
  instanceBuffer.Fill(instances);
  if (bones.empty()) return;

  const int rows = (bones.size() + kBonesInRow - 1) / kBonesInRow;
  // Whole rows are uploaded, so the list is padded to fill the last one; without this the upload
  // would read past its end.
  bones.resize(rows * kBonesInRow);
  glActiveTexture(GL_TEXTURE0 + kBonesUnit);
  glBindTexture(GL_TEXTURE_2D, bonesTexture.Get());
  if (rows > bonesTextureRows) {
    // Grows to a power of two of at least 16 rows, so 20 rows allocate 32 and a slowly growing
    // crowd seldom reallocates. Adding 0u makes the value unsigned, as bit_ceil demands.
    bonesTextureRows = std::bit_ceil(std::max(rows, 16) + 0u);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kBonesRowLength, bonesTextureRows, 0, GL_RGBA, GL_FLOAT, nullptr);
    // The default filter expects mipmaps, without which the texture would be incomplete; matrices
    // must not be blended with their neighbours either.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kBonesRowLength, rows, GL_RGBA, GL_FLOAT, bones.data());
  glActiveTexture(GL_TEXTURE0);
}

// Needs a Gather for the same view first, and relies on the bones texture that Upload left bound
// to its unit. Blended stages test depth without writing it, so that a transparent surface does
// not hide what is drawn after it.
void MeshPass::Draw(Stage stage, const View& view, Shaders& shaders, DrawStats& stats) {
  stage == Stage::Opaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
  glDepthMask(stage == Stage::Opaque);

  for (const Batch& batch : batches) {
    if (batch.stage != stage) continue;

    const bool isWater = batch.material->shading == Shading::Water;
    isWater ? UseWater(batch, view, shaders) : UseSurface(batch, view, shaders);
    // Water is seen from above and below, so both of its sides are drawn.
    isWater ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
    glFrontFace(view.FrontFace(batch.isMirrored));

    const int indexCount = batch.mesh->Buffers().Bind();
    BindInstances(batch.firstInstance);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, batch.members.size());
    stats.Count(indexCount / 3 * batch.members.size());
  }

  // A sampler left on the unit would override the parameters of the next texture bound there.
  glBindSampler(kMainUnit, 0);
  glActiveTexture(GL_TEXTURE0);
}

void MeshPass::UseWater(const Batch& batch, const View& view, Shaders& shaders) {
  const Material& material = *batch.material;
  const auto shown = [&](Color color) { return batch.stage == Stage::Opaque ? WithAlpha(color, 1) : color; };
  const Rows& world = batch.members.front().second.world;
  // Widening three rows to a Mat4 restores the last one, and transposing gives the world matrix
  // again. The first member stands for the batch when deciding whether the eye is below the water.
  const Bounds bounds = batch.mesh->Buffers().GetBounds().Transformed(glm::transpose(Mat4(world)));

  BindPattern(kMainUnit, waterPattern, patterns::Water);
  shaders.Use(Shader::Water,
              When(view.fog.isOn && material.takesFog, kFogged) | When(view.eye.y < bounds.min.y, kFromBelow),
              {shown(material.color), shown(material.secondColor), Vec4(Scrolled(material, view), 0, 0)});
}

void MeshPass::UseSurface(const Batch& batch, const View& view, Shaders& shaders) {
  const Material& material = *batch.material;
  MeshBuffers& buffers = batch.mesh->Buffers();
  const Vec3 size = buffers.GetBounds().HalfSize() * 2.0f;

  unsigned features = BindTextures(material) | When(material.sway != 0, kSways) |
                      When(batch.isSkinned, kSkinned | When(buffers.Influences() > 2, kFourBones)) |
                      When(view.fog.isOn && material.takesFog, kFogged) | When(batch.stage != Stage::Opaque, kBlended);
  if (material.shading == Shading::Toon) {
    // A mesh that is flat in any direction has a smallest size of 0 and gets no gloss, as does one
    // that is too wide.
    const bool isGlossy = std::max(size.x, size.z) < kWidestGlossy && std::min({size.x, size.y, size.z}) > 0;
    features |=
        kLit | When(isGlossy, kGlossy) | When(view.LooksDownOnSea(), kOverSea) | When(!view.spots.empty(), kSpotLit);
    if (view.projector) features |= BindCaustics(view.projector->material);
  }

  // The order must match the uParameters macros of the surface shader. Additive materials pass 0
  // for coverage, so the premultiplied result adds light without dimming what lies behind. The
  // last vector turns height into a share: a mesh 4 high with its foot at -1 gives a vertex at 1 a
  // share of (1 + 1) / 4 = 0.5.
  shaders.Use(Shader::Surface, features,
              {Vec4(Vec3(material.emission), material.blend != Blend::Additive),
               Vec4(Scrolled(material, view), material.textureBlend, 0),
               Vec4(material.sway, buffers.GetBounds().min.y, size.y > 0 ? 1 / size.y : 0, 0)});
}

unsigned MeshPass::BindTextures(const Material& material) {
  if (!material.texture) return 0;
  BindRepeating(kMainUnit, *material.texture);
  // A second picture with no share in the mix would cost a texture read for nothing, so the
  // simpler shader is used.
  if (!material.secondTexture || material.textureBlend == 0) return kTextured;

  BindRepeating(kSecondUnit, *material.secondTexture);
  return kTextured | kTwoTextures;
}

unsigned MeshPass::BindCaustics(const Material& material) {
  material.texture ? BindRepeating(kCausticsUnit, *material.texture)
                   : BindPattern(kCausticsUnit, causticsPattern, patterns::Caustics);
  if (!material.secondTexture) return kCaustics;

  BindRepeating(kSecondCausticsUnit, *material.secondTexture);
  return kCaustics | kTwoCaustics;
}

void MeshPass::BindRepeating(TextureUnit unit, Texture& texture) {
  gl::Name& sampler = texture.IsFromFile() ? repeatingMipmapped : repeating;
  // Only the minifying filter is set, and just once: samplers repeat and magnify linearly by
  // default.
  if (!sampler.Exists()) {
    glSamplerParameteri(sampler.Get(), GL_TEXTURE_MIN_FILTER,
                        texture.IsFromFile() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  }
  glActiveTexture(GL_TEXTURE0 + unit);
  texture.Bind();
  glBindSampler(unit, sampler.Get());
}

void MeshPass::BindInstances(size_t first) {
  const auto feed = [first](GLuint location, int components, size_t offset) {
    // glDrawElementsInstanced has no argument for a first instance, so the attributes themselves
    // start there: for first = 3, three instances into the buffer. The divisor of 1 advances them
    // once per instance instead of per vertex.
    gl::SetAttribute(location, components, GL_FLOAT, sizeof(Instance), first * sizeof(Instance) + offset);
    glVertexAttribDivisor(location, 1);
  };
  instanceBuffer.Bind();
  for (int row = 0; row < 3; ++row) feed(kInstanceRowsAttribute + row, 4, row * sizeof(Vec4));
  feed(kInstanceColorAttribute, 4, offsetof(Instance, tint));
  feed(kFirstBoneAttribute, 1, offsetof(Instance, firstBone));
}
