/*
 * Builds GLSL programs out of feature flags and gives them the state of the current view. SetView
 * packs a View into one uniform buffer that the programs share, so it has to run before anything
 * is drawn for that view. Use then picks the program for a shader and its flags, composing its
 * source the first time that pair is asked for, and leaves it selected for the caller's draw call.
 */
#include "engine/render/passes/shaders.h"

#include <fmt/format.h>

#include "engine/render/passes/shader_sources.h"
#include "engine/render/passes/view.h"

namespace {

constexpr std::pair<Feature, const char*> kMacros[] = {
    {kLit, "LIT"},
    {kGlossy, "GLOSSY"},
    {kTextured, "TEXTURED"},
    {kTwoTextures, "TWO_TEXTURES"},
    {kSkinned, "SKINNED"},
    {kFourBones, "FOUR_BONES"},
    {kSways, "SWAYS"},
    {kFogged, "FOGGED"},
    {kOverSea, "OVER_SEA"},
    {kCaustics, "CAUSTICS"},
    {kTwoCaustics, "TWO_CAUSTICS"},
    {kSpotLit, "SPOT_LIT"},
    {kBlended, "BLENDED"},
    {kFromBelow, "FROM_BELOW"},
};

/// In the order of TextureUnit.
constexpr std::array kSamplers{"uTexture", "uSecondTexture", "uCaustics", "uSecondCaustics", "uBones"};

/// In the order of Shader.
constexpr std::array kSources{glsl::kSurface, glsl::kWater, glsl::kSky, glsl::kSprite};

/// Laid out as the block in glsl::kCommon, which says what each holds.
struct ViewBlock {
  struct Spot {
    Vec4 place, aim, color;
  };

  Mat4 viewProjection;
  Vec4 eye, forward, towardsSun, sunColor, ambient, fogColor, fogRamp;
  Vec4 seaColor, seaArea, causticsColor, causticsMap;
  std::array<Spot, 2> spots;
};

// Members left unset stay zero, as when there is no sea or no projector. The dot product of
// fogRamp with a world position and 1 is the fog before clamping: with start 20 and end 60, a
// point 30 ahead of the eye gets 0.25.
ViewBlock Describe(const View& view) {
  ViewBlock block{
      .viewProjection = view.viewProjection,
      .eye = {view.eye, view.seconds},
      .forward = {view.forward, view.camera.orthographicSize > 0},
      .towardsSun = {view.towardsSun, 0},
      .sunColor = view.sunColor,
      .ambient = Atmosphere::Current().ambient,
      .fogColor = view.fog.color,
      .fogRamp =
          Vec4(view.forward, -glm::dot(view.forward, view.eye) - view.fog.start) / (view.fog.end - view.fog.start),
  };
  if (view.sea) {
    const Bounds& area = view.sea->bounds;
    block.seaColor = {Vec3(view.sea->deepColor), area.max.y};
    block.seaArea = {area.Centre().x, area.Centre().z, area.HalfSize().x, area.HalfSize().z};
  }
  if (view.projector) {
    const Material& material = view.projector->material;
    block.causticsColor = {Vec3(material.color) * material.color.a, view.projector->object.Position().y};
    block.causticsMap = {glm::fract(material.scroll * view.seconds), 1 / view.projector->tileSize,
                         material.textureBlend};
  }
  for (size_t i = 0; i < view.spots.size(); ++i) {
    const Light& light = *view.spots[i];
    // The dot product of aim with a unit direction from the light and 1 falls from 1 on the axis
    // to 0 at the cone's edge. An angle of 120 gives an edge of 0.5, so the axis gets 2 - 1 = 1
    // and a direction 60 degrees off gets 1 - 1 = 0. The clamp keeps 1 - edge above zero.
    const float edge = std::cos(glm::radians(std::clamp(light.spotAngle, 1.0f, 179.0f) / 2));
    block.spots[i] = {.place = {light.object.Position(), 1 / light.range},
                      .aim = Vec4(light.object.Forward(), -edge) / (1 - edge),
                      .color = light.color * light.intensity};
  }
  return block;
}

std::string Compose(Shader shader, unsigned features, bool isVertexStage) {
  std::string text = fmt::format("#define VERTEX_STAGE {:d}\n#define VARYING {}\n#define BONES_ROW_LENGTH {}\n",
                                 isVertexStage, isVertexStage ? "out" : "in", kBonesRowLength);
  // Each macro is defined, as 0 or 1, ahead of the shared and the shader's own source, so both can
  // test it.
  for (const auto& [feature, macro] : kMacros)
    text += fmt::format("#define {} {:d}\n", macro, (features & feature) != 0);
  return text + glsl::kCommon + kSources[static_cast<int>(shader)];
}

}  // namespace

void Shaders::SetView(const View& view) {
  viewBlock.Fill(std::array{Describe(view)});
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, viewBlock.Id());
}

void Shaders::Use(Shader shader, unsigned features, std::initializer_list<glm::vec4> parameters) {
  const std::pair key(shader, features);
  if (!variants.contains(key)) {
    variants.try_emplace(key, Compose(shader, features, true), Compose(shader, features, false));
  }

  Variant& variant = variants.at(key);
  // A program remembers its sampler units, so they are not set again on each call.
  if (variant.program.Use()) {
    variant.parameters = variant.program.Uniform("uParameters");
    for (size_t unit = 0; unit < kSamplers.size(); ++unit) glUniform1i(variant.program.Uniform(kSamplers[unit]), unit);
  }
  // With no parameters given, the program keeps the ones it had.
  if (parameters.size() > 0) glUniform4fv(variant.parameters, parameters.size(), &parameters.begin()->x);
}
