/*
 * Draws canvases into an offscreen window and reads single pixels back to check masks, fills,
 * scaling, the atlas and the number of draw calls. Each Draw is a whole frame: it clears, begins
 * the painter's frame, draws for the camera and puts the overlays on top. Coordinates are measured
 * from the middle of the frame, both when placing elements and when reading pixels.
 */
#include "engine/ui/canvas_painter.h"

#include "engine/render/camera.h"
#include "engine/render/gl.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "platform/window.h"
#include "support/engine_test.h"

namespace {

constexpr Color kRed = Rgb(0xFF0000);
constexpr Color kGreen = Rgb(0x00FF00);

// The tolerance covers rounding to 8 bits, about 0.004 per channel, but not a visible fringe.
MATCHER_P(Shows, color, "") { return glm::distance(arg, Vec3(color)) < 0.02f; }

/// A frame in which a pixel is a canvas unit, over black.
class Painting : public EngineTest {
 protected:
  static constexpr platform::WindowSize kSize{640, 1138};

  DrawStats Draw() {
    DrawStats stats;
    glViewport(0, 0, kSize.width, kSize.height);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    painter.BeginFrame(kSize.width, kSize.height);
    painter.DrawForCamera(camera, camera.ProjectionMatrix(), stats);
    painter.DrawOverlays(stats);
    return stats;
  }

  /// From the middle of the frame.
  static Vec3 PixelAt(int x, int y) {
    glm::u8vec4 pixel;
    glReadPixels(kSize.width / 2 + x, kSize.height / 2 + y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    return Vec3(pixel) / 255.0f;
  }

  // Members are built in this order and destroyed in reverse, so the window exists before the
  // painter and outlives it.
  platform::Window window{kSize, platform::Window::Kind::Offscreen};
  gl::Scope scope;
  CanvasPainter painter;
  Camera& camera = Object::Create("Camera").Add<Camera>();
  Object& screen = AddCanvas(nullptr, "Screen").object;
};

TEST_F(Painting, MasksFillsAndGroupsShapeWhatIsDrawn) {
  Object& masked = AddRect(screen, "masked", At({0, 300}, {100, 100}));
  masked.Add<Mask>();
  masked.Add<CanvasGroup>().alpha = 0.5f;
  // Four times as wide as its mask, which ends at x = 50: the pixel at 45 is red, halved by the
  // group's alpha, and the one at 55 stays black.
  AddImage(masked, "wide", At({}, {400, 50}), nullptr, kRed);
  Image& dial = AddImage(screen, "dial", At({}, {100, 100}), nullptr, kGreen);
  dial.fill = Image::Fill::Clockwise;
  // 0.625 of a turn is 225 degrees clockwise from the top. The point (-10, -30) lies at about 198
  // degrees and is filled; (-30, -10) lies at about 252 and is not.
  dial.fillAmount = 0.625f;

  EXPECT_EQ(Draw().drawCalls, 1);
  EXPECT_THAT(PixelAt(45, 300), Shows(kRed / 2.0f));
  EXPECT_THAT(PixelAt(55, 300), Shows(kBlack));
  EXPECT_THAT(PixelAt(20, 20), Shows(kGreen));
  EXPECT_THAT(PixelAt(-10, -30), Shows(kGreen));
  EXPECT_THAT(PixelAt(-30, -10), Shows(kBlack));
}

TEST_F(Painting, AShrunkSpriteIsUprightAndEven) {
  // The top half is striped black and white; the bottom half is green.
  std::vector<glm::u8vec4> pixels(128 * 128, {0, 255, 0, 255});
  for (int i = 0; i < 128 * 64; ++i) pixels[i] = i % 2 ? glm::u8vec4(255) : glm::u8vec4(0, 0, 0, 255);
  const auto file = dataFolder.path / "stripes.png";
  platform::SavePng(file, {&pixels[0].r, 4 * pixels.size()}, {128, 128});
  AddImage(screen, "icon", At({}, {30, 30}), Texture::FromFile("stripes", file));

  Draw();
  // Each pixel drawn covers more than four columns of stripes, so an even grey shows that they are
  // averaged. Green below the middle shows that the picture is not upside down.
  for (int x = -10; x < 10; ++x) EXPECT_THAT(PixelAt(x, 8), Shows(kWhite / 2.0f));
  EXPECT_THAT(PixelAt(0, -8), Shows(kGreen));
}

TEST_F(Painting, TheAtlasKeepsNoPictureAliveAndTellsAReadOneFromAMadeOne) {
  const auto file = dataFolder.path / "red.png";
  const std::vector<glm::u8vec4> red(64 * 64, {255, 0, 0, 255});
  platform::SavePng(file, {&red[0].r, 4 * red.size()}, {64, 64});
  const auto made = [](Color color) {
    // Every made texture has the same name and size, so the atlas cannot tell the blue one from
    // the green one by these.
    auto texture = std::make_shared<Texture>("swatch", 1, 1);
    const glm::u8vec4 bytes = color * 255.0f;
    texture->SetPixels({bytes.r, bytes.g, bytes.b, bytes.a});
    return texture;
  };
  Image& read = AddImage(screen, "read", At({-100, 0}, {64, 64}), Texture::FromFile("red", file));
  Image& painted = AddImage(screen, "painted", At({100, 0}, {64, 64}), made(kGreen));
  // Weak references, so that the test itself does not keep the first pictures alive.
  const std::weak_ptr<Texture> firstRead = read.sprite, firstPainted = painted.sprite;
  Draw();

  // As after a level load that let them go: the same file is read again, and the game makes another picture.
  read.sprite = Texture::FromFile("red", file);
  painted.sprite = made(Rgb(0x0000FF));
  Draw();
  EXPECT_TRUE(firstRead.expired() && firstPainted.expired());
  EXPECT_THAT(PixelAt(-100, 0), Shows(kRed));
  EXPECT_THAT(PixelAt(100, 0), Shows(Rgb(0x0000FF)));

  // Long after its pixels were last wanted, the picture is wanted at another size.
  AddImage(screen, "small", At({-100, -100}, {16, 16}), read.sprite);
  Draw();
  Wait(5);
  // Drops pixels that have not been wanted for a while. The new size then needs them again, and
  // the size drawn earlier must stay correct too.
  Texture::ForgetIdlePixels();
  AddImage(screen, "smaller", At({-100, -200}, {8, 8}), read.sprite);
  Draw();
  EXPECT_THAT(PixelAt(-100, -100), Shows(kRed));
  EXPECT_THAT(PixelAt(-100, -200), Shows(kRed));
}

TEST_F(Painting, AWhiteShapeOnWhiteLeavesNoDarkFringe) {
  AddImage(screen, "paper", Fill());
  // The offset of 0.3 puts the plate's edges between pixels, where its partly transparent border
  // blends with the paper. A border holding dark colour under its alpha would show there as grey.
  Image& plate = AddImage(screen, "plate", At({0.3f, 0.3f}, {41, 31}), Resources::LoadSprite("Images/Kit/round"));
  plate.slice = plate.sprite->width / 2 - 2;
  plate.border = 12;

  Draw();
  // Walks the diagonal from (-20, -15) to (20, 15), through two rounded corners.
  for (int step = -20; step <= 20; ++step) EXPECT_THAT(PixelAt(step, step * 3 / 4), Shows(kWhite));
}

TEST_F(Painting, AHundredNamePlatesTakeOneCallUntilAPageHidesTheWorld) {
  for (int i = 0; i < 100; ++i) {
    // The plates stand one behind the other, the first and only green one nearest at depth 10. It
    // must win although it was created before the others.
    Object& plate = AddWorldCanvas(Object::Create("Bot").SetPosition({0, 0, 10 + i}), "plate", {200, 80}, 0.01f).object;
    AddImage(plate, "back", Fill(), nullptr, i == 0 ? kGreen : kRed);
    AddText(plate, "name", Across(1, -15, 30), "Bot " + std::to_string(i), 24).outline = 0.1f;
  }
  EXPECT_EQ(Draw().drawCalls, 1);
  EXPECT_THAT(PixelAt(0, -3), Shows(kGreen)) << "the nearest lies on top";

  // At 0.9 alpha the world still shows through the page; only an opaque page over the whole screen
  // hides it.
  Image& page = AddImage(screen, "page", Fill(), nullptr, WithAlpha(kRed, 0.9f));
  Draw();
  EXPECT_FALSE(painter.HidesWorld());
  page.color = kRed;
  Draw();
  EXPECT_TRUE(painter.HidesWorld());
}

}  // namespace
