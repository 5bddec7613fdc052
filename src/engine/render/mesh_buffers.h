#pragma once

#include <optional>

#include "engine/render/gl.h"
#include "engine/render/mesh.h"

/// The attribute locations of the mesh shaders. An instance's three matrix rows take three.
enum MeshAttribute : GLuint {
  kPositionAttribute,
  kNormalAttribute,
  kColorAttribute,
  kUvAttribute,
  kJointsAttribute,
  kWeightsAttribute,
  kInstanceRowsAttribute,
  kInstanceColorAttribute = kInstanceRowsAttribute + 3,
  kFirstBoneAttribute,
};

/// What drawing keeps of a mesh: its measures and its copy in OpenGL, each worked out when first needed.
class MeshBuffers {
 public:
  explicit MeshBuffers(const Mesh& mesh) : mesh(mesh) {}

  void Invalidate();
  const Bounds& GetBounds();
  /// The most bones that move one vertex.
  int Influences();
  /// Binds the vertex array, and answers the number of indices, which are 32 bits wide.
  int Bind();

 private:
  void Upload();

  const Mesh& mesh;
  std::optional<Bounds> bounds;
  std::optional<int> influences;
  bool isUploaded = false;
  int indexCount = 0;
  gl::VertexArray vertexArray;
  gl::Buffer vertexBuffer;
  gl::Buffer indexBuffer{GL_ELEMENT_ARRAY_BUFFER};
};
