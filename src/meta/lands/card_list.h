#pragma once

#include "data/app_delegate.h"
#include "engine/ui/graphic.h"
#include "engine/ui/recycling_list.h"

// What the pages of lands, farms and islands share. Their lists run down a portrait screen and across a landscape one.

/// The first in portrait, the second in landscape.
template <class T>
T ByOrientation(T portrait, T landscape) {
  return AppDelegate::sharedManager().isPortraitEnable ? portrait : landscape;
}

/// Fills a page below its title and `top` further units; in landscape it is as wide as the screen.
RecyclingList& AddCardList(Object& page, std::string name, float top = 0);
/// The length along such a list of a cell of that size.
float LengthInList(Vec2 cellSize);

/// A shop's card: a picture on its background, a name, a line of detail, and a price.
namespace ShopCard {

Vec2 Size();
Place PicturePlace();
Place DetailPlace();
Place PricePlace();
/// Makes `root` an empty card and answers the text for its name.
Text& Make(Object& root, std::string nameField);

}  // namespace ShopCard
