/*
 * Fills the collection book from the player's creatures, one row at a time as the list asks for
 * it. Start makes the book the list's delegate and reloads it; CellCount and CellView then read
 * allProductData at each call and keep no copy. CrossCallback is the counterpart of Start: one
 * tells StartPanel that a panel is up, the other that it is gone.
 */
#include "meta/book/book_product.h"

#include "core/constants.h"
#include "core/store_panel.h"
#include "data/app_delegate.h"
#include "meta/start/start_panel.h"
#include "shell/sound/sound_manager.h"

namespace {

AppDelegate& App() { return AppDelegate::sharedManager(); }

Sprite RaritySprite(std::string_view stem, int rarity) {
  return Resources::LoadSprite(fmt::format("{}{}{}", Constants::folderResourcesImagesRarityBackground, stem, rarity));
}

}  // namespace

// `creature` has been moved from after the first line, so the checks read productData. A hidden
// card keeps its old pictures until it is next filled.
void BookItem::AssignMyValues(ProductRef creature) {
  productData = std::move(creature);
  object.SetActive(productData != nullptr);
  if (!productData) return;

  const DBProductInfo& kind = *productData->productInfo;
  nameText->text = productData->myFighter.fighter_name;
  imgBackground->sprite = RaritySprite("background-rarity-", kind.rarity);
  imgNameBar->sprite = RaritySprite("rarity-name-bg-", kind.rarity);
  imgProduct->sprite = StorePanel::GetFrontFaceImage(kind.productid);
}

void BookItemGridView::SetData(const std::vector<ProductRef>& creatures, int start) {
  // Rows are reused, so empty slots are written too, or they would show an earlier row's
  // creatures. With 7 creatures in rows of 3, the last row starts at 6 and hides two cards.
  for (int position = start; const Ref<BookItem>& card : bookItemCellViews) {
    const bool exists = position < std::ssize(creatures);
    card->index = exists ? position : 0;
    card->AssignMyValues(exists ? creatures[position] : nullptr);
    ++position;
  }
}

void BookProduct::Start() {
  StartPanel::sharedInstance->GoToPanel();
  // Delegate and direction are set before Reload, which depends on both.
  myScroller->SetDelegate(*this);
  myScroller->SetDirection(App().isPortraitEnable ? ScrollDirection::Vertical : ScrollDirection::Horizontal);
  myScroller->Reload();
  crossButton->OnClick(*this, &BookProduct::CrossCallback);
}

void BookProduct::CrossCallback() {
  PlayTapSound();
  object.Destroy();
  StartPanel::sharedInstance->ReturnFromPanel();
}

int BookProduct::CellCount() {
  // Rounds up, so that a part-filled row counts: 7 creatures in rows of 3 give 3 rows, and none
  // give 0.
  return (static_cast<int>(App().allProductData.size()) + numberOfCellsPerRow - 1) / numberOfCellsPerRow;
}

float BookProduct::CellSize(int /*index*/) { return App().isPortraitEnable ? rowSize.y : rowSize.x; }

Object& BookProduct::CellView(RecyclingList& list, int index) {
  auto& row = list.TakeCell<BookItemGridView>(bookItemGridViewPrefabs);
  row.SetData(App().allProductData, index * numberOfCellsPerRow);
  return row.object;
}
