/*
 * Runs the creature shop and fills its items. On start it builds the list of creatures for the
 * player's level, then lets the recycling list ask for cells by index. Tapping an item opens the
 * detail panel for the creature it holds, and closing the shop brings the start screen's items
 * back.
 */
#include "meta/shop/buy_product.h"

#include "core/store_panel.h"
#include "data/app_delegate.h"
#include "data/creatures/product_data.h"
#include "data/data_hooks.h"
#include "data/player/resource_utility.h"
#include "data/player/resources_data.h"
#include "meta/shop/panel_product_detail.h"
#include "meta/start/start_panel.h"
#include "services/cross_promo/ad_loader.h"
#include "shell/hub/ui_manager.h"
#include "shell/kit/kit.h"
#include "shell/sound/sound_manager.h"
#include "shell/widgets/remarks_viewer.h"

void ProductItem::AssignProductValues(const DBProductInfo& creature) {
  // Only the address is kept, for BuyCallBack to use later, so the creature's record must outlive
  // its showing in this row.
  productInfo = &creature;
  nameText->text = creature.product_name;
  btnBuyProduct->ShowPrice(creature.buy_price);
  productImage->sprite = ResourceUtility::GetIcon(creature.productid);
  elementImage->sprite = ResourceUtility::GetElementFlagImage(creature.elementid);
  backgroundImage->sprite = ResourceUtility::GetElementalBGSprite(creature.elementid);
  starsHolder->SetRemarkValue(creature.star);
  starsHolder->ShowRemarkValue();
}

void ProductItem::BuyCallBack() {
  PlayTapSound();
  Object& panel = *UIManager::sharedInstance->LoadStorePanel(Panel::ProductDetail);
  panel.Require<PanelProductDetail>().InitializeProductDetail(*productInfo);
}

void BuyProduct::OnCreate() {
  if (!Instance) Instance = this;
}

void BuyProduct::Start() {
  UpdateScoreBar();
  Listen(DataHooks::Instance().walletChanged, &BuyProduct::UpdateScoreBar);
  crossButton->OnClick(*this, &BuyProduct::CrossCallback);

  const AppDelegate& app = AppDelegate::sharedManager();
  allProductInfo = ShopListing::ForCatalogue(ProductData::GetAllNotBuyProduct(), DBProductInfo::GetAllProductInfo(),
                                             app.userInfo.level);
  soldOut->SetActive(allProductInfo.empty());
  // Portrait has room for the tip beside one or two creatures, landscape only beside one. An empty
  // list shows the sold out notice instead.
  restockTip->SetActive(allProductInfo.size() == 1 || (allProductInfo.size() == 2 && app.isPortraitEnable));
  if (restockTip->IsActive() && !app.isPortraitEnable) {
    Rect& list = myScroller->object.Require<Rect>();
    // In landscape the tip stands next to the list, so the list gives up width; its other insets
    // stay as the template set them.
    list.SetPlace(Fill(0, 188, kit::kWideTipRoom, 14));
  }
  myScroller->SetDelegate(*this);
  myScroller->SetDirection(app.isPortraitEnable ? ScrollDirection::Vertical : ScrollDirection::Horizontal);
  // Reloading comes last because the cells are counted and filled from `allProductInfo`.
  myScroller->Reload();
}

void BuyProduct::UpdateScoreBar() { txtCoin->text = StorePanel::GetStringFromValue(ResourcesData::Coins()); }

void BuyProduct::CrossCallback() {
  PlayTapSound();
  StartPanel::sharedInstance->showAllItems();
  Marlo::AdLoader::Instance->ShowCrossPromoMiniAdIfUnlocked();
  object.Destroy();
}

float BuyProduct::CellSize(int /*index*/) {
  // The list needs the length along its scrolling direction: a row's height in portrait, a card's
  // width in landscape.
  return AppDelegate::sharedManager().isPortraitEnable ? productItemSize.y : productItemSize.x;
}

Object& BuyProduct::CellView(RecyclingList& list, int index) {
  auto& row = list.TakeCell<ProductItem>(productItemPrefab);
  row.AssignProductValues(*allProductInfo[index]);
  return row.object;
}
