#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/math.h"

struct Bounds {
  Vec3 min{0};
  Vec3 max{0};

  Vec3 Centre() const { return (min + max) * 0.5f; }
  Vec3 HalfSize() const { return (max - min) * 0.5f; }
  /// The box around this one after a transformation.
  Bounds Transformed(const Mat4& matrix) const;
};

class MeshBuffers;

/// Triangles, clockwise seen from the front. Every array but `vertices` and `indices` may be empty.
class Mesh {
 public:
  Mesh();
  ~Mesh();

  std::vector<Vec3> vertices;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<Color> colors;
  std::vector<glm::u8vec4> joints;
  std::vector<Vec4> weights;
  std::vector<uint32_t> indices;

  /// After an edit of `vertices`: they are uploaded again when next drawn. Cheap to call.
  void VerticesChanged();
  Bounds GetBounds() const;
  std::shared_ptr<Mesh> Clone() const;

  /// Flat on the ground, facing up, centred.
  static std::shared_ptr<Mesh> Plane(Vec2 size, int divisions = 1);
  /// Upright, facing -z, centred.
  static std::shared_ptr<Mesh> Quad(Vec2 size);

  /// For drawing.
  MeshBuffers& Buffers();

 private:
  std::unique_ptr<MeshBuffers> buffers;
};

using MeshRef = std::shared_ptr<Mesh>;
