/*
 * Moves a content rectangle behind a mask along one axis. Dragging, gliding and coasting all end
 * in MoveContent, which places the content and calls OnMoved. The position is not stored but read
 * back from the content, so a tween on the content itself is respected. After a release,
 * LateUpdate uses up the speed that the last OnHold left. StopMoving clears the glide, the speed
 * and the drag before another motion takes over.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/time.h"
#include "engine/ui/canvas.h"

namespace {

// Speeds are canvas units a second; rates are the exponent of a decay over a second.
constexpr float kRestingSpeed = 8;
constexpr float kRushingSpeed = 250;
constexpr float kTopSpeed = 6000;
constexpr float kFrictionRate = 2.4f;
constexpr float kBeyondEndFrictionRate = 30;
constexpr float kSpringRate = 12;
constexpr float kSpeedTrackingRate = 25;

constexpr float kWheelStep = 140;
constexpr float kWheelSeconds = 0.18f;

// The share that is left after this frame. It gives the same result at any frame rate, as shares
// multiply: a rate of 12 over 1/60 s leaves exp(-0.2), about 0.82.
float Decay(float rate) { return std::exp(-rate * Time::RealDelta()); }

/// How far the content follows a pull beyond its end: ever less, and never by `limit`.
float Stretch(float pull, float limit) { return pull * limit / (2 * limit + std::abs(pull)); }

// The inverse of Stretch. With a limit of 100, a pull of 200 shows as 50, and 50 gives 200 again.
// The floor of 1 avoids a division by zero where the stretch reaches the limit.
float PullFor(float stretch, float limit) { return 2 * limit * stretch / std::max(limit - std::abs(stretch), 1.0f); }

}  // namespace

ScrollView::ScrollView(ScrollDirection direction)
    : content(AddRect(object, "content").Get<Rect>()), direction(direction) {
  object.Add<Mask>();
  HangContent(0);
}

void ScrollView::HangContent(float length) {
  content->SetPlace(direction == ScrollDirection::Vertical
                        ? Place{Anchor::TopLeft, Anchor::TopRight, {}, {0, length}, Anchor::Top}
                        : Place{Anchor::BottomLeft, Anchor::TopLeft, {}, {length, 0}, Anchor::Left});
}

void ScrollView::SetDirection(ScrollDirection newDirection) {
  if (newDirection == direction) return;

  // Read before the direction changes, because Axis() would then pick the other side.
  const float length = content->Size()[Axis()];
  direction = newDirection;
  StopMoving();
  HangContent(length);
  OnDirectionChanged();
}

void ScrollView::SetContentLength(float length) {
  Place place = content->GetPlace();
  place.size[Axis()] = length;
  content->SetPlace(place);
}

float ScrollView::ViewLength() const { return object.Require<Rect>().Size()[Axis()]; }

float ScrollView::Position() const { return Along(content->object.LocalPosition()); }

// Content shorter than its view gives 0, which keeps the bounds in Clamped in order, as std::clamp
// demands.
float ScrollView::MaxPosition() const { return std::max(content->Size()[Axis()] - ViewLength(), 0.0f); }

void ScrollView::SetPosition(float position) {
  StopMoving();
  MoveContent(Clamped(position));
}

void ScrollView::SetNormalizedPosition(float fraction) {
  // Position 0 is the top, but a vertical fraction of 1 means the top, hence the flip.
  SetPosition(MaxPosition() * (direction == ScrollDirection::Vertical ? 1 - fraction : fraction));
}

Tween ScrollView::ScrollTo(float position, float seconds) {
  StopMoving();
  glideTarget = Clamped(position);
  glide = tween::Value(*this, Position(), glideTarget, seconds, [this](float now) { MoveContent(now); }).InRealTime();
  return glide;
}

void ScrollView::MoveContent(float position) {
  content->object.SetLocalPosition(direction == ScrollDirection::Vertical ? kUp * position : -kRight * position);
  OnMoved();
}

void ScrollView::StopMoving() {
  glide.Kill();
  speed = 0;
  isDragged = false;
}

void ScrollView::OnPress(Vec2 finger) {
  StopMoving();
  isDragged = true;
  const float inside = Clamped(Position());
  // PullFor undoes the stretch, so content caught while beyond its end does not jump: an unmoved
  // finger gives the same position in OnHold.
  grip = inside + PullFor(Position() - inside, ViewLength() / 2 + 1) - Along(ToLocal(finger));
}

void ScrollView::OnHold(Vec2 finger) {
  // SetPosition or ScrollTo may have ended the drag under the finger. It then takes a new grip
  // where the content now lies.
  if (!isDragged) return OnPress(finger);

  const float wanted = grip + Along(ToLocal(finger));
  const float position = Clamped(wanted) + Stretch(wanted - Clamped(wanted), ViewLength() / 2 + 1);
  // Must come before MoveContent, since Position() reads where the content was in the last frame.
  const float latest = std::clamp((position - Position()) / Time::RealDelta(), -kTopSpeed, kTopSpeed);
  // Smooths the speed, so that one uneven frame does not decide the coasting. At 1/60 s about 0.66
  // of the old speed remains.
  speed = Lerp(latest, speed, Decay(kSpeedTrackingRate));
  MoveContent(position);
}

bool ScrollView::IsRushing() const { return std::abs(speed) > kRushingSpeed; }

void ScrollView::TurnWheel(float notches) {
  // Notches add up during a glide: two quick ones of -1 from position 0 aim at 280, wherever the
  // glide has got to.
  ScrollTo((glide.IsPlaying() ? glideTarget : Position()) - notches * kWheelStep, kWheelSeconds);
}

void ScrollView::LateUpdate() {
  const float inside = Clamped(Position());
  const float beyond = Position() - inside;
  if (isDragged || (speed == 0 && beyond == 0)) return;

  speed *= Decay(beyond == 0 ? kFrictionRate : kBeyondEndFrictionRate);
  // A decay never reaches zero by itself. Without this cut, and the one at 0.3 below, the early
  // return would not be taken again.
  if (std::abs(speed) < kRestingSpeed) speed = 0;
  const float stillBeyond = std::abs(beyond) < 0.3f ? 0 : beyond * Decay(kSpringRate);
  MoveContent(inside + stillBeyond + speed * Time::RealDelta());
}

ScrollView& AddScrollView(Object& parent, std::string name, const Place& place, ScrollDirection direction,
                          float contentLength) {
  ScrollView& view = AddRect(parent, std::move(name), place).Add<ScrollView>(direction);
  view.SetContentLength(contentLength);
  return view;
}
