#pragma once

#include "engine/resources/resources.h"
#include "engine/ui/rect.h"

/// Takes the finger in its rectangle. `clicked` is raised when it goes down and up there without scrolling a list.
class Button : public Component {
 public:
  bool isInteractable = true;
  /// Shown on the object's Image while pressed, when set.
  Sprite pressedSprite;
  sigc::signal<void()> clicked;

  bool IsPressed() const;
  /// Calls `slot`, a callable or a member function of `owner`, on each click for as long as `owner` lives.
  template <class Slot>
  void OnClick(Component& owner, Slot slot) {
    owner.Listen(clicked, std::move(slot));
  }
};
