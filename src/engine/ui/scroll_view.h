#pragma once

#include "engine/motion/tween.h"
#include "engine/ui/touchable.h"

enum class ScrollDirection { Vertical, Horizontal };

/// A window on a longer content, moved by a drag (also one that starts on a button) or the wheel. It coasts when let
/// go and springs back from beyond its ends, in real time. It gives its object a Mask and a child named "content".
class ScrollView : public Touchable {
 public:
  explicit ScrollView(ScrollDirection direction = ScrollDirection::Vertical);

  /// The parent of what scrolls. It spans the view across and hangs by its top or left edge, so its local position is
  /// (0, Position()) or (-Position(), 0) and may be tweened.
  const Ref<Rect> content;

  ScrollDirection Direction() const { return direction; }
  /// Keeps the content's length and goes back to the start.
  void SetDirection(ScrollDirection newDirection);
  /// Or give the content a Layout that fits it.
  void SetContentLength(float length);
  float ViewLength() const;

  /// Canvas units from the top or the left.
  float Position() const;
  float MaxPosition() const;
  // These three stay within the ends and stop any motion.
  void SetPosition(float position);
  /// 0 shows the left or the bottom end, 1 the right or the top.
  void SetNormalizedPosition(float fraction);
  /// A touch ends the tween.
  Tween ScrollTo(float position, float seconds);

 protected:
  /// 0 for x, 1 for y.
  int Axis() const { return direction == ScrollDirection::Vertical; }
  void LateUpdate() override;
  void OnDisable() override { StopMoving(); }
  virtual void OnMoved() {}
  virtual void OnDirectionChanged() {}

 private:
  friend class FingerRouter;

  void OnPress(Vec2 finger) override;
  void OnHold(Vec2 finger) override;
  void OnRelease(bool /*isOverThis*/) override { isDragged = false; }
  bool IsRushing() const;
  void TurnWheel(float notches);

  void HangContent(float length);
  void MoveContent(float position);
  void StopMoving();
  float Along(Vec2 offset) const { return direction == ScrollDirection::Vertical ? offset.y : -offset.x; }
  float Clamped(float position) const { return std::clamp(position, 0.0f, MaxPosition()); }

  ScrollDirection direction;
  bool isDragged = false;
  /// The position less the finger's, when the drag began.
  float grip = 0;
  float speed = 0;
  Tween glide;
  float glideTarget = 0;
};

ScrollView& AddScrollView(Object& parent, std::string name, const Place& place,
                          ScrollDirection direction = ScrollDirection::Vertical, float contentLength = 0);
