/*
 * Draws small scenes into an offscreen window and judges them by the pixels read back and by
 * counts of calls and triangles. The fixture's camera looks at flat unlit cards on a blue ground,
 * so expected colours can be worked out by hand. A draw first runs the scene, so that new objects
 * and settings take effect, and then copies the picture. Colours are mostly looked up by world
 * point through the camera, which ties its projection to the image itself.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/decals.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "engine/scene/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "platform/window.h"
#include "support/engine_test.h"

namespace {

constexpr platform::WindowSize kSize{108, 192};
constexpr Color kRed = Rgb(0xFF0000);
constexpr Color kGreen = Rgb(0x00FF00);
constexpr Color kBlue = Rgb(0x0000FF);

// Alpha is left out, and the tolerance is about 7 steps of 255.
MATCHER_P(LooksLike, color, "") { return glm::distance(Vec3(arg), Vec3(color)) < 0.03f; }

/// A camera 20 units before the origin, on blue.
class Drawing : public EngineTest {
 protected:
  Drawing() {
    camera.clear = Camera::Clear::SolidColor;
    camera.background = kBlue;
    OpenContext();
  }

  void OpenContext() {
    // The renderer goes before the window it draws in. The order of the members does the same at
    // the end, since the last declared is destroyed first.
    renderer.reset();
    window.emplace(kSize, platform::Window::Kind::Offscreen);
    renderer.emplace();
  }

  DrawStats Draw() {
    RunFrames();
    const DrawStats stats = renderer->Draw(kSize.width, kSize.height);
    pixels = renderer->ReadPixels(kSize.width, kSize.height);
    return stats;
  }

  Color ColorOnScreen(Vec2 point) const {
    const glm::ivec2 at = point / Screen::Size() * Vec2(kSize.width, kSize.height);
    // Points count up from the bottom and rows down from the top, so a point at height 0 reads row
    // 191.
    const size_t first = ((kSize.height - 1 - at.y) * kSize.width + at.x) * 4;
    return Color(pixels.at(first), pixels.at(first + 1), pixels.at(first + 2), 255) / 255.0f;
  }
  Color ColorAt(Vec3 world) const { return ColorOnScreen(camera.WorldToScreen(world)); }

  MeshRenderer& AddCard(Vec3 position, Color color) {
    auto& card = Object::Create("card").SetPosition(position).Add<MeshRenderer>();
    card.mesh = quad;
    card.material = {.shading = Shading::Unlit, .blend = color.a < 1 ? Blend::Alpha : Blend::Opaque, .color = color};
    return card;
  }

  static TextureRef Swatch(Color color) {
    auto texture = std::make_shared<Texture>("swatch", 1, 1);
    const glm::u8vec4 bytes = color * 255.0f;
    texture->SetPixels({bytes.r, bytes.g, bytes.b, bytes.a});
    return texture;
  }

  std::optional<platform::Window> window;
  std::optional<Renderer> renderer;
  Camera& camera = Object::Create("camera").SetPosition({0, 0, -20}).Add<Camera>();
  MeshRef quad = Mesh::Quad(Vec2(2));
  std::vector<uint8_t> pixels;
};

TEST_F(Drawing, MeshesShowWhereTheCameraSaysAndOnlyFromTheFront) {
  AddCard({4, 6, 0}, kRed);
  // A negative scale turns the winding round, yet the card must not be culled as if seen from
  // behind.
  AddCard({-4, 6, 0}, kGreen).object.SetLocalScale({-1, 1, 1});
  AddCard({0, -6, 0}, kRed).object.SetRotation(Euler(0, 180, 0));
  AddCard({0, 0, 0}, kRed).object.layer = 3;
  AddCard({8, -8, 20}, kRed);
  camera.layerMask = 1;
  // The card at z 20 is 40 deep, half way from 30 to 50, and so comes out half red, half green.
  // Those at 20 deep are before the fog.
  Atmosphere::Current().fog = {.isOn = true, .color = kGreen, .start = 30, .end = 50};
  Draw();

  EXPECT_GT(camera.WorldToScreen({4, 6, 0}).x, Screen::Width() / 2);
  EXPECT_LT(glm::distance(camera.ScreenToWorld(camera.WorldToScreen({4, 6, 0})), Vec3(4, 6, 0)), 0.01f);
  EXPECT_THAT(ColorAt({4, 6, 0}), LooksLike(kRed));
  EXPECT_THAT(ColorAt({-4, 6, 0}), LooksLike(kGreen));
  EXPECT_THAT(ColorAt({0, -6, 0}), LooksLike(kBlue));
  EXPECT_THAT(ColorAt({0, 0, 0}), LooksLike(kBlue));
  EXPECT_THAT(ColorAt({8, -8, 20}), LooksLike(Rgb(0x808000)));
}

TEST_F(Drawing, APictureTallerThanNineBySixteenLosesNothingAtItsSides) {
  const auto placeAcross = [&](int height) {
    camera.target = std::make_shared<Texture>("view", 90, height);
    return camera.WorldToScreen({4, 0, 0}).x;
  };
  // 90 by 160 is nine by sixteen. A taller picture keeps the same width in view; a wider one shows
  // more at the sides, which draws the point towards the middle.
  EXPECT_NEAR(placeAcross(200), placeAcross(160), 0.01f);
  EXPECT_LT(placeAcross(120), placeAcross(160) - 1);
}

TEST_F(Drawing, ACrowdIsOneCallItsEffectsAnotherAndTheUnseenCostNothing) {
  for (int i = 0; i < 60; ++i) {
    // Even ones stand far out of view, so 30 of the 60 are drawn, each in its own colour, which
    // must not split the call.
    Object& fish = Object::Create("fish").SetPosition({i % 2 ? 0 : 500, i / 10.0f, 0});
    AddModel(fish, "Models/Sea/Clownfish").Require<MeshRenderer>().material.color.r = i / 60.0f;
  }
  const int triangles = FindByName("Clownfish")->Require<MeshRenderer>().mesh->indices.size() / 3;
  EXPECT_THAT(Draw(), testing::FieldsAre(1, 30 * triangles));

  Object& effects = Object::Create("effects");
  effects.Add<BlobShadow>();
  effects.Add<LineRenderer>().points = {Vec3(0), kUp};
  effects.Add<SpriteRenderer>().sprite = Resources::LoadSprite("Animal/Icon/i2808");
  effects.Add<ParticleSystem>().settings = {.blend = Blend::Additive, .burst = 50};
  // One shadow, one piece of line, one sprite and 50 particles make 53 quads of two triangles, all
  // in one further call.
  EXPECT_THAT(Draw(), testing::FieldsAre(2, 30 * triangles + 2 * 53));
}

TEST_F(Drawing, WaterLiesOverWhatIsUnderItAndUnderWhatFloats) {
  camera.object.SetPosition({0, 20, 0}).SetRotation(Euler(90, 0, 0));
  const auto addPatch = [](Vec3 position) {
    auto& patch = Object::Create("patch").SetPosition(position).Add<SpriteRenderer>();
    patch.sprite = Swatch(kRed);
    patch.size = Vec2(3);
    patch.facing = SpriteRenderer::Facing::Up;
  };
  addPatch({0, 0, 5});
  addPatch({0, -1, -5});
  auto& sea = Object::Create("sea").Add<MeshRenderer>();
  sea.mesh = Mesh::Plane(Vec2(100));
  sea.material = Material::Sea();
  Draw();

  EXPECT_THAT(ColorAt({0, 0, 5}), LooksLike(kRed));
  EXPECT_GT(ColorAt({0, -1, -5}).r, 0.5f);
  // The patch has no green of its own, so this comes from the water over it.
  EXPECT_GT(ColorAt({0, -1, -5}).g, 0.15f);
}

TEST_F(Drawing, ATargetComposesUprightInAnImage) {
  auto& portrait = Object::Create("portrait").SetPosition({100, 0, -20}).Add<Camera>();
  portrait.target = std::make_shared<Texture>("portrait", 64, 64);
  // This is half the height in view, so the camera sees x from 98 to 102 and each card fills a
  // quarter.
  portrait.orthographicSize = 2;
  portrait.clear = Camera::Clear::SolidColor;
  portrait.background = kClear;
  AddCard({101, 1, 0}, kRed);
  AddCard({101, -1, 0}, WithAlpha(kGreen, 0.5f));
  AddImage(AddCanvas(nullptr, "canvas").object, "picture", Fill(), portrait.target);
  Draw();

  EXPECT_THAT(ColorOnScreen(Screen::Size() * Vec2(0.75f, 0.75f)), LooksLike(kRed));
  // Half green over the clear ground lets half the blue through; alpha applied twice would leave
  // green at a quarter.
  EXPECT_THAT(ColorOnScreen(Screen::Size() * Vec2(0.75f, 0.25f)), LooksLike(Rgb(0x008080)));
  EXPECT_THAT(ColorOnScreen(Screen::Size() * Vec2(0.25f, 0.75f)), LooksLike(kBlue));
}

TEST_F(Drawing, EditsShowAndEverythingSurvivesANewContext) {
  AddCard({0, 0, 0}, kWhite).material.texture = Swatch(kGreen);
  // Drawn once first, so that the edit has to replace a mesh already in use.
  Draw();
  for (Vec3& vertex : quad->vertices) vertex.y += 6;
  quad->VerticesChanged();
  Draw();
  EXPECT_THAT(ColorAt({0, 0, 0}), LooksLike(kBlue));
  EXPECT_THAT(ColorAt({0, 6, 0}), LooksLike(kGreen));

  const auto before = pixels;
  OpenContext();
  Draw();
  EXPECT_TRUE(pixels == before);
}

}  // namespace
