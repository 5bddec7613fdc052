/*
 * Builds the roulette's screen: the prize on its stage, the row of pages and the two buttons that
 * share one place. Build wires these parts into PanelZAVBuyProduct, whose Start fills them. The
 * pages are not made here: BuildPage is handed over as a template, from which the list gets its
 * cells. Sizes tie the parts together, since the page width is also the cell size that the panel
 * reports to the list.
 */
#include "meta/shop/panel_zav_buy_product.h"
#include "shell/canvas_order.h"
#include "shell/kit/kit.h"

namespace {

/// Upright, the prize stands over the pages and the pages over the button. A wide screen is too low for that: there
/// the prize stands over the button on the left and the pages, a little smaller, on the right.
constexpr float kWideScale = 0.85f;
constexpr float kWideSide = 290;

constexpr int kColumns = 3;
constexpr Vec2 kSlotPitch{170, 164};
// Three slots span 498 by 480, gaps included, which leaves 26 at the sides and 27 above and below.
constexpr Vec2 kPageSize{PanelZAVBuyProduct::kPageWidth, 534};

// Layers a slot from the bottom up: picture, lock, selection frame, glow and level badge. The
// three middle ones are switched on and off by the page's marks, so each keeps its parts as
// children of one object.
ZAVBuyProductItemCellItem& AddSlot(Object& page, const Place& place) {
  Object& root = kit::Card(page, "btnSeletedProduct", place, Rgb(0xBDF3FF)).object;
  auto& slot = root.Add<ZAVBuyProductItemCellItem>();
  slot.btnSeletedProduct = kit::Tappable(root);
  slot.imgProduct = kit::Picture(root, "imgProduct", Fill(8, 2, 8, 12), nullptr);

  slot.imgLocked = kit::Card(root, "imgLocked", Fill(), WithAlpha(theme::kDeep, 0.55f)).object;
  kit::Picture(*slot.imgLocked, "lock", At(Anchor::BottomRight, {-30, 36}, {48, 48}), kit::Icon("lock"));
  slot.imgCellSelected = kit::Highlight(root, "imgCellSelected", Fill(-9), theme::kGo).object;
  kit::Picture(*slot.imgCellSelected, "check", At(Anchor::BottomRight, {-36, 40}, {52, 52}), kit::Icon("check"));
  slot.imgCellGlow = kit::Highlight(root, "imgCellGlow", Fill(-11)).object;
  // The glow reaches 11 beyond the slot, and an inset of 11 brings this card back to the slot's
  // own size. The picture on it is larger than the plain one on every side, so the creature seems
  // to swell when lit.
  Object& lit = kit::Card(*slot.imgCellGlow, "lit", Fill(11), theme::kCoins).object;
  slot.imgLitProduct = kit::Picture(lit, "imgLitProduct", Fill(-4, -12, -4, 4), nullptr);

  const Vec2 badge = kit::IsWide() ? Vec2(58, 44) : Vec2(54, 40);
  slot.txtLevel = kit::Badge(root, "level", At(Anchor::TopLeft, {30, -24}, badge), "", theme::kPlain);
  slot.txtLevel->object.name = "txtLevel";
  return slot;
}

void BuildPage(Object& root) {
  root.Add<Rect>().SetPlace(At({}, kPageSize));
  kit::Plate(root, "board", Fill(6), WithAlpha(theme::kInk, 0.6f), 34);

  auto& page = root.Add<ZAVBuyProductItemCell>();
  // The slots are added in the order in which the page hands out its creatures, left to right and
  // top to bottom. There must be as many as a full page holds, because the page indexes them by
  // creature.
  for (int index = 0; index < PanelZAVBuyProduct::numberOfProductInCell; ++index) {
    // Index 0 lands at (-170, 164), index 5 at (170, 0) and index 8 at (170, -164). Each slot is
    // 158 by 152, which leaves gaps of 12.
    const Place place = At(kSlotPitch * Vec2(index % kColumns - 1, 1 - index / kColumns), kSlotPitch - 12.0f);
    // The socket belongs to the page and not to the slot, so it stays as an empty place when the
    // slot is switched off.
    kit::Plate(root, "socket", place, WithAlpha(kWhite, 0.08f), 24);
    page.zavBuyProductItemCellItem.emplace_back(AddSlot(root, place));
  }
}

void AddBuyButtons(PanelZAVBuyProduct& shop, Object& column) {
  const Place kPlace = At(Anchor::Bottom, {kit::IsWide() ? -kWideSide : 0, 76}, {400, 108});
  // ShowPrice shows one of these two at a time. The price is a separate label, so it need not be
  // kept up to date on both.
  shop.btnBuyProduct = kit::PushButton(column, "btnBuyProduct", kPlace, {.color = theme::kCoins});
  shop.btnNotBuyProduct = kit::PushButton(column, "btnNotBuyProduct", kPlace, {});
  shop.btnNotBuyProduct->isInteractable = false;

  // Over whichever of the two shows.
  Object& label = AddRect(column, "price", kPlace);
  kit::Heading(label, "label", At({-106, 5}, {140, 64}), "SPIN", 50);
  kit::Picture(label, "coin", At({14, 5}, {60, 60}), kit::Icon("coin"));
  shop.txtBuyProductValue = kit::Heading(label, "txtBuyProductValue", At({112, 5}, {126, 64}), "", 50);
}

void Build(Object& root) {
  root.Add<Canvas>().order = CanvasOrder::Shop;
  const kit::PageParts page = kit::Page(root, "SUMMON", "btnCross");
  Object& column = kit::Column(root, "column", kit::kArrangedForWide);

  auto& shop = root.Add<PanelZAVBuyProduct>();
  shop.btnCross = page.close;
  const bool isWide = kit::IsWide();
  Object& stage = isWide ? AddRect(page.content, "stage", At({-kWideSide, 20}, {480, 320}))
                         : AddRect(page.content, "stage", Fill(0, 30, 0, 676));
  shop.prizeRays = kit::Sunburst(stage, At({}, {340, 340}), WithAlpha(kWhite, 0.6f)).object;
  shop.animProduct = AddModelWindow(stage, At({}, {480, 320}));
  shop.txtCoinsValue =
      kit::Pill(page.content, "coins", "txtCoinsValue", At(Anchor::TopLeft, {110, -22}, {170, 46}), kit::Icon("coin"));

  // The neighbouring pages peep in at the sides.
  const float wideLength = (root.Require<Rect>().Size().x / 2 - 20) / kWideScale;
  // The length is divided by the scale that is applied to the list below. With a root 1280 wide it
  // is 620 / 0.85, about 729, which is drawn 620 wide.
  const Place pages =
      isWide ? At(Anchor::Bottom, {kWideSide, 292}, {wideLength, kPageSize.y}) : Across(0, 412, kPageSize.y);
  shop.myScroller = AddRecyclingList(root, "myScroller", pages, ScrollDirection::Horizontal);
  if (isWide) shop.myScroller->object.SetLocalScale(kWideScale);
  // Lets the first and the last page come to rest in the middle: a list 640 wide gets 45 at either
  // end.
  shop.myScroller->padding = (shop.myScroller->object.Require<Rect>().Size().x - kPageSize.x) / 2;
  shop.ZAVBuyProductCellPrefabs = {"ZAVBuyProductItemCell", BuildPage};
  AddBuyButtons(shop, column);
}

}  // namespace

Template PanelZAVBuyProductTemplate() {
  return kit::ScreenTemplate("PanelZAVBuyProduct", Build, kit::kArrangedForWide);
}
