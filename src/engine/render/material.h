#pragma once

#include <string_view>

#include "engine/resources/resources.h"
#include "engine/scene/math.h"

enum class Shading {
  Toon,   ///< soft bands, a rim light, fog and caustics
  Unlit,  ///< the colour as it is, with fog
  Water,  ///< an animated surface: `color` near the eye's foot, `secondColor` far away, ripples, glints and foam
};

enum class Blend { Opaque, Alpha, Additive };

/// How a surface looks. A plain value: copy it to remember it. Renderers with equal meshes and materials are drawn
/// together.
struct Material {
  Shading shading = Shading::Toon;
  Blend blend = Blend::Opaque;
  /// "_Color": multiplies the vertex colours and the texture.
  Color color = kWhite;
  Color secondColor = kWhite;
  /// "_EmissionColor": added after lighting.
  Color emission{0};
  /// "_MainTex", or "_ShadowTex" on a projector.
  TextureRef texture;
  /// "_Texture2", mixed over `texture` by `textureBlend` ("_Blend").
  TextureRef secondTexture;
  float textureBlend = 0;
  /// Texture widths a second.
  Vec2 scroll{0};
  /// How far vertices wave from side to side, for kelp and palms.
  float sway = 0;
  bool takesFog = true;

  /// Tropical water to see through, for a level plane. The alphas of both colours are its opacity, near and far. It
  /// also tints what lies under it by depth, and rings what stands in it with foam.
  static Material Sea();

  // By the names above. An unknown name throws.
  void SetColor(std::string_view name, Color value);
  void SetTexture(std::string_view name, TextureRef value);
  void SetFloat(std::string_view name, float value);

  bool operator==(const Material&) const = default;
};
