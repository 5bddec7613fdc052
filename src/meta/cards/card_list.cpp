/*
 * Lays out the card lists and shop cards, and builds the price tag that goes on a card. Each
 * measure is a pair, upright first and wide second, from which ByOrientation picks. ShopCard::Make
 * builds only the card and its name; its user adds the picture, detail and price at the places
 * given here. A PriceTag is built without contents and gets them from Show.
 */
#include "meta/cards/card_list.h"

#include "core/constants.h"
#include "core/store_panel.h"
#include "data/player/resource_list.h"
#include "data/player/resource_utility.h"
#include "shell/kit/kit.h"

// `top` is extra room under the title's 128: with 60, the list begins 188 from the page's top.
RecyclingList& AddCardList(Object& page, std::string name, float top) {
  constexpr float kTitleHeight = 128;
  RecyclingList& list = AddRecyclingList(page, std::move(name), Fill(0, kTitleHeight + top, 0, 0),
                                         ByOrientation(ScrollDirection::Vertical, ScrollDirection::Horizontal));
  list.spacing = ByOrientation(12, 24);
  list.padding = ByOrientation(14, 48);
  return list;
}

// The cell's extent along the scrolling: for ShopCard::Size() that is 256 upright and 400 on a
// wide screen.
float LengthInList(Vec2 cellSize) { return ByOrientation(cellSize.y, cellSize.x); }

namespace ShopCard {

Vec2 Size() { return ByOrientation<Vec2>({596, 256}, {400, 720}); }
// Places are measured from the card's middle. Upright, the picture stands on the left with the
// text on its right; on a wide screen it stands above the text.
Place PicturePlace() { return ByOrientation(At({-190, 3}, {180, 225}), At({0, 128}, {336, 420})); }
Place DetailPlace() { return ByOrientation(At({96, 24}, {330, 40}), At({0, -186}, {330, 40})); }
Place PricePlace() { return ByOrientation(At({96, -56}, {290, 88}), At({0, -276}, {320, 100})); }

Text& Make(Object& root, std::string nameField) {
  root.Add<Rect>().SetPlace(At({}, Size()));
  kit::Card(root, "card", Fill());
  Text& name =
      kit::Body(root, std::move(nameField), ByOrientation(At({96, 78}, {350, 52}), At({0, -128}, {360, 56})), "", 42);
  // A long name must stay on one line, as the detail line lies right below it.
  name.wraps = false;
  return name;
}

}  // namespace ShopCard

void PriceTag::Show(int resource, int amount) const {
  const bool isBucks = resource == ResourceIndex::bucksIndex;
  imgButton->sprite = Resources::LoadSprite(
      fmt::format("{}{}", Constants::folderResourcesImagesButton, isBucks ? "buy-bg" : "buy-bg-coin"));
  imgResourceType->sprite = ResourceUtility::ResourceImageGetter(resource);
  txtBuyPrice->text = StorePanel::GetStringFromValue(amount);
  // Show undoes an earlier Hide, so a tag on a reused card comes back whole.
  imgButton->SetEnabled(true);
  imgResourceType->SetEnabled(true);
  txtBuyPrice->SetEnabled(true);
}

// Switches off the graphics but leaves the objects active.
void PriceTag::Hide() const {
  imgButton->SetEnabled(false);
  imgResourceType->SetEnabled(false);
  txtBuyPrice->SetEnabled(false);
}

PriceTag AddPriceTag(Object& parent, std::string name, const Place& place) {
  Image& button = AddImage(parent, std::move(name), place);
  button.slice = 36;
  button.border = 32;
  kit::Tappable(button.object);

  // The icon and text follow the tag's height: at 88 the icon is about 60 wide, the text size
  // about 46, and the text starts 88 from the left, clear of the icon.
  const float height = place.size.y;
  return {button,
          kit::Picture(button.object, "imgResourceType", At(Anchor::Left, {height * 0.62f, 4}, Vec2(height * 0.68f)),
                       nullptr),
          kit::Heading(button.object, "txtBuyPrice", Fill(height, 4, height * 0.4f, 12), "", height * 0.52f)};
}
