/*
 * Changes of place, size or parent all end in Refresh, which works out the rectangle from the
 * parent's bounds and passes the change down the tree. The position lives in the object alone, so
 * GetPlace reads it back from there.
 */
#include "engine/ui/rect.h"

#include "engine/scene/engine.h"

Rect::Rect() { Refresh(); }

void Rect::SetPlace(const Place& newPlace) {
  place = newPlace;
  object.SetLocalPosition(Vec3(place.position, object.LocalPosition().z));
  Refresh();
}

Place Rect::GetPlace() const {
  Place current = place;
  current.position = object.LocalPosition();
  return current;
}

void Rect::SetSize(Vec2 newSize) {
  // Stretched over a parent 500 wide, a wanted width of 300 is stored as -200.
  place.size = newSize - (place.anchorMax - place.anchorMin) * ParentBounds().Size();
  Refresh();
}

Vec3 Rect::Center() const { return object.TransformPoint(Vec3(Bounds().Center(), 0)); }

Box Rect::ParentBounds() const {
  const Rect* parent = object.Parent() ? object.Parent()->Get<Rect>() : nullptr;
  return parent ? parent->Bounds() : Box{};
}

void Rect::Refresh() {
  const Box parent = ParentBounds();
  const Box anchors{parent.PointAt(place.anchorMin), parent.PointAt(place.anchorMax)};
  // Stored before the children refresh, since they read these bounds. Margins wider than the
  // parent give 0, not a negative size.
  const Vec2 oldSize = std::exchange(size, glm::max(anchors.Size() + place.size, 0.0f));
  object.SetLocalOrigin(Vec3(anchors.PointAt(place.pivot), 0));

  // By index: a listener may add children.
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (Rect* child = object.Child(i).Get<Rect>()) child->Refresh();
  }
  // Raised last, so a listener finds the children already refreshed.
  if (size != oldSize) RunHandler(resized);
}

Object& AddRect(Object& parent, std::string name, const Place& place) {
  Object& child = parent.AddChild(std::move(name));
  child.Add<Rect>().SetPlace(place);
  return child;
}
