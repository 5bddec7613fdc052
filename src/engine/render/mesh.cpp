/*
 * Builds flat grids, measures meshes and ties each mesh to its drawing buffers. The arrays are
 * plain data that callers may edit; the MeshBuffers made in the constructor refers back to them
 * and reads them later. VerticesChanged is what tells it that its copy is out of date.
 */
#include "engine/render/mesh.h"

#include "engine/render/mesh_buffers.h"

namespace {

/// A rectangle around the origin; `across` and `down` run along the picture's rows and columns.
MeshRef Grid(Vec3 across, Vec3 down, Vec3 normal, int divisions) {
  auto mesh = std::make_shared<Mesh>();
  // With 2 divisions there are 3 corners a side: 9 vertices, 4 squares and 24 indices. Zero
  // divisions would divide by zero below, hence the minimum in Plane.
  const uint32_t side = divisions + 1;
  for (uint32_t corner = 0; corner < side * side; ++corner) {
    const Vec2 uv = Vec2(corner % side, corner / side) / static_cast<float>(divisions);
    mesh->vertices.push_back(across * (uv.x - 0.5f) + down * (uv.y - 0.5f));
    mesh->normals.push_back(normal);
    mesh->uvs.push_back(uv);
    // Corners in the last column or row begin no square. The comparison is exact, since n / n is
    // 1.
    if (uv.x == 1 || uv.y == 1) continue;

    const uint32_t below = corner + side;
    mesh->indices.insert(mesh->indices.end(), {corner, corner + 1, below + 1, corner, below + 1, below});
  }
  return mesh;
}

}  // namespace

Bounds Bounds::Transformed(const Mat4& matrix) const {
  const Vec3 centre = matrix * Vec4(Centre(), 1);
  const Vec3 half = HalfSize();
  // Absolute values add up the farthest reach of any corner: a box of half size 1 turned 45
  // degrees about z reaches 1.41 along x and y.
  const Vec3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
  return {centre - reach, centre + reach};
}

Mesh::Mesh() : buffers(std::make_unique<MeshBuffers>(*this)) {}

// Defined here, where MeshBuffers is a complete type that unique_ptr can delete.
Mesh::~Mesh() = default;

void Mesh::VerticesChanged() { buffers->Invalidate(); }

MeshBuffers& Mesh::Buffers() { return *buffers; }

Bounds Mesh::GetBounds() const {
  // Starting from the first vertex instead of zero keeps the origin out of the box.
  if (vertices.empty()) return {};

  Bounds bounds{vertices[0], vertices[0]};
  for (const Vec3& vertex : vertices) bounds = {glm::min(bounds.min, vertex), glm::max(bounds.max, vertex)};
  return bounds;
}

MeshRef Mesh::Clone() const {
  // A new Mesh brings its own buffers, so editing the copy leaves the drawn original alone.
  auto copy = std::make_shared<Mesh>();
  copy->vertices = vertices;
  copy->normals = normals;
  copy->uvs = uvs;
  copy->colors = colors;
  copy->joints = joints;
  copy->weights = weights;
  copy->indices = indices;
  return copy;
}

MeshRef Mesh::Plane(Vec2 size, int divisions) {
  // Down runs backwards, which puts the picture's top row at the far edge.
  return Grid(kRight * size.x, -kForward * size.y, kUp, std::max(divisions, 1));
}

MeshRef Mesh::Quad(Vec2 size) { return Grid(kRight * size.x, -kUp * size.y, -kForward, 1); }
