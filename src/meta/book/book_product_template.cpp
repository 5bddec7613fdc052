/*
 * Builds the collection screen: the page with its progress bar, an optional tip, and the list that
 * BookProduct fills. The card and row measures all derive from the orientation, and the same
 * functions serve BuildRow and the values given to BookProduct, so the list's idea of a row
 * matches the rows it gets. The row builder is stored as a template for the list to instantiate.
 */
#include "data/app_delegate.h"
#include "data/creatures/product_data.h"
#include "meta/book/book_product.h"
#include "shell/kit/kit.h"

namespace {

/// Across an upright screen; a wide one is too low for three, and has its rows stand upright.
bool IsPortrait() { return AppDelegate::sharedManager().isPortraitEnable; }
// The number of cards across an upright row, or stacked in a wide screen's column.
int CardsPerRow() { return IsPortrait() ? 3 : 2; }
float CardScale() { return IsPortrait() ? 1 : 0.85f; }
/// A card and the gap around it.
Vec2 Pitch() { return (IsPortrait() ? Vec2(204, 266) : Vec2(204, 250)) * CardScale(); }
// Upright this is 612 by 266. On a wide screen, with the scale of 0.85, it is about 173 by 425.
Vec2 RowSize() { return Pitch() * (IsPortrait() ? Vec2(CardsPerRow(), 1) : Vec2(1, CardsPerRow())); }

// The socket with its question mark and the card are siblings in the same spot. BookItem switches
// off only its own object for an empty slot, which leaves the socket to be seen.
BookItem& AddCard(Object& row, Vec2 position) {
  Object& socket = kit::Plate(row, "socket", At(position, {184, 232}), WithAlpha(theme::kDeep, 0.3f), 30).object;
  kit::Heading(socket.SetLocalScale(CardScale()), "mark", Fill(), "?", 110, WithAlpha(kWhite, 0.35f)).outline = 0;

  Object& root = AddRect(row, "BookItem", At(position, {192, 240})).SetLocalScale(CardScale());
  auto& card = root.Add<BookItem>();
  card.imgBackground = AddImage(root, "imgBackground", Fill());
  card.imgProduct = kit::Picture(root, "imgProduct", At({0, 20}, {180, 180}), nullptr);
  card.imgNameBar = AddImage(root, "imgNameBar", At(Anchor::Bottom, {0, 18}, {180, 48}));
  card.imgNameBar->slice = 30;
  card.imgNameBar->border = 23;
  card.nameText = kit::Heading(card.imgNameBar->object, "nameText", Fill(14, 2, 14, 6), "", theme::kBodySize);
  return card;
}

// The row gets CardsPerRow() cards, the same number that BookProduct uses to work out each row's
// first creature. If the two differed, creatures would be skipped or shown twice.
void BuildRow(Object& root) {
  root.Add<Rect>().SetPlace(At({}, RowSize()));
  auto& row = root.Add<BookItemGridView>();
  const Vec2 step = Pitch() * (IsPortrait() ? Vec2(1, 0) : Vec2(0, -1));
  for (int slot = 0; slot < CardsPerRow(); ++slot) {
    // Centres the cards on the row: three stand at -204, 0 and 204, and two at about 106 above and
    // below the middle, the first on top. The division must be in floats, as 1 / 2 in integers
    // would put the first of two in the middle.
    row.bookItemCellViews.emplace_back(AddCard(root, step * (slot - (CardsPerRow() - 1) / 2.0f)));
  }
}

/// How many kinds of creature the player has, of all that there are.
void AddProgress(Object& content) {
  // This counts kinds, not creatures, so a second creature of the same kind does not move the bar.
  const auto& kinds = DBProductInfo::GetAllProductInfo();
  const auto owned =
      std::ranges::count_if(kinds, [](const auto* kind) { return ProductData::IsMyProductById(kind->productid); });
  Image& filling = kit::Bar(content, "progress", "filling", At(Anchor::Top, {12, -20}, {340, 42}));
  // Both numbers are cast first, since integer division would leave the bar empty until the
  // collection is complete.
  filling.fillAmount = static_cast<float>(owned) / static_cast<float>(kinds.size());

  Object& bar = *filling.object.Parent();
  kit::Heading(bar, "count", Fill(), fmt::format("{}/{}", owned, kinds.size()), theme::kBodySize);
  kit::Picture(bar, "icon", At(Anchor::Left, {-16, 0}, {60, 60}), kit::Icon("book"));
}

}  // namespace

Template BookProductTemplate() {
  return kit::ScreenTemplate(
      "BookProduct",
      [](Object& root) {
        auto& book = root.Add<BookProduct>();
        const kit::PageParts page = kit::Page(root, "COLLECTION", "crossButton");
        book.crossButton = page.close;
        AddProgress(page.content);
        // The tip shows while the creatures fit in a single row. It is decided once, as the screen
        // is built.
        const bool hasTip = std::ssize(AppDelegate::sharedManager().allProductData) <= CardsPerRow();
        if (hasTip) kit::MascotTip(root, "tip", "Find more creatures in the shop, in chests and in gifts!");
        // Only a wide screen sets room aside for the tip, by narrowing the list.
        const float tipRoom = hasTip && !IsPortrait() ? kit::kWideTipRoom : 0;
        book.myScroller = AddRecyclingList(root, "myScroller", Fill(0, 180, tipRoom, IsPortrait() ? 0 : 12));
        book.myScroller->padding = IsPortrait() ? 8 : 40;
        book.myScroller->centresShortContent = !IsPortrait();
        book.bookItemGridViewPrefabs = {"BookItemGridView", BuildRow};
        // These two must describe what BuildRow makes: the list spaces rows by the size, and the
        // count turns a row's index into its first creature.
        book.rowSize = RowSize();
        book.numberOfCellsPerRow = CardsPerRow();
      },
      kit::kArrangedForWide);
}
