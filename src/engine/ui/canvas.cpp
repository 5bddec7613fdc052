/*
 * Lists the process's canvases and fits the screen ones to the screen. In each input phase a
 * changed screen size is applied first and the finger is routed after it, so that touches meet
 * rectangles of the new size. Canvases enter the list on construction and leave it on destruction.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/engine.h"
#include "engine/scene/input.h"
#include "engine/ui/finger_router.h"

/// Keeps the screen canvases at the screen's size and hands them the finger, from the first canvas on.
class CanvasSystem {
 public:
  CanvasSystem() {
    Engine::Current().Hook(Phase::Input, [this] {
      FollowScreen();
      router.Step();
    });
  }

  std::vector<Canvas*> canvases;

 private:
  void FollowScreen() {
    // Stores the new size and compares the old one; the initial 0 makes the first step fit
    // everything.
    if (std::exchange(screenSize, Screen::Size()) == Screen::Size()) return;
    for (size_t i = 0; i < canvases.size(); ++i) canvases[i]->FitScreen();
  }

  Vec2 screenSize{0};
  FingerRouter router;
};

Canvas::Canvas(RenderMode mode) : mode(mode) {
  // FitScreen requires a Rect, so one must exist before it is called.
  if (!object.Get<Rect>()) object.Add<Rect>().SetPlace(Fill());
  ProcessState<CanvasSystem>().canvases.push_back(this);
  FitScreen();
}

Canvas::~Canvas() { std::erase(ProcessState<CanvasSystem>().canvases, this); }

const std::vector<Canvas*>& Canvas::All() { return ProcessState<CanvasSystem>().canvases; }

void Canvas::SetMode(RenderMode newMode) {
  mode = newMode;
  FitScreen();
}

void Canvas::KeepUpright() {
  keepsUpright = true;
  FitScreen();
}

Vec2 Canvas::Reference() { return Screen::Width() > Screen::Height() ? Vec2(kReference.y, kReference.x) : kReference; }

float Canvas::ScaleFactor() {
  // The smaller ratio lets the whole reference fit. A 2272 x 1136 screen against 1136 x 640 gives
  // 2 and 1.775; at 1.775 the canvas is 1280 x 640 units.
  const Vec2 scales = Screen::Size() / Reference();
  return std::min(scales.x, scales.y);
}

float Canvas::UprightScaleFactor() {
  const Vec2 scales = Screen::Size() / kReference;
  return std::min(scales.x, scales.y);
}

void Canvas::FitScreen() {
  const Object* parent = object.Parent();
  isNested = mode != RenderMode::World && parent && parent->GetInParent<Canvas>();
  // World and nested canvases keep the place they were given.
  if (mode == RenderMode::World || isNested) return;

  const float scale = keepsUpright ? UprightScaleFactor() : ScaleFactor();
  object.Require<Rect>().SetPlace(At({}, Screen::Size() / scale));
  object.SetPosition(Vec3(Screen::Size() / 2.0f, 0)).SetRotation(kNoRotation);
  // Cancels the parent's scale: a wanted 3 under a parent at 2 becomes 1.5. The floor avoids
  // dividing by a parent scaled to 0.
  object.SetLocalScale(scale / (parent ? glm::max(parent->WorldScale(), 1e-6f) : Vec3(1)));
}

Canvas& AddCanvas(Object* parent, std::string name, int order) {
  Canvas& canvas = Object::Create(std::move(name), parent).Add<Canvas>();
  canvas.order = order;
  return canvas;
}

Canvas& AddWorldCanvas(Object& parent, std::string name, Vec2 size, float unit) {
  // The rectangle comes first, so that the canvas finds it and keeps its size.
  return AddRect(parent, std::move(name), At({}, size)).SetLocalScale(unit).Add<Canvas>(RenderMode::World);
}
