#pragma once

#include <map>

#include "engine/render/gl.h"

class View;

enum class Shader { Surface, Water, Sky, Sprite };

/// What a shader is compiled with. A software renderer pays for both sides of a branch, so there are none.
enum Feature : unsigned {
  kLit = 1 << 0,
  kGlossy = 1 << 1,
  kTextured = 1 << 2,
  kTwoTextures = 1 << 3,
  kSkinned = 1 << 4,
  kFourBones = 1 << 5,
  kSways = 1 << 6,
  kFogged = 1 << 7,
  kOverSea = 1 << 8,
  kCaustics = 1 << 9,
  kTwoCaustics = 1 << 10,
  kSpotLit = 1 << 11,
  kBlended = 1 << 12,
  kFromBelow = 1 << 13,
};

enum TextureUnit { kMainUnit, kSecondUnit, kCausticsUnit, kSecondCausticsUnit, kBonesUnit };

/// The texels in a row of the bones texture: three for each bone.
inline constexpr int kBonesRowLength = 3 * 256;

/// The world's shaders, each variant compiled on first use.
class Shaders {
 public:
  /// Gives every shader the camera, the lights and the fog.
  void SetView(const View& view);
  /// `parameters` become the shader's `uParameters`, whose meaning each states.
  void Use(Shader shader, unsigned features, std::initializer_list<glm::vec4> parameters = {});

 private:
  struct Variant {
    gl::Program program;
    GLint parameters = -1;

    Variant(std::string_view vertexSource, std::string_view fragmentSource) : program(vertexSource, fragmentSource) {}
  };

  std::map<std::pair<Shader, unsigned>, Variant> variants;
  gl::Buffer viewBlock{GL_UNIFORM_BUFFER};
};
