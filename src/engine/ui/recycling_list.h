#pragma once

#include <map>

#include "engine/ui/scroll_view.h"

class RecyclingList;

/// What a list asks about its cells. A component implements it.
class ListDelegate {
 public:
  virtual int CellCount() = 0;
  /// Along the list, in canvas units.
  virtual float CellSize(int index) = 0;
  /// Answers `list.TakeCell(...)`, filled for that index. The cell may have shown another before.
  virtual Object& CellView(RecyclingList& list, int index) = 0;

 protected:
  ~ListDelegate() = default;
};

/// A scroll view that has objects only for the cells in sight, and uses them again as it moves. A cell keeps the size
/// of its template's Rect and is centred in its stretch of the list; a side that the template stretches fills it.
class RecyclingList : public ScrollView {
 public:
  using ScrollView::ScrollView;

  // Read by Reload.
  float spacing = 0;
  /// Before the first cell and after the last.
  float padding = 0;
  /// Lays cells that do not fill the view in its middle rather than at its start.
  bool centresShortContent = false;

  /// The list is empty until Reload, and asks nothing once the delegate is gone.
  template <class Delegate>
  void SetDelegate(Delegate& newDelegate) {
    delegate = &newDelegate;
    delegateOwner = static_cast<Component&>(newDelegate);
  }
  /// Asks for everything again and shows the start.
  void Reload();
  /// The same without moving.
  void Refresh();

  /// For CellView: an idle cell made from the template of that name, or else a new one.
  Object& TakeCell(const Template& recipe);
  template <class Cell>
  Cell& TakeCell(const Template& recipe) {
    return TakeCell(recipe).Require<Cell>();
  }

  // `alignment` is where the cell comes to lie in the view: 0 at its start, 0.5 in the middle, 1 at its end.
  void JumpTo(int index, float alignment = 0);
  Tween TweenTo(int index, float seconds, float alignment = 0);
  /// The scroll position at which the cell begins. An index out of range counts as the nearest.
  float CellStart(int index) const;
  /// The cells in sight, by index.
  const std::map<int, Ref<Object>>& VisibleCells() const { return visible; }

 private:
  struct Span {
    float start, end;
  };
  struct Cell {
    Ref<Object> object;
    std::string kind;
    Place templatePlace;
    bool isIdle = false;
  };

  void LateUpdate() override;
  void OnMoved() override { ShowCells(); }
  void OnDirectionChanged() override { Reload(); }

  void Measure();
  void ShowCells();
  void PlaceCell(Object& view, Span span);
  void RecycleOutside(int first, int last);
  void RestUnshownCells();
  Cell& CellOf(const Object& view);
  Span SpanOf(int index) const;
  float PositionShowing(int index, float alignment) const;
  /// Before the first cell's padding.
  float Lead() const;

  ListDelegate* delegate = nullptr;
  Ref<Component> delegateOwner;
  std::vector<Span> spans;
  std::vector<Cell> cells;
  std::map<int, Ref<Object>> visible;
};

RecyclingList& AddRecyclingList(Object& parent, std::string name, const Place& place,
                                ScrollDirection direction = ScrollDirection::Vertical);
