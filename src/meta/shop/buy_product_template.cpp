/*
 * Builds the creature shop and its items for either orientation. Build chooses one of two item
 * layouts and gives it to both the cell template and the cell size, so what is drawn and what the
 * list measures agree. BuyProduct later decides whether the notice and the tip are seen.
 */
#include "data/app_delegate.h"
#include "meta/shop/buy_product.h"
#include "shell/canvas_order.h"
#include "shell/kit/kit.h"
#include "shell/widgets/remarks_viewer.h"

namespace {

// Places are measured from the item's centre, so they must be revised whenever `size` changes.
struct ItemLayout {
  Vec2 size;
  Place background, picture, flag, name, stars, price;
  Text::Align nameAlign;
};

// The picture is taller than its row on purpose: at 216 high and raised by 6, it stands out 19
// above and 7 below the 190 of the row. The stars end at x 101 and the price begins at 116.
constexpr ItemLayout kRow{
    .size = {604, 190},
    .background = At({-178, 3}, {224, 160}),
    .picture = At({-172, 6}, {216, 216}),
    .flag = At({-258, 66}, {60, 60}),
    .name = At({114, 50}, {320, 56}),
    .stars = At({26, -34}, {150, 32}),
    .price = At({200, -32}, {168, 80}),
    .nameAlign = Text::Align::Left,
};
// Used in landscape, where the cards stand side by side and the list scrolls sideways.
constexpr ItemLayout kUprightCard{
    .size = {300, 424},
    .background = At({0, 70}, {262, 226}),
    .picture = At({0, 68}, {236, 236}),
    .flag = At({-100, 168}, {64, 64}),
    .name = At({0, -78}, {270, 46}),
    .stars = At({0, -120}, {176, 32}),
    .price = At({0, -172}, {220, 66}),
    .nameAlign = Text::Align::Center,
};

void BuildItem(Object& root, const ItemLayout& layout) {
  root.Add<Rect>().SetPlace(At({}, layout.size));
  kit::Card(root, "card", Fill());

  auto& item = root.Add<ProductItem>();
  item.backgroundImage = AddImage(root, "backgroundImage", layout.background);
  item.backgroundImage->slice = item.backgroundImage->border = 26;
  item.productImage = kit::Picture(root, "productImage", layout.picture, nullptr);
  item.elementImage = kit::Picture(root, "elementImage", layout.flag, nullptr);
  // The letters scale with the box: 56 high gives about 44 in a row, and 46 gives about 36 on a
  // card.
  item.nameText = kit::Body(root, "nameText", layout.name, "", layout.name.size.y * 0.78f);
  item.nameText->align = layout.nameAlign;
  // The box is one line high, so a long name must not break into a second.
  item.nameText->wraps = false;
  item.starsHolder = kit::Stars(root, "starsHolder", layout.stars, 5);
  item.btnBuyProduct = AddPriceButton(root, "btnBuyProduct", "buyPrice", layout.price);
}

Object& AddSoldOutNotice(Object& parent) {
  Object& notice = kit::Panel(parent, "soldOut", At({0, 60}, {520, 400})).object;
  kit::Picture(notice, "map", At({0, 96}, {140, 140}), kit::Icon("map"));
  kit::Body(notice, "title", At({0, -16}, {440, 56}), "Sold out!", theme::kTitleSize);
  kit::Body(notice, "advice", At({0, -104}, {440, 100}), "Win campaign battles to bring new creatures to the shop.");
  return notice;
}

void Build(Object& root) {
  root.Add<Canvas>().order = CanvasOrder::Shop;
  const kit::PageParts page = kit::Page(root, "CREATURES", "crossButton");
  const bool isPortrait = AppDelegate::sharedManager().isPortraitEnable;
  // The layouts have static lifetime, so the item builder below can keep a reference and still use
  // it after Build has returned.
  const ItemLayout& layout = isPortrait ? kRow : kUprightCard;

  auto& shop = root.Add<BuyProduct>();
  shop.crossButton = page.close;
  shop.txtCoin = kit::Pill(page.content, "coins", "txtCoin", At(Anchor::Top, {0, -22}, {196, 46}), kit::Icon("coin"));
  shop.soldOut = AddSoldOutNotice(page.content);
  shop.restockTip = kit::MascotTip(root, "restockTip", "Win campaign battles to bring new creatures to the shop.");
  shop.myScroller = AddRecyclingList(root, "myScroller", Fill(0, 188, 0, isPortrait ? 0 : 14));
  shop.myScroller->spacing = isPortrait ? 14 : 28;
  shop.myScroller->padding = isPortrait ? 12 : 40;
  shop.myScroller->centresShortContent = !isPortrait;
  shop.productItemPrefab = {"ProductItem", [&layout](Object& item) { BuildItem(item, layout); }};
  // CellSize reads this, so it must come from the same layout as the builder; otherwise items
  // would overlap or leave gaps.
  shop.productItemSize = layout.size;
}

}  // namespace

Template BuyProductTemplate() { return kit::ScreenTemplate("BuyProduct", Build, kit::kArrangedForWide); }
