/*
 * Builds a button whose parts scale with its height and dresses it for a price. AddPriceButton
 * loads both backgrounds and leaves the icon and text empty, so ShowPrice must follow before the
 * button is seen.
 */
#include "meta/shop/price_button.h"

#include "core/store_panel.h"
#include "data/player/resource_list.h"
#include "data/player/resource_utility.h"
#include "shell/kit/kit.h"

void PriceButton::ShowPrice(std::string_view price) {
  const auto [resource, amount] = ResourceUtility::StringParser(price);
  // Bucks are the special case; any other resource gets the coin background.
  btnImage->sprite = resource == ResourceIndex::bucksIndex ? buyBg : buyBgCoin;
  resourceTypeImage->sprite = ResourceUtility::ResourceImageGetter(resource);
  buyPrice->text = StorePanel::GetStringFromValue(amount);
}

PriceButton& AddPriceButton(Object& parent, std::string name, std::string textName, const Place& place) {
  Image& face = AddImage(parent, std::move(name), place);
  face.slice = 36;
  face.border = 32;

  // At a height of 104 the icon is about 64 wide and ends near 82, and the text begins at 83, just
  // clear of it.
  const float height = place.size.y;
  auto& price = face.object.Add<PriceButton>();
  price.btnImage = face;
  price.button = kit::Tappable(face.object);
  price.buyBg = Resources::LoadSprite("Images/Button/buy-bg");
  price.buyBgCoin = Resources::LoadSprite("Images/Button/buy-bg-coin");
  price.resourceTypeImage = kit::Picture(face.object, "resourceTypeImage",
                                         At(Anchor::Left, {height * 0.48f, 4}, Vec2(height * 0.62f)), nullptr);
  price.buyPrice = kit::Heading(face.object, std::move(textName), Fill(height * 0.8f, 2, 14, 10), "", height * 0.46f);
  return price;
}
