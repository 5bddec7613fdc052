#pragma once

#include "engine/ui/rect.h"

/// Sets its object's active children out as a table, from the top left in sibling order. Each keeps its size and is
/// centred in its cell. It follows changes before the frame is drawn, and otherwise leaves the children alone.
class Layout : public Component {
 public:
  static constexpr int kOneRow = 0;

  int columns = kOneRow;
  Vec2 spacing{0};
  /// Kept free on both sides.
  Vec2 padding{0};
  /// Where the table lies in a rectangle of another size.
  Vec2 alignment = Anchor::Center;
  /// Makes the rectangle as long as the table: as wide for one row, otherwise as high. For a scroll view's content.
  bool fitsContent = false;

  /// For a caller that needs the positions at once.
  void Arrange();

 private:
  struct Item {
    Ref<Rect> rect;
    Vec2 size;
  };

  void Start() override { Arrange(); }
  void LateUpdate() override;
  bool HasChanged() const;

  std::vector<Item> items;
  Vec2 arrangedSize{0};
};

// A new child with a Rect and a Layout; put the items under its `object`.
Layout& AddRow(Object& parent, std::string name, const Place& place, float spacing);
Layout& AddColumn(Object& parent, std::string name, const Place& place, float spacing);
Layout& AddGrid(Object& parent, std::string name, const Place& place, int columns, Vec2 spacing);
