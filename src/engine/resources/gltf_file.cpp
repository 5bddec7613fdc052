/*
 * Loads a .glb with tinygltf and turns its accessors into plain lists. The three public readers
 * look up an accessor and share ReadNumbers, which checks that the elements lie within their
 * buffer and picks the Convert for the stored type. Indices from the file go through at(), so a
 * wrong one, -1 included, throws instead of reading elsewhere.
 */
#include "engine/resources/gltf_file.h"

#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <limits>
#include <stdexcept>

namespace {

// Takes the place of tinygltf's own image decoding. Returning true counts as success, so loading
// goes on without pixels.
bool SkipImage(tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
  return true;
}

// Points into the buffer of a GltfFile and owns nothing. `stride` is in bytes, and exceeds the
// size of an element where attributes are interleaved.
struct Elements {
  const unsigned char* first;
  size_t count;
  size_t stride;
  size_t components;
  bool isNormalized;
};

template <class Stored, class Number>
std::vector<Number> Convert(const Elements& elements) {
  // A normalized integer stands for a fraction of its type's largest value: a byte of 51 becomes
  // 51 / 255 = 0.2.
  const Number divisor = elements.isNormalized ? static_cast<Number>(std::numeric_limits<Stored>::max()) : 1;
  std::vector<Number> numbers(elements.count * elements.components);
  for (size_t i = 0; i < elements.count; ++i) {
    for (size_t component = 0; component < elements.components; ++component) {
      Stored stored;
      // Copied byte by byte, since an offset from the file need not be aligned for the type.
      std::memcpy(&stored, elements.first + i * elements.stride + component * sizeof stored, sizeof stored);
      numbers[i * elements.components + component] = static_cast<Number>(stored) / divisor;
    }
  }
  return numbers;
}

}  // namespace

GltfFile::GltfFile(const std::filesystem::path& file) {
  tinygltf::TinyGLTF loader;
  loader.SetImageLoader(SkipImage, nullptr);
  std::string error;
  std::string warning;
  if (!loader.LoadBinaryFromFile(&content, &error, &warning, file)) throw std::runtime_error(error);
}

template <class Number>
std::vector<Number> GltfFile::ReadNumbers(const tinygltf::Accessor& accessor) const {
  const tinygltf::BufferView& view = content.bufferViews.at(accessor.bufferView);
  const std::vector<unsigned char>& bytes = content.buffers.at(view.buffer).data;
  const int stride = accessor.ByteStride(view);
  const size_t components = tinygltf::GetNumComponentsInType(accessor.type);
  const size_t elementSize = components * tinygltf::GetComponentSizeInBytes(accessor.componentType);
  const size_t start = view.byteOffset + accessor.byteOffset;

  // tinygltf gives a stride of -1 for one that is invalid. The count is held against the buffer's
  // size before it is multiplied, since a huge one could wrap round to a small sum.
  const bool isSane = stride > 0 && accessor.count > 0 && std::max(accessor.count, start) <= bytes.size();
  // The last element needs no padding after it: 3 elements of 12 bytes, with stride 16 and start
  // 8, need 8 + 2 * 16 + 12 = 52 bytes.
  if (!isSane || start + (accessor.count - 1) * stride + elementSize > bytes.size()) {
    throw std::runtime_error("an accessor reaches outside its buffer");
  }

  const Elements elements{&bytes[start], accessor.count, static_cast<size_t>(stride), components, accessor.normalized};
  switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
      return Convert<int8_t, Number>(elements);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return Convert<uint8_t, Number>(elements);
    case TINYGLTF_COMPONENT_TYPE_SHORT:
      return Convert<int16_t, Number>(elements);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return Convert<uint16_t, Number>(elements);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
      return Convert<uint32_t, Number>(elements);
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
      return Convert<float, Number>(elements);
  }
  throw std::runtime_error("an accessor has an unknown type");
}

std::vector<Vec4> GltfFile::ReadVectors(int accessor, Vec4 filler) const {
  const tinygltf::Accessor& source = content.accessors.at(accessor);
  const std::vector<float> numbers = ReadNumbers<float>(source);
  // The count is not zero here, as ReadNumbers throws for an empty accessor.
  const size_t components = numbers.size() / source.count;
  if (components > 4) throw std::runtime_error("an accessor holds no vectors");

  std::vector<Vec4> vectors(source.count, filler);
  for (size_t i = 0; i < vectors.size(); ++i) {
    for (size_t component = 0; component < components; ++component) {
      vectors[i][component] = numbers[i * components + component];
    }
  }
  return vectors;
}

std::vector<Mat4> GltfFile::ReadMatrices(int accessor) const {
  const std::vector<float> numbers = ReadNumbers<float>(content.accessors.at(accessor));
  std::vector<Mat4> matrices;
  // glTF and glm both store matrices column by column, so the 16 numbers go over as they are.
  for (size_t i = 0; i + 16 <= numbers.size(); i += 16) matrices.push_back(glm::make_mat4(&numbers[i]));
  return matrices;
}

std::vector<uint32_t> GltfFile::ReadIndices(int accessor) const {
  const tinygltf::Accessor& source = content.accessors.at(accessor);
  // Dividing whole numbers would ruin them: of the bytes, 255 would become 1 and all others 0.
  if (source.normalized) throw std::runtime_error("indices are no fractions");
  return ReadNumbers<uint32_t>(source);
}
