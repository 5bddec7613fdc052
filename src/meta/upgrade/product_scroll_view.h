#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"

struct DBProductInfo;

/// A creature of the strip: gold when owned, cream when it can be bought, dark while it is locked.
class ProductInfoItem : public Component {
 public:
  Ref<Button> btnItem;
  Ref<Image> imgProductIcon;
  Ref<Object> imgNewTag;
  Ref<Object> imgCheckMark;
  Color lockProduct = kWhite;
  Color unLockProduct = kWhite;
  Color boughtProduct = kWhite;
  const DBProductInfo* productInfo = nullptr;

  /// Also names the object after the creature's id.
  void AssignValues(const DBProductInfo& creature, int index);

 private:
  void Start() override { btnItem->OnClick(*this, &ProductInfoItem::Choose); }
  void Choose();
};

/// The strip of every creature, in shop order.
class ProductScrollView : public Component {
 public:
  static inline Ref<ProductScrollView> Instance;

  Template productInfoItem;
  Ref<ScrollView> view;
  /// From one item to the next.
  float pitch = 0;

  void Refresh();
  /// Refreshes, and glides to that item.
  void SnapTo(int index);

 private:
  void OnCreate() override;

  std::vector<Ref<ProductInfoItem>> allProductInfoItems;
};
