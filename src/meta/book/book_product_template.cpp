#include "data/app_delegate.h"
#include "meta/book/book_product.h"
#include "shell/kit/kit.h"

namespace {

constexpr int kCardsPerRow = 3;

bool IsPortrait() { return AppDelegate::sharedManager().isPortraitEnable; }
float CardScale() { return IsPortrait() ? 1 : 1.2f; }
/// A card and the gap around it.
Vec2 Pitch() { return Vec2(204, 266) * CardScale(); }
Vec2 RowSize() { return Pitch() * (IsPortrait() ? Vec2(kCardsPerRow, 1) : Vec2(1, kCardsPerRow)); }

BookItem& AddCard(Object& row, Vec2 position) {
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

void BuildRow(Object& root) {
  root.Add<Rect>().SetPlace(At({}, RowSize()));
  auto& row = root.Add<BookItemGridView>();
  const Vec2 step = Pitch() * (IsPortrait() ? Vec2(1, 0) : Vec2(0, -1));
  for (int slot = 0; slot < kCardsPerRow; ++slot) {
    row.bookItemCellViews.emplace_back(AddCard(root, step * (slot - (kCardsPerRow - 1) / 2.0f)));
  }
}

}  // namespace

Template BookProductTemplate() {
  return kit::ScreenTemplate("BookProduct", [](Object& root) {
    auto& book = root.Add<BookProduct>();
    book.crossButton = kit::Page(root, "COLLECTION", "crossButton").close;
    book.myScroller = AddRecyclingList(root, "myScroller", Fill(0, 128, 0, 0));
    book.myScroller->padding = IsPortrait() ? 8 : 60;
    book.bookItemGridViewPrefabs = {"BookItemGridView", BuildRow};
    book.rowSize = RowSize();
    book.numberOfCellsPerRow = kCardsPerRow;
  });
}
