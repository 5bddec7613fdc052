/*
 * Works on the flat element list that ScreenElements gives from the bottom up. A button counts as
 * pressable when the topmost element at its centre is its own, a test that Obstacle makes for the
 * list, the single answer and the search alike. The search by name turns to the scene's object
 * tree only when it has to explain a failure. Texts come from two sources: world canvases,
 * projected through the camera, and screen elements, whose boxes already are in pixels.
 */
#include "engine/ui/inspection.h"

#include <limits>
#include <ranges>
#include <stdexcept>

#include "engine/render/camera.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/elements.h"
#include "engine/ui/fonts.h"

namespace ui {
namespace {

// Compared with the element's alpha times the text colour's alpha: 0.1 times 0.1 gives 0.01, which
// counts as unseen.
constexpr float kFaintestSeen = 0.02f;

Vec2 CenterOf(const Element& element) { return element.transform(element.bounds.Center()); }

// The element's control must be a Button, since the cast is unchecked; both callers make sure of
// it first. Reasons that lie in the element itself come before the hit test, so a disabled button
// under a panel reports "not interactive" and not the panel.
std::optional<std::string> Obstacle(std::span<const Element> elements, const Element& element) {
  const Button& button = static_cast<const Button&>(*element.control);
  if (element.transform.AreaScale() == 0 || element.bounds.IsEmpty() || button.object.IsBeingDestroyed())
    return "hidden";
  if (!element.clip.Contains(CenterOf(element))) return "off screen";
  if (!element.isInteractable || !element.takesInput || !button.isInteractable) return "not interactive";

  // The result is compared by address, so `element` has to be a member of `elements` itself; a
  // copy would seem to be covered by its own original.
  const Element* top = ElementUnder(elements, CenterOf(element));
  if (top == &element) return std::nullopt;
  return top ? "covered by " + top->GetObject().Path() : "hidden";
}

// "Menu/Shop/Buy" ends in "Buy" and in "Shop/Buy" but not in "uy", as the character before the
// match must be a slash. Testing for equality first leaves only longer paths for the index, which
// therefore can't fall below 0.
bool EndsInNames(std::string_view path, std::string_view names) {
  return path == names || (path.ends_with(names) && path[path.size() - names.size() - 1] == '/');
}

/// What shows of the element's text, where its transform leads.
Box SeenTextBox(const Element& element) {
  // The graphic may be of another kind or absent. An empty box stands for all that can't be seen,
  // so after a box that isn't empty callers may cast the graphic to Text unchecked.
  const auto* text = dynamic_cast<const Text*>(element.graphic);
  if (!text || element.alpha * text->color.a < kFaintestSeen || text->Layout().letters.empty()) return {};
  return element.transform(text->Layout().extent).Within(element.clip);
}

TextOnScreen Describe(const Element& element, Box box) {
  Text& text = element.GetObject().Require<Text>();
  return {text, text.object.Path(), text.text, box};
}

// Dividing by w gives -1 to 1 across the screen, which becomes 0 to 1 and then pixels: -0.5 on a
// screen 1000 wide lands at 250.
Vec2 PixelOf(Vec2 point, const Mat4& toClip, Vec2 screen) {
  const Vec4 clip = toClip * Vec4(point, 0, 1);
  return (Vec2(clip) / clip.w + 1.0f) * 0.5f * screen;
}

/// From a world canvas's units to screen pixels, by way of the clip space.
Box SeenOnScreen(const Box& box, const Mat4& toClip, Vec2 screen) {
  // Starts inside out, so that the first corner sets all sides. All four corners are needed,
  // because perspective can turn the rectangle into any quadrilateral.
  Box seen{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Vec2& fraction : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    const Vec2 pixel = PixelOf(box.PointAt(fraction), toClip, screen);
    seen = {glm::min(seen.min, pixel), glm::max(seen.max, pixel)};
  }
  return seen;
}

/// In the units of the element's canvas.
float DrawnCapHeight(const Element& element) {
  // An area grows with the square of a length: drawn at twice the size the scale is 4, and its
  // root gives back the 2.
  const auto& text = static_cast<const Text&>(*element.graphic);
  return text.Layout().fontSize * Fonts::Get().CapHeight() * std::sqrt(element.transform.AreaScale());
}

void AppendWorldTexts(const Camera& camera, std::vector<TextOnScreen>& texts) {
  for (const auto& [canvas, toClip] : WorldCanvasesSeenBy(camera, camera.ProjectionMatrix())) {
    std::vector<Element> elements;
    AppendWorldElements(*canvas, elements);
    for (const Element& element : elements) {
      const Box box = SeenTextBox(element);
      const Vec4 clip = toClip * Vec4(box.Center(), 0, 1);
      // The middle of the visible part decides, so a text whose middle lies outside the view is
      // left out even if an edge shows. Behind the camera w is negative and no absolute value is
      // below it, which drops those texts too.
      if (box.IsEmpty() || std::abs(clip.x) > clip.w || std::abs(clip.y) > clip.w) continue;
      texts.push_back(Describe(element, SeenOnScreen(box, toClip, Screen::Size())));
      // Upright through the letters' middle, as the canvas stands before the camera.
      const Vec2 middle = box.Center(), rise{0, DrawnCapHeight(element) / 2};
      texts.back().capHeight =
          glm::length(PixelOf(middle + rise, toClip, Screen::Size()) - PixelOf(middle - rise, toClip, Screen::Size()));
      texts.back().depth = clip.w;
    }
  }
}

}  // namespace

std::vector<ButtonOnScreen> PressableButtons() {
  const auto elements = ScreenElements();
  std::vector<ButtonOnScreen> buttons;
  for (const Element& element : elements | std::views::reverse) {
    auto* button = dynamic_cast<Button*>(element.control);
    if (button && !Obstacle(elements, element)) buttons.push_back({button, button->object.Path(), CenterOf(element)});
  }
  return buttons;
}

std::optional<std::string> WhyNotPressable(const Button& button) {
  const auto elements = ScreenElements();
  const auto found = std::ranges::find(elements, &button, &Element::control);
  return found == elements.end() ? "hidden" : Obstacle(elements, *found);
}

ButtonOnScreen FindPressableButton(std::string_view pathEnd) {
  for (const ButtonOnScreen& button : PressableButtons()) {
    // The list runs from the top down, so the first match is the topmost.
    if (EndsInNames(button.path, pathEnd)) return button;
  }

  const Button* likeliest = nullptr;
  for (Object* root : Scene::Current().Roots()) {
    for (const Button* button : root->GetAllInChildren<Button>()) {
      // The first match is taken in any state, and each later one that runs replaces it. With a
      // stopped, a running and another stopped match, the running one explains the failure.
      if ((!likeliest || button->IsRunning()) && EndsInNames(button->object.Path(), pathEnd)) likeliest = button;
    }
  }
  if (!likeliest) throw std::runtime_error("there is no button " + std::string(pathEnd));
  // A match without an obstacle would have been returned above, so a reason is expected here.
  throw std::runtime_error(likeliest->object.Path() + " is " + WhyNotPressable(*likeliest).value());
}

std::vector<TextOnScreen> VisibleTexts() {
  const auto elements = ScreenElements();
  const Element* cover = FindCover(elements);
  std::vector<TextOnScreen> texts;
  if (const Camera* camera = Camera::Main(); camera && !cover) AppendWorldTexts(*camera, texts);

  // `cover` points into `elements`, so the difference is its index, and what lies beneath is
  // skipped. World texts lie beneath any cover and were left out altogether.
  for (const Element& element : std::span(elements).subspan(cover ? cover - elements.data() : 0)) {
    if (SeenTextBox(element).IsEmpty()) continue;
    // The clip only decides whether the text counts; the box reported is the full extent, even for
    // one scrolled half out of view.
    texts.push_back(Describe(element, element.transform(static_cast<const Text&>(*element.graphic).Layout().extent)));
    texts.back().capHeight = DrawnCapHeight(element);
  }
  return texts;
}

bool HasMissingGlyphs(std::string_view text) {
  // Glyph index 0 means that no font has the character. Control characters such as the line feed
  // are exempt, since they aren't drawn.
  return std::ranges::any_of(DecodeUtf8(text),
                             [](char32_t code) { return code >= ' ' && Fonts::Get().Find(code).index == 0; });
}

bool IsFingerOverInterface() { return ElementUnder(ScreenElements(), Input::Position()); }

}  // namespace ui
