#pragma once

#include <tiny_gltf.h>

#include <filesystem>
#include <vector>

#include "engine/scene/math.h"

/// A parsed .glb. Everything here throws on a broken file.
class GltfFile {
 public:
  explicit GltfFile(const std::filesystem::path& file);

  tinygltf::Model content;

  /// An accessor's elements, of up to four components; `filler` stands for those that it lacks.
  std::vector<Vec4> ReadVectors(int accessor, Vec4 filler = Vec4(0)) const;
  std::vector<Mat4> ReadMatrices(int accessor) const;
  std::vector<uint32_t> ReadIndices(int accessor) const;

 private:
  /// Every component of every element, in order.
  template <class Number>
  std::vector<Number> ReadNumbers(const tinygltf::Accessor& accessor) const;
};
