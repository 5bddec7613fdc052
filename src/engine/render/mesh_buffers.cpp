/*
 * Packs a mesh's separate arrays into one interleaved vertex buffer and uploads it when Bind finds
 * it absent or out of date. Bounds and the bone count are likewise worked out on demand and kept.
 * Invalidate drops the bounds and marks the upload stale, and the next Bind does the work, so
 * several edits between draws cost one upload.
 */
#include "engine/render/mesh_buffers.h"

namespace {

struct Vertex {
  Vec3 position;
  glm::i8vec4 normal;
  glm::u8vec4 color;
  Vec2 uv;
  glm::u8vec4 joints;
  /// Those above zero come first.
  glm::u8vec4 weights;
};

template <class T>
T ValueOr(const std::vector<T>& list, size_t index, T fallback) {
  // Lets an optional array be empty or shorter than `vertices`.
  return index < list.size() ? list[index] : fallback;
}

Vertex Pack(const Mesh& mesh, size_t index) {
  // A normal of 1 is stored as 127 and read back as 1. Colours are clamped first so that bright
  // ones cannot overflow a byte, then rounded: 0.5 becomes 128.
  Vertex vertex{.position = mesh.vertices[index],
                .normal = Vec4(ValueOr(mesh.normals, index, kUp) * 127.0f, 0),
                .color = glm::clamp(ValueOr(mesh.colors, index, kWhite), 0.0f, 1.0f) * 255.0f + 0.5f,
                .uv = ValueOr(mesh.uvs, index, Vec2(0))};
  if (index >= std::min(mesh.joints.size(), mesh.weights.size())) return vertex;

  // Closes the gaps: weights 0, 0.75, 0, 0.25 are stored as 191, 64, 0, 0, with their joints moved
  // alongside. The first Influences() entries thus cover every bone of a vertex.
  for (int from = 0, to = 0; from < 4; ++from) {
    if (mesh.weights[index][from] <= 0) continue;
    vertex.joints[to] = mesh.joints[index][from];
    vertex.weights[to++] = Clamp01(mesh.weights[index][from]) * 255 + 0.5f;
  }
  return vertex;
}

}  // namespace

void MeshBuffers::Invalidate() {
  bounds.reset();
  isUploaded = false;
}

const Bounds& MeshBuffers::GetBounds() {
  if (!bounds) bounds = mesh.GetBounds();
  return *bounds;
}

int MeshBuffers::Influences() {
  // Invalidate keeps this count, which depends on the weights and not on positions.
  if (influences) return *influences;

  influences = 0;
  for (const Vec4& weights : mesh.weights) {
    influences = std::max(*influences, (weights.x > 0) + (weights.y > 0) + (weights.z > 0) + (weights.w > 0));
  }
  return *influences;
}

int MeshBuffers::Bind() {
  // The array is bound first, whether or not an upload follows. A new one, as in a later
  // gl::Scope, needs the upload even if `isUploaded` is still true.
  if (vertexArray.Bind() || !isUploaded) Upload();
  return indexCount;
}

void MeshBuffers::Upload() {
  std::vector<Vertex> vertices(mesh.vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) vertices[i] = Pack(mesh, i);
  vertexBuffer.Fill(vertices, GL_STATIC_DRAW);
  // The bound vertex array records this index buffer, so it must be bound by now.
  indexBuffer.Fill(mesh.indices, GL_STATIC_DRAW);
  indexCount = mesh.indices.size();
  isUploaded = true;

  // The attributes read from the vertex buffer, still bound because the index buffer has a target
  // of its own.
  gl::SetAttribute(kPositionAttribute, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  gl::SetAttribute(kNormalAttribute, 4, GL_BYTE, sizeof(Vertex), offsetof(Vertex, normal));
  gl::SetAttribute(kColorAttribute, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
  gl::SetAttribute(kUvAttribute, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
  gl::SetAttribute(kJointsAttribute, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, joints));
  gl::SetAttribute(kWeightsAttribute, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, weights));
}
