/*
 * Fills the close-up of one creature and answers its buttons. InitializeProductDetail must run
 * before a tap on the buy button, because BuyCallBack dereferences the creature stored there. It
 * also stops the product view's animation, and CrossCallBack, which each way out goes through,
 * starts it again.
 */
#include "meta/shop/panel_product_detail.h"

#include "arena/match/game_manager.h"
#include "data/creatures/objects.h"
#include "data/creatures/product_data.h"
#include "meta/shop/buy_product.h"
#include "shell/creatures/anim_pre_fabs_list.h"
#include "shell/hub/ui_manager.h"
#include "shell/sound/sound_manager.h"

void PanelProductDetail::OnCreate() {
  if (!Instance) Instance = this;
}

void PanelProductDetail::Start() {
  btnCross->OnClick(*this, &PanelProductDetail::CrossClicked);
  btnBuy->button->OnClick(*this, &PanelProductDetail::BuyCallBack);
  btnPlay->OnClick(*this, &PanelProductDetail::PlayCallback);
  btnGoToChest->OnClick(*this, &PanelProductDetail::GoToChestCallback);
}

void PanelProductDetail::InitializeProductDetail(const DBProductInfo& creature) {
  productInfo = &creature;
  // The turntable would carry the model round into its own shade.
  GameManager::Instance->ProductViewAnim(false);
  Object& model = AnimPreFabsList::Instance->GetAnimObject(creature.productid, Objects::kYoungAge, true);
  // ModelWindow hangs its camera on the model, so this position and rotation leave the framing as
  // it is. What they change is how the model stands to the world around it, its light included.
  animProduct->Show(model.SetLocalPosition({7, 2, 0}).SetLocalRotation(Euler(28, 150, 23)));

  const DBFighterInfo stats = DBFighterInfo::Create(creature.productid);
  txtProductName->text = creature.product_name;
  txtHealthAmount->text = std::to_string(stats.health);
  txtAttackAmount->text = std::to_string(stats.attack);
  txtDefenceAmount->text = std::to_string(stats.defence);
  txtSpeedAmount->text = std::to_string(stats.speed);
  txtPWR->text = fmt::format("PWR: {}", stats.power);

  // A level of -99 brings up the chest button, any other level the buy button with its price. The
  // three buttons share one place, so no two of them may be active together.
  const bool isForSale = creature.level != kChestOnlyLevel;
  btnBuy->object.SetActive(isForSale);
  btnPlay->object.SetActive(false);
  btnGoToChest->object.SetActive(!isForSale);
  if (isForSale) btnBuy->ShowPrice(creature.buy_price);
}

void PanelProductDetail::BuyCallBack() {
  ProductData::BuyProductFinal(*productInfo, false);
  PlayTapSound();
}

// Closes from the top down: this panel, then the shop beneath it if one is open, and then the map
// is loaded. After CrossCallBack the panel is marked for destruction, so nothing below touches its
// members.
void PanelProductDetail::PlayCallback() {
  CrossCallBack();
  if (BuyProduct::Instance) BuyProduct::Instance->CrossCallback();
  UIManager::sharedInstance->LoadStorePanel(Panel::MapDesign);
}

void PanelProductDetail::CrossClicked() {
  PlayTapSound();
  CrossCallBack();
}

void PanelProductDetail::CrossCallBack() {
  PlayTapSound();
  GameManager::Instance->ProductViewAnim(true);
  object.Destroy();
}
