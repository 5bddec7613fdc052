/*
 * Builds the land and farm shops and the cards that their lists repeat. AddShop makes the page,
 * its scorebar and its list, then returns the shop so that the caller can give it its own card
 * template. Each card builder fills the references that the card's code later writes through, and
 * AddPrice adds the part both kinds share, the price button with its level notice.
 */
#include "meta/lands/card_list.h"
#include "meta/lands/plot_item.h"
#include "meta/lands/plot_shops.h"
#include "shell/claim/zoma_scorebar.h"
#include "shell/kit/kit.h"

namespace {

constexpr Place kPlot = Fill(6, 20, 6, 14);

/// Answers the button.
Button& AddPrice(PlotItem& card, std::string buttonName) {
  card.priceButton = AddPriceButton(card.object, std::move(buttonName), "txtBuyPrice", ShopCard::PricePlace());
  Object& button = card.priceButton->object;
  // This plate must stay the direct parent of levelRequirement, because ShowPrice shows and hides
  // the notice through the text's parent.
  Object& lock = kit::Plate(button, "locked", Fill(0, 6, 0, 6), theme::kInset, 26).object;
  kit::Picture(lock, "lock", At(Anchor::Left, {38, 0}, {48, 48}), kit::Icon("lock"));
  card.levelRequirement = kit::Body(lock, "levelRequirement", Fill(68, 4, 14, 4), "", 26);
  // A wide screen's cards are narrower, and break it in two lines.
  card.levelRequirement->wraps = kit::IsWide();
  return button.Require<Button>();
}

void BuildLandCard(Object& root) {
  auto& card = root.Add<LandItem>();
  card.txtLandName = ShopCard::Make(root, "txtLandName");
  // It has no sprite yet: AssignLandValues loads one to suit the land's element, while a farm's
  // background is fixed when its card is built.
  card.imgBackground = AddImage(root, "imgBackground", ShopCard::PicturePlace());
  card.imgLand = kit::Picture(card.imgBackground->object, "imgLand", kPlot, nullptr);
  card.imgElement =
      kit::Picture(card.imgBackground->object, "imgElement", At(Anchor::TopLeft, {30, -26}, {60, 60}), nullptr);
  card.txtLandCapacity = kit::Body(root, "txtLandCapacity", ShopCard::DetailPlace(), "");
  card.txtLandCapacity->color = theme::kSoftInk;
  card.btnBuyLand = AddPrice(card, "btnBuyLand");
}

void BuildFarmCard(Object& root) {
  auto& card = root.Add<FarmItem>();
  card.txtFarmName = ShopCard::Make(root, "txtFarmName");
  // A farm has no line of detail, so its name moves 24 units down from where ShopCard put it.
  card.txtFarmName->object.SetLocalPosition(card.txtFarmName->object.LocalPosition() + Vec3(0, -24, 0));
  Image& background = AddImage(root, "imgBackground", ShopCard::PicturePlace(),
                               Resources::LoadSprite("Images/Store/Background/background-4"));
  card.imgFarm = kit::Picture(background.object, "imgFarm", kPlot, nullptr);
  card.btnBuyFarm = AddPrice(card, "btnBuyFarm");
}

template <class Shop>
Shop& AddShop(Object& root, std::string title) {
  const kit::PageParts page = kit::Page(root, std::move(title), "crossButton");
  AddScorebar(page.content, At(Anchor::Top, {4, -24}, {600, 44}));

  auto& shop = root.Add<Shop>();
  shop.crossButton = page.close;
  // The list starts 58 units further down, to leave room for the scorebar, which is 44 high.
  shop.myScroller = AddCardList(root, "myScroller", 58);
  return shop;
}

}  // namespace

Template BuyProductLandTemplate() {
  return kit::ScreenTemplate(
      "BuyProductLand",
      [](Object& root) {
        // The builder must add a LandItem, since that is the type CellView takes from the list;
        // the farm shop pairs BuildFarmCard with FarmItem in the same way.
        AddShop<BuyProductLand>(root, "LANDS").landItemPrefab = {"LandItem", BuildLandCard};
      },
      kit::kArrangedForWide);
}

Template BuyFarmTemplate() {
  return kit::ScreenTemplate(
      "BuyFarm",
      [](Object& root) {
        AddShop<BuyFarm>(root, "FARMS").farmItemPrefab = {"FarmItem", BuildFarmCard};
      },
      kit::kArrangedForWide);
}
