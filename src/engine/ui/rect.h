#pragma once

#include "engine/scene/object.h"
#include "engine/ui/geometry.h"

/// Points of a parent rectangle, as fractions of it.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

/// Where a rectangle lies in its parent, in canvas units, y up.
struct Place {
  Vec2 anchorMin = Anchor::Center;
  Vec2 anchorMax = Anchor::Center;
  /// Of the pivot, from the anchors.
  Vec2 position{0};
  /// Added to the span between the anchors.
  Vec2 size{0};
  Vec2 pivot = Anchor::Center;
};

/// A rectangle of that size whose centre lies at `offset` from a point of the parent.
constexpr Place At(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, offset, size}; }
/// The same from the parent's centre.
constexpr Place At(Vec2 offset, Vec2 size) { return At(Anchor::Center, offset, size); }
/// The whole parent, less margins.
constexpr Place Fill(float left, float top, float right, float bottom) {
  return {
      Anchor::BottomLeft, Anchor::TopRight, {(left - right) / 2, (bottom - top) / 2}, {-left - right, -top - bottom}};
}
constexpr Place Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }
/// The parent's full width less a margin on each side, centred at `y` from the height `anchorY` (0 bottom, 1 top).
constexpr Place Across(float anchorY, float y, float height, float margin = 0) {
  return {{0, anchorY}, {1, anchorY}, {0, y}, {-2 * margin, height}};
}

/// Makes its object a rectangle of a canvas. The object's local position is the Place's position, so tweens and
/// SetPosition move it like any object. Sizes and world positions are current at all times. A parent without a
/// Rect counts as a point.
class Rect final : public Component {
 public:
  Rect();

  void SetPlace(const Place& newPlace);
  Place GetPlace() const;
  /// The size that results, whatever the anchors.
  void SetSize(Vec2 newSize);
  Vec2 Size() const { return size; }
  /// In the object's own space, whose origin is the pivot.
  Box Bounds() const { return {-place.pivot * size, (1.0f - place.pivot) * size}; }
  /// The middle of the rectangle, in the world.
  Vec3 Center() const;

  /// Raised after the size has changed.
  sigc::signal<void()> resized;

 private:
  void OnParentChanged() override { Refresh(); }
  Box ParentBounds() const;
  void Refresh();

  /// But for the position, which the object keeps.
  Place place;
  Vec2 size{0};
};

/// A new child with a Rect and nothing else.
Object& AddRect(Object& parent, std::string name, const Place& place = Fill());
