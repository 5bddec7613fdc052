#pragma once

#include "data/creatures/product_data.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/recycling_list.h"

/// One creature's card.
class BookItem : public Component {
 public:
  Ref<Image> imgBackground;
  Ref<Image> imgNameBar;
  Ref<Image> imgProduct;
  Ref<Text> nameText;

  ProductRef productData;
  /// The creature's place among those owned; 0 for an empty slot.
  int index = 0;

  /// Null hides the card.
  void AssignMyValues(ProductRef creature);
};

/// One row of cards; on a wide screen it stands upright.
class BookItemGridView : public Component {
 public:
  std::vector<Ref<BookItem>> bookItemCellViews;

  void SetData(const std::vector<ProductRef>& creatures, int start);
};

/// The collection book: a card for every creature that the player owns.
class BookProduct : public Component, public ListDelegate {
 public:
  Template bookItemGridViewPrefabs;
  /// The row template's size, and the number of its slots.
  Vec2 rowSize{0};
  int numberOfCellsPerRow = 1;
  Ref<RecyclingList> myScroller;
  Ref<Button> crossButton;

  void CrossCallback();

  int CellCount() override;
  float CellSize(int index) override;
  Object& CellView(RecyclingList& list, int index) override;

 private:
  void Start() override;
};

Template BookProductTemplate();
