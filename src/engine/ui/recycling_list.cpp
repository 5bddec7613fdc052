/*
 * Measure asks the delegate for every length and lays the cells out as spans, without making
 * objects. ShowCells then finds the spans in view and asks the delegate only for those not yet
 * shown; it answers through TakeCell, which prefers an idle object from the pool. `cells` is that
 * pool and `visible` says which index shows which object; a cell missing from `visible` is
 * switched off and idle.
 */
#include "engine/ui/recycling_list.h"

#include <stdexcept>

#include "engine/scene/engine.h"

void RecyclingList::Reload() {
  Measure();
  SetPosition(0);
}

void RecyclingList::Refresh() {
  Measure();
  SetPosition(Position());
}

void RecyclingList::Measure() {
  // No index lies in an empty range, so every cell goes idle and is filled anew afterwards.
  RecycleOutside(0, 0);
  spans.clear();
  // The delegate is a bare pointer, so its owner's reference must be tested before each use.
  const int count = delegateOwner ? delegate->CellCount() : 0;
  for (int index = 0; index < count; ++index) {
    // With padding 10, spacing 5 and sizes 40 and 60, the spans are 10 to 50 and 55 to 115, and
    // the content is 125 long.
    const float start = spans.empty() ? padding : spans.back().end + spacing;
    spans.push_back({start, start + delegate->CellSize(index)});
  }
  SetContentLength(spans.empty() ? 0 : spans.back().end + padding);
}

Object& RecyclingList::TakeCell(const Template& recipe) {
  // Drops cells whose object was destroyed elsewhere, before an idle one among them could be
  // handed out.
  std::erase_if(cells, [](const Cell& cell) { return !cell.object; });
  for (Cell& cell : cells) {
    if (!cell.isIdle || cell.kind != recipe.name) continue;
    cell.isIdle = false;
    cell.object->SetActive(true);
    return *cell.object;
  }

  Object& view = Instantiate(recipe, &content->object);
  // Remembers the place as the template has it, because PlaceCell changes the object's own and
  // must start from the original at each reuse.
  cells.push_back({view, recipe.name, view.Require<Rect>().GetPlace()});
  return view;
}

void RecyclingList::JumpTo(int index, float alignment) { SetPosition(PositionShowing(index, alignment)); }

Tween RecyclingList::TweenTo(int index, float seconds, float alignment) {
  return ScrollTo(PositionShowing(index, alignment), seconds);
}

float RecyclingList::CellStart(int index) const { return SpanOf(index).start; }

RecyclingList::Span RecyclingList::SpanOf(int index) const {
  return spans.empty() ? Span{} : spans[std::clamp(index, 0, static_cast<int>(spans.size()) - 1)];
}

float RecyclingList::PositionShowing(int index, float alignment) const {
  const Span span = SpanOf(index);
  // For a cell from 300 to 400, padding 10 and a view of 200, the ends are 290 and 210; an
  // alignment of 0.5 gives 250, with the cell's middle at the view's.
  return Lerp(span.start - padding, span.end + padding - ViewLength(), alignment);
}

// The view may have been resized, or the content moved by a tween of the game's.
void RecyclingList::LateUpdate() {
  ScrollView::LateUpdate();
  ShowCells();
}

void RecyclingList::ShowCells() {
  // Both searches need the spans in ascending order. A cell that merely touches an edge of the
  // view is left out.
  const int first = std::ranges::upper_bound(spans, Position(), {}, &Span::end) - spans.begin();
  const int last = std::ranges::lower_bound(spans, Position() + ViewLength(), {}, &Span::start) - spans.begin();
  RecycleOutside(first, last);

  for (int index = first; index < last && delegateOwner; ++index) {
    // Entered first, so that a cell that fails is not asked for again in every frame.
    if (!visible.try_emplace(index).second) continue;
    RunHandler([&] {
      Object& view = delegate->CellView(*this, index);
      PlaceCell(view, SpanOf(index));
      visible[index] = view;
    });
    // The entry stays empty if the cell wasn't finished, yet TakeCell may already have switched an
    // object on; this puts it back to rest.
    if (!visible[index]) RestUnshownCells();
  }
}

void RecyclingList::PlaceCell(Object& view, Span span) {
  Place place = CellOf(view).templatePlace;
  const int along = Axis();
  const int across = 1 - along;
  // A stretched side holds only a margin, such as -8, so the cell's length is added before the
  // anchors are joined below: 60 gives 52.
  if (place.anchorMin[along] != place.anchorMax[along]) place.size[along] += span.end - span.start;
  if (place.anchorMin[across] == place.anchorMax[across]) {
    place.anchorMin[across] = place.anchorMax[across] = 0.5f;
    place.position[across] = 0;
  }
  place.pivot = Anchor::Center;
  place.anchorMin[along] = place.anchorMax[along] = Anchor::TopLeft[along];
  // Vertical lists run downwards while y points up.
  place.position[along] = (Lead() + (span.start + span.end) / 2) * (Direction() == ScrollDirection::Vertical ? -1 : 1);
  view.Require<Rect>().SetPlace(place);
}

float RecyclingList::Lead() const {
  // Content of 125 in a view of 300 begins at 87.5; longer content gives 0.
  const float length = spans.empty() ? 0 : spans.back().end + padding;
  return centresShortContent ? std::max(0.0f, (ViewLength() - length) / 2) : 0;
}

void RecyclingList::RecycleOutside(int first, int last) {
  const auto isOutside = [&](const auto& entry) { return entry.first < first || entry.first >= last; };
  if (std::erase_if(visible, isOutside) > 0) RestUnshownCells();
}

void RecyclingList::RestUnshownCells() {
  for (Cell& cell : cells) {
    const auto showsIt = [&](const auto& entry) { return entry.second == cell.object; };
    cell.isIdle = std::ranges::none_of(visible, showsIt);
    if (cell.isIdle && cell.object) cell.object->SetActive(false);
  }
}

RecyclingList::Cell& RecyclingList::CellOf(const Object& view) {
  const auto found = std::ranges::find_if(cells, [&](const Cell& cell) { return cell.object.Get() == &view; });
  // An object that the delegate made itself has no template place to start from.
  if (found == cells.end()) throw std::logic_error(view.name + " did not come from TakeCell");
  return *found;
}

RecyclingList& AddRecyclingList(Object& parent, std::string name, const Place& place, ScrollDirection direction) {
  return AddRect(parent, std::move(name), place).Add<RecyclingList>(direction);
}
