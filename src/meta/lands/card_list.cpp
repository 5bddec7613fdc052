#include "meta/lands/card_list.h"

#include "shell/kit/kit.h"

RecyclingList& AddCardList(Object& page, std::string name, float top) {
  constexpr float kTitleHeight = 128;
  RecyclingList& list = AddRecyclingList(page, std::move(name), Fill(0, kTitleHeight + top, 0, 0),
                                         ByOrientation(ScrollDirection::Vertical, ScrollDirection::Horizontal));
  list.spacing = ByOrientation(12, 24);
  list.padding = ByOrientation(14, 48);
  return list;
}

float LengthInList(Vec2 cellSize) { return ByOrientation(cellSize.y, cellSize.x); }

namespace ShopCard {

Vec2 Size() { return ByOrientation<Vec2>({596, 256}, {400, 720}); }
Place PicturePlace() { return ByOrientation(At({-190, 3}, {180, 225}), At({0, 128}, {336, 420})); }
Place DetailPlace() { return ByOrientation(At({96, 24}, {330, 40}), At({0, -186}, {330, 40})); }
Place PricePlace() { return ByOrientation(At({96, -56}, {290, 88}), At({0, -276}, {320, 100})); }

Text& Make(Object& root, std::string nameField) {
  root.Add<Rect>().SetPlace(At({}, Size()));
  kit::Card(root, "card", Fill());
  Text& name =
      kit::Body(root, std::move(nameField), ByOrientation(At({96, 78}, {350, 52}), At({0, -128}, {360, 56})), "", 42);
  name.wraps = false;
  return name;
}

}  // namespace ShopCard
