/*
 * Lays out card lists and shop cards by orientation, with compact cards of 300 by 430 on a wide
 * screen. The places are offsets from the card's middle that fit Size(), so they have to change
 * together with it.
 */
#include "meta/lands/card_list.h"

#include "shell/kit/kit.h"

RecyclingList& AddCardList(Object& page, std::string name, float top) {
  constexpr float kTitleHeight = 128;
  RecyclingList& list = AddRecyclingList(page, std::move(name), Fill(0, kTitleHeight + top, 0, 0),
                                         ByOrientation(ScrollDirection::Vertical, ScrollDirection::Horizontal));
  list.spacing = ByOrientation(12, 24);
  list.padding = ByOrientation(14, 48);
  // Only a wide screen centres a list too short to fill it; upright, the cards begin at the top.
  list.centresShortContent = kit::IsWide();
  return list;
}

float LengthInList(Vec2 cellSize) { return ByOrientation(cellSize.y, cellSize.x); }

namespace ShopCard {

Vec2 Size() { return ByOrientation<Vec2>({596, 256}, {300, 430}); }
Place PicturePlace() { return ByOrientation(At({-190, 3}, {180, 225}), At({0, 76}, {250, 252})); }
Place DetailPlace() { return ByOrientation(At({96, 24}, {330, 40}), At({0, -124}, {270, 36})); }
// On a wide screen the price ends at -210, just 5 above the card's lower edge at -215.
Place PricePlace() { return ByOrientation(At({96, -56}, {290, 88}), At({0, -174}, {264, 72})); }

Text& Make(Object& root, std::string nameField) {
  root.Add<Rect>().SetPlace(At({}, Size()));
  kit::Card(root, "card", Fill());
  Text& name =
      kit::Body(root, std::move(nameField), ByOrientation(At({96, 78}, {350, 52}), At({0, -84}, {280, 48})), "", 42);
  name.wraps = false;
  return name;
}

}  // namespace ShopCard
