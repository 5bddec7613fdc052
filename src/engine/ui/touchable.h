#pragma once

#include "engine/ui/rect.h"

/// A control that takes the finger in its object's rectangle, and while it runs keeps it from what lies under it.
class Touchable : public Component {
 public:
  bool isInteractable = true;

 protected:
  // In screen pixels, before the frame's updates. Every press is followed by a release, also when the control is
  // switched off or a list takes the finger over.
  virtual void OnPress(Vec2 /*finger*/) {}
  /// In each later frame of the press.
  virtual void OnHold(Vec2 /*finger*/) {}
  /// `isOverThis`: the finger was lifted where it still reaches this control.
  virtual void OnRelease(bool /*isOverThis*/) {}
  /// Whether a drag that starts here goes to a scroll view around it.
  virtual bool YieldsToScrolling() const { return false; }

  /// The finger in the object's own space.
  Vec2 ToLocal(Vec2 finger) const { return object.InverseTransformPoint(Vec3(finger, object.Position().z)); }

 private:
  friend class FingerRouter;
};
