/*
 * Arrange measures the children, derives the column widths and row heights from the largest in
 * each, and then walks a cursor through the cells. It records the items, their sizes and its own
 * size, and HasChanged compares the present state with that record, so that a frame without
 * changes costs only the comparison.
 */
#include "engine/ui/layout.h"

#include <numeric>

namespace {

// Lengths of 30 and 50 with a gap of 10 span 90. Without the test for empty, the unsigned size
// less 1 would wrap round.
float Span(const std::vector<float>& lengths, float gap) {
  return lengths.empty() ? 0 : std::reduce(lengths.begin(), lengths.end()) + gap * (lengths.size() - 1);
}

// Measuring and comparing must share this filter; otherwise the counts would differ and the table
// would be arranged in every frame.
Rect* ItemOf(const Object& child) {
  return child.IsActiveSelf() && !child.IsBeingDestroyed() ? child.Get<Rect>() : nullptr;
}

/// A side that is stretched over the parent stays so.
void PutCenter(Rect& rect, Vec2 fromTopLeft) {
  Place place = rect.GetPlace();
  for (const int axis : {0, 1}) {
    if (place.anchorMin[axis] != place.anchorMax[axis]) continue;
    place.anchorMin[axis] = place.anchorMax[axis] = Anchor::TopLeft[axis];
    // The position is the pivot's, not the centre's. With the pivot on the left edge of a 100 wide
    // item, the centre is at 50, so the pivot goes 50 left of the cell's middle.
    place.position[axis] = fromTopLeft[axis] - rect.Bounds().Center()[axis];
  }
  rect.SetPlace(place);
}

}  // namespace

void Layout::LateUpdate() {
  if (HasChanged()) Arrange();
}

bool Layout::HasChanged() const {
  size_t count = 0;
  for (const Object* child : object.Children()) {
    const Rect* rect = ItemOf(*child);
    if (!rect) continue;
    if (count == items.size() || items[count].rect.Get() != rect || items[count].size != rect->Size()) return true;
    ++count;
  }
  return count != items.size() || arrangedSize != object.Require<Rect>().Size();
}

void Layout::Arrange() {
  items.clear();
  for (const Object* child : object.Children()) {
    if (Rect* rect = ItemOf(*child)) items.push_back({rect, rect->Size()});
  }

  // At least 1, since an empty row layout would otherwise divide by 0 below. Rows are rounded up:
  // 7 items in 3 columns make (7 + 2) / 3 = 3.
  const size_t perRow = columns > 0 ? columns : std::max<size_t>(items.size(), 1);
  std::vector<float> widths(std::min(perRow, items.size()));
  std::vector<float> heights((items.size() + perRow - 1) / perRow);
  for (size_t i = 0; i < items.size(); ++i) {
    widths[i % perRow] = std::max(widths[i % perRow], items[i].size.x);
    heights[i / perRow] = std::max(heights[i / perRow], items[i].size.y);
  }
  const Vec2 table = Vec2(Span(widths, spacing.x), Span(heights, spacing.y)) + 2.0f * padding;

  Rect& rect = object.Require<Rect>();
  if (fitsContent) rect.SetSize(columns > 0 ? Vec2(rect.Size().x, table.y) : Vec2(table.x, rect.Size().y));
  // Taken after the fitting, or the layout's own resize would look like a change in the next
  // frame.
  arrangedSize = rect.Size();

  // Shares out the room left over: a table 300 wide in 400 starts at 50 when centred. The cursor
  // counts downwards while alignment counts upwards, hence 1 - y here and the -1 below.
  const Vec2 corner = (arrangedSize - table) * Vec2(alignment.x, 1 - alignment.y) + padding;
  Vec2 cursor = corner;
  for (size_t i = 0; i < items.size(); ++i) {
    const Vec2 cell{widths[i % perRow], heights[i / perRow]};
    PutCenter(*items[i].rect, (cursor + cell / 2.0f) * Vec2(1, -1));
    cursor.x += cell.x + spacing.x;
    if ((i + 1) % perRow == 0) cursor = {corner.x, cursor.y + cell.y + spacing.y};
  }
}

Layout& AddRow(Object& parent, std::string name, const Place& place, float spacing) {
  return AddGrid(parent, std::move(name), place, Layout::kOneRow, {spacing, 0});
}

Layout& AddColumn(Object& parent, std::string name, const Place& place, float spacing) {
  return AddGrid(parent, std::move(name), place, 1, {0, spacing});
}

Layout& AddGrid(Object& parent, std::string name, const Place& place, int columns, Vec2 spacing) {
  Layout& layout = AddRect(parent, std::move(name), place).Add<Layout>();
  layout.columns = columns;
  layout.spacing = spacing;
  return layout;
}
