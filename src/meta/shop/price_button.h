#pragma once

#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

/// A button that shows a price: gold for coins, green for bucks.
class PriceButton : public Component {
 public:
  Ref<Button> button;
  Ref<Image> btnImage;
  Ref<Image> resourceTypeImage;
  Ref<Text> buyPrice;
  Sprite buyBg;
  Sprite buyBgCoin;

  /// One pair, such as "3,50".
  void ShowPrice(std::string_view price);
};

/// Its text is a child named `textName`.
PriceButton& AddPriceButton(Object& parent, std::string name, std::string textName, const Place& place);
