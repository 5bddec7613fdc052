/*
 * Follows one finger from press to release and hands it to one control at a time, kept in `held`.
 * TouchAt lists the screen's elements afresh for each question, and a drag along a list moves the
 * hold from the control to its ScrollView.
 */
#include "engine/ui/finger_router.h"

#include "engine/scene/engine.h"
#include "engine/scene/input.h"
#include "engine/ui/elements.h"
#include "engine/ui/scroll_view.h"

namespace {

/// In screen pixels: a shorter drag along a list is still a tap.
constexpr float kDragThreshold = 24;

bool IsUsable(const Touchable& control) {
  return control.IsRunning() && control.isInteractable && !control.object.IsBeingDestroyed();
}

struct Touch {
  Touchable* control = nullptr;
  /// The nearest at or above what was touched.
  ScrollView* scrollView = nullptr;
};

ScrollView* ScrollViewAround(const Object& object) {
  // Only the nearest view counts: if it is unusable, none further up is tried.
  auto* view = object.GetInParent<ScrollView>();
  return view && IsUsable(*view) ? view : nullptr;
}

Touch TouchAt(Vec2 finger) {
  const auto elements = ScreenElements();
  const Element* element = ElementUnder(elements, finger);
  // The element has stopped the finger, so nothing beneath it is touched either.
  if (!element || !element->isInteractable) return {};
  return {element->control && IsUsable(*element->control) ? element->control : nullptr,
          ScrollViewAround(element->GetObject())};
}

}  // namespace

void FingerRouter::Step() {
  const Vec2 finger = Input::Position();
  if (held) Hold(finger);
  // Hold may have let go, hence the second test of `held`. Pressing comes last, so a release and a
  // new press in one frame both count.
  if (held && Input::WasReallyReleased()) Release(TouchAt(finger).control == held.Get());
  if (Input::WasReallyPressed()) Press(finger);
  if (Input::Wheel() != 0 && !held) TurnWheel(finger, Input::Wheel());
}

void FingerRouter::Press(Vec2 finger) {
  const auto [control, scrollView] = TouchAt(finger);
  pressedAt = finger;

  // A touch that catches a rushing list presses nothing in it.
  if (scrollView && (!control || scrollView->IsRushing())) return Grab(*scrollView, finger);
  if (scrollView) scrollView->StopMoving();
  if (control) Grab(*control, finger);
}

void FingerRouter::Hold(Vec2 finger) {
  // A control that became unusable while held still gets its OnRelease, but not as a tap.
  if (!IsUsable(*held)) return Release(false);

  ScrollView* view = held->YieldsToScrolling() ? ScrollViewAround(held->object) : nullptr;
  if (view && std::abs((finger - pressedAt)[view->Axis()]) > kDragThreshold) {
    Release(false);
    // Starts at the place of the press, so the drag up to the threshold is not lost: pressed at
    // 100 and now at 130, the list gets all 30 pixels.
    Grab(*view, pressedAt);
  }
  RunHandler([&] { held->OnHold(finger); });
}

void FingerRouter::Grab(Touchable& control, Vec2 finger) {
  held = control;
  RunHandler([&] { control.OnPress(finger); });
}

void FingerRouter::Release(bool isOverHeld) {
  // Emptied before the handler runs, so OnRelease already finds nothing held.
  Touchable& control = *std::exchange(held, nullptr);
  RunHandler([&] { control.OnRelease(isOverHeld); });
}

void FingerRouter::TurnWheel(Vec2 finger, float notches) {
  if (ScrollView* view = TouchAt(finger).scrollView) view->TurnWheel(notches);
}
