/*
 * Sets material fields by their shader-style names. A table for each value type pairs names with
 * member pointers, FieldNamed searches it, and the setter writes through the result. A name from
 * another type's table counts as unknown and throws.
 */
#include "engine/render/material.h"

#include <stdexcept>

namespace {

template <class T>
struct Property {
  std::string_view name;
  T Material::*field;
};

constexpr Property<Color> kColors[] = {{"_Color", &Material::color}, {"_EmissionColor", &Material::emission}};
// Two names lead to `texture`, so whichever is set later wins.
constexpr Property<TextureRef> kTextures[] = {
    {"_MainTex", &Material::texture}, {"_ShadowTex", &Material::texture}, {"_Texture2", &Material::secondTexture}};
constexpr Property<float> kFloats[] = {{"_Blend", &Material::textureBlend}};

// The table's length is deduced from the array, so a new property needs just a new entry.
template <class T, size_t Count>
T Material::*FieldNamed(const Property<T> (&properties)[Count], std::string_view name) {
  for (const auto& property : properties) {
    if (property.name == name) return property.field;
  }
  throw std::invalid_argument("a material has no such property: " + std::string(name));
}

}  // namespace

Material Material::Sea() {
  // Members not named here keep their defaults, and the named ones must follow the order of
  // declaration.
  return {
      .shading = Shading::Water, .blend = Blend::Alpha, .color = Rgb(0x3FE0D8, 0.25f), .secondColor = Rgb(0x12A5D9, 1)};
}

void Material::SetColor(std::string_view name, Color value) { this->*FieldNamed(kColors, name) = value; }

void Material::SetTexture(std::string_view name, TextureRef value) {
  this->*FieldNamed(kTextures, name) = std::move(value);
}

void Material::SetFloat(std::string_view name, float value) { this->*FieldNamed(kFloats, name) = value; }
