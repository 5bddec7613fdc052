#pragma once

#include "engine/resources/resources.h"
#include "engine/ui/touchable.h"

/// Takes the finger in its rectangle. `clicked` is raised when it goes down and up there without scrolling a list.
class Button : public Touchable {
 public:
  /// Shown on the object's Image while pressed, when set.
  Sprite pressedSprite;
  sigc::signal<void()> clicked;

  bool IsPressed() const { return isPressed && isInteractable; }
  /// Calls `slot`, a callable or a member function of `owner`, on each click for as long as `owner` lives.
  template <class Slot>
  void OnClick(Component& owner, Slot slot) {
    owner.Listen(clicked, std::move(slot));
  }

 private:
  bool YieldsToScrolling() const override { return true; }
  void OnPress(Vec2 /*finger*/) override { isPressed = true; }
  void OnHold(Vec2 finger) override;
  void OnRelease(bool isOverThis) override;

  bool isPressed = false;
};
