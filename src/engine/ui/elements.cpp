/*
 * Flattens the object trees of canvases into lists of elements, bottom first, in which each
 * element already carries the alpha, clip and input flags that it gets from above. For the screen,
 * LayerOf gathers what lies above each canvas, the layers are sorted by rank, and Walk lists them
 * one after another. ElementUnder and FindCover read such a list backwards, so that the topmost
 * match wins. World canvases go another way: WorldCanvasesSeenBy picks and sorts them for a
 * camera, and AppendWorldElements lists one of them in its own units.
 */
#include "engine/ui/elements.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <ranges>

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"
#include "engine/scene/input.h"
#include "engine/ui/button.h"

namespace {

/// Much quicker than a dynamic_cast that fails. The game is one executable, in which a type has one type_info.
template <class Final>
const Final* Exactly(const Component& component) {
  // A class derived from Final does not match, as the type must be the very same.
  return &typeid(component) == &typeid(Final) ? static_cast<const Final*>(&component) : nullptr;
}

// What one object's components add to the walk. Where two components fill the same field, the
// later one wins.
struct Parts {
  const Rect* rect = nullptr;
  const Canvas* canvas = nullptr;
  const CanvasGroup* group = nullptr;
  const Graphic* graphic = nullptr;
  Touchable* control = nullptr;
  bool masks = false;

  explicit Parts(const Object& object) {
    for (const auto& component : object.Components()) {
      if (auto* found = Exactly<Rect>(*component)) {
        rect = found;
      } else if (auto* found = Exactly<Canvas>(*component)) {
        canvas = found;
      } else if (component->IsRunning()) {
        // Rect and Canvas are taken above even when they do not run, so Visit and LayerOf test a
        // canvas themselves; all else counts only while it runs.
        TakeRunning(*component);
      }
    }
  }

  void TakeRunning(Component& component) {
    if (auto* found = Exactly<CanvasGroup>(component)) {
      group = found;
    } else if (Exactly<Mask>(component)) {
      masks = true;
    } else if (auto* found = dynamic_cast<const Graphic*>(&component)) {
      graphic = found;
    } else if (auto* found = dynamic_cast<Touchable*>(&component)) {
      control = found;
    }
  }
};

// Groups can only reduce: alpha 0.5 within alpha 0.5 gives 0.25, and a flag cleared above stays
// cleared below.
void ApplyGroup(const CanvasGroup* group, Element& state) {
  if (!group) return;
  state.alpha *= Clamp01(group->alpha);
  state.isInteractable &= group->isInteractable;
  state.takesInput &= group->blocksInput;
}

/// Lists the elements of one canvas.
struct Walk {
  const Canvas& canvas;
  std::vector<Element>& elements;
  /// Set for a world canvas, which draws the canvases nested in it as plain groups.
  const Mat4* fromWorld = nullptr;

  // Lists a parent before its children, so that they lie on top of it. `state` is a copy, which
  // keeps one child's group or mask from reaching its siblings.
  void Visit(const Object& object, Element state) const {
    const Parts parts(object);
    // On the screen a nested canvas ends the walk, since ScreenElements lists it as a layer of its
    // own; going on would list it twice.
    if (parts.canvas && parts.canvas != &canvas) {
      if (!fromWorld || !parts.canvas->IsNested() || !parts.canvas->IsRunning()) return;
    }
    ApplyGroup(parts.group, state);
    // Drops the controls below as well: what is fully faded takes no touch.
    if (state.alpha <= 0) return;

    if (parts.rect && (parts.graphic || parts.control || parts.masks)) {
      state.bounds = parts.rect->Bounds();
      state.transform = Affine::Of(fromWorld ? *fromWorld * object.WorldMatrix() : object.WorldMatrix());
      state.graphic = parts.graphic;
      state.control = parts.control;
      // Listed before the mask narrows the clip, so a mask cuts its children but not its own
      // graphic.
      if (parts.graphic || parts.control) elements.push_back(state);
      // The clip stays an upright box: a 100 by 100 mask turned by 45 degrees clips to about 141
      // by 141.
      if (parts.masks) state.clip = state.clip.Within(state.transform(state.bounds));
      if (state.clip.IsEmpty()) return;
    }
    for (const Object* child : object.Children()) {
      if (child->IsActive()) Visit(*child, state);
    }
  }
};

struct ScreenLayer {
  const Canvas* canvas;
  Element inherited;

  // False sorts before true, so canvases of cameras come first, by depth and then by order. One at
  // depth 5 with order 9 gives (false, 5, 9) and lies below an overlay of order -1, which gives
  // (true, 0, -1).
  auto Rank() const {
    const Canvas* ofCamera = inherited.cameraCanvas;
    return std::tuple(!ofCamera, ofCamera ? ofCamera->camera->depth : 0, canvas->order);
  }
};

// Null for a canvas that is no screen layer: one that is stopped or in the world, or lies below
// such a canvas.
std::optional<ScreenLayer> LayerOf(const Canvas& canvas) {
  if (!canvas.IsRunning() || canvas.Mode() == RenderMode::World) return std::nullopt;

  Element state{.clip = {{}, Screen::Size()}};
  const Canvas* outermost = &canvas;
  // Going upwards gives the same state as going down would, since alphas multiply, flags combine
  // by "and", and clips intersect.
  for (const Object* above = canvas.object.Parent(); above; above = above->Parent()) {
    const Parts parts(*above);
    ApplyGroup(parts.group, state);
    if (parts.masks && parts.rect)
      state.clip = state.clip.Within(Affine::Of(above->WorldMatrix())(parts.rect->Bounds()));
    if (!parts.canvas) continue;
    if (!parts.canvas->IsRunning() || parts.canvas->Mode() == RenderMode::World) return std::nullopt;
    outermost = parts.canvas;
  }

  // The outermost canvas decides for all nested in it. Without a running camera that has no
  // target, `cameraCanvas` stays null and the layer ranks with the overlays.
  const Camera* camera = outermost->Mode() == RenderMode::Camera ? outermost->camera.Get() : nullptr;
  if (camera && camera->IsRunning() && !camera->target) state.cameraCanvas = outermost;
  return ScreenLayer{&canvas, state};
}

bool IsCover(const Element& element) {
  // Half a pixel of slack at each edge, so that rounding in the transforms does not disqualify a
  // full-screen image.
  const Box screen = Box{{}, Screen::Size()}.Grown(Vec2(-0.5f));
  if (!element.transform(element.bounds).Within(element.clip).Contains(screen)) return false;

  const auto* image = dynamic_cast<const Image*>(element.graphic);
  // The test above used the box around the element, which a turned image does not fill; hence it
  // must be upright too.
  if (!image || !element.transform.IsUpright() || element.alpha * image->color.a * image->bottomTint.a < 1)
    return false;
  // `fillAmount` has no say when the fill is Whole.
  if (image->fill != Image::Fill::Whole && image->fillAmount < 1) return false;
  const Sprite& sprite = element.ShownSprite();
  // A plain fill covers by its color alone. A sprite fitted Inside may leave margins.
  return !sprite || (image->fit != Image::Fit::Inside && IsOpaque(sprite));
}

}  // namespace

const Sprite& Element::ShownSprite() const {
  // Outlives the call, since a reference to it is returned.
  static const Sprite kNone;
  const auto* image = dynamic_cast<const Image*>(graphic);
  if (!image) return kNone;

  const auto* button = dynamic_cast<const Button*>(control);
  return button && button->IsPressed() && button->pressedSprite ? button->pressedSprite : image->sprite;
}

std::vector<Element> ScreenElements() {
  std::vector<ScreenLayer> layers;
  for (const Canvas* canvas : Canvas::All()) {
    if (const auto layer = LayerOf(*canvas)) layers.push_back(*layer);
  }
  // Stable, so canvases of equal rank keep their order in Canvas::All() from frame to frame.
  std::ranges::stable_sort(layers, {}, &ScreenLayer::Rank);

  std::vector<Element> elements;
  for (const auto& [canvas, inherited] : layers) Walk{*canvas, elements}.Visit(canvas->object, inherited);
  return elements;
}

const Element* ElementUnder(std::span<const Element> elements, Vec2 finger) {
  for (const Element& element : elements | std::views::reverse) {
    // A control stops the finger whatever its graphic says. Walk lists nothing without a graphic
    // or a control, so `graphic` is set where it is read. An element that is not interactable
    // still blocks what lies beneath.
    const bool blocks = element.takesInput && (element.control || element.graphic->blocksInput);
    if (blocks && element.clip.Contains(finger) && element.transform.Covers(element.bounds, finger)) return &element;
  }
  return nullptr;
}

const Element* FindCover(std::span<const Element> elements) {
  for (const Element& element : elements | std::views::reverse) {
    if (IsCover(element)) return &element;
  }
  return nullptr;
}

// Needs a sprite that is not null; IsCover tests that first.
bool IsOpaque(const Sprite& sprite) { return sprite->IsFromFile() && sprite->IsOpaque(); }

std::vector<SeenCanvas> WorldCanvasesSeenBy(const Camera& camera, const Mat4& projection) {
  const Mat4 view = camera.ViewMatrix();
  std::vector<SeenCanvas> seen;
  for (const Canvas* canvas : Canvas::All()) {
    const Object& object = canvas->object;
    if (!canvas->IsRunning() || canvas->Mode() != RenderMode::World || !(camera.layerMask >> object.layer & 1))
      continue;

    const Vec3 scale = object.WorldScale();
    Mat4 toView = view * object.WorldMatrix();
    // Keeps the place and the scale but drops the rotation, which leaves the canvas parallel to
    // the view plane.
    if (canvas->facesCamera) toView = glm::scale(glm::translate(Mat4(1), Vec3(toView[3])), scale);
    // Depth is judged at the canvas's origin alone. A scale of zero would also leave
    // AppendWorldElements without an inverse matrix.
    if (toView[3].z < camera.nearPlane || toView[3].z > camera.farPlane || scale.x * scale.y * scale.z == 0) continue;

    // Generous, since children may reach out of the canvas.
    const float reach = 2 * glm::length(object.Require<Rect>().Size() * Vec2(scale));
    const Mat4 toClip = projection * toView;
    // How far the origin lies outside the clip range -w to w once the reach is allowed for. With w
    // 10 and a projected reach of 5, an x of 14 gives -1 and is kept; 16 gives 1 and is dropped.
    const Vec2 beyond =
        glm::abs(Vec2(toClip[3])) - toClip[3].w - reach * glm::abs(Vec2(projection[0].x, projection[1].y));
    if (beyond.x <= 0 && beyond.y <= 0) seen.push_back({canvas, toClip});
  }
  // Within one order, the larger clip-space z comes first and so lies beneath.
  std::ranges::stable_sort(seen, {},
                           [](const SeenCanvas& each) { return std::pair(each.canvas->order, -each.toClip[3].z); });
  return seen;
}

void AppendWorldElements(const Canvas& canvas, std::vector<Element>& elements) {
  const Mat4 fromWorld = glm::affineInverse(canvas.object.WorldMatrix());
  // The clip is practically endless until a mask narrows it. No camera enters here, so the list
  // fits any camera's `toClip`.
  Walk{canvas, elements, &fromWorld}.Visit(canvas.object, {.clip = Box{}.Grown(Vec2(1e9f))});
}
