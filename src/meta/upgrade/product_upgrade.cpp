/*
 * Runs the start screen's creature controls. Initialize picks a creature by catalogue index,
 * stores it in selectedIndex and productInfo, then splits on ownership: an owned creature also
 * loads productData and fills the level view, an unowned one fills the buy or locked view. Button
 * handlers change the wallet or the creature's record first and redraw afterwards, through
 * AssignProductValues while the creature stays the same and through Initialize once it is bought
 * or another is chosen. Handlers rely on the pointers that Initialize sets, so it has to run
 * before a button can be tapped.
 */
#include "meta/upgrade/product_upgrade.h"

#include "arena/match/game_manager.h"
#include "core/constants.h"
#include "core/delimited_text.h"
#include "core/localization/localization_manager.h"
#include "core/store_panel.h"
#include "core/tag_manager.h"
#include "data/app_delegate.h"
#include "data/database/transaction.h"
#include "data/player/resource_utility.h"
#include "data/player/resources_data.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "meta/offers/ad_request_panel.h"
#include "meta/start/start_panel.h"
#include "meta/upgrade/advert_discount.h"
#include "meta/upgrade/product_scroll_view.h"
#include "services/adverts/ad_viewer.h"
#include "services/analytics/firebase_manager.h"
#include "services/cross_promo/ad_loader.h"
#include "services/telemetry/user_stats.h"
#include "shell/hub/ui_manager.h"
#include "shell/kit/kit.h"
#include "shell/sound/sound_manager.h"
#include "shell/widgets/remarks_viewer.h"

namespace {

constexpr int kLastReportedPurchase = 10;

AppDelegate& App() { return AppDelegate::sharedManager(); }
ResourcesData& Wallet() { return ResourcesData::sharedManager(); }
SoundManager& Sounds() { return *SoundManager::sharedInstance; }

// The stored count is raised on each call, but the numbered event stops at the limit: the tenth
// purchase sends product_buy_10, the eleventh sends only the price event.
void ReportPurchase(int price) {
  Marlo::LogEvent(fmt::format("ProductUnlock_{}", price));
  const int bought = Prefs().GetInt("ProductBoughtCount") + 1;
  if (bought <= kLastReportedPurchase) Marlo::UserStats::GetInstance().SendOnce(fmt::format("product_buy_{}", bought));
  Prefs().SetInt("ProductBoughtCount", bought);
}

}  // namespace

void ProductUpgrade::OnCreate() {
  if (!sharedInstance) sharedInstance = this;
}

void ProductUpgrade::Start() {
  // Comes before the handlers are attached, because they read productInfo and productData.
  Initialize();
  btnEvolveButton->OnClick(*this, &ProductUpgrade::EvolveCallBack);
  btnUpdateButton->OnClick(*this, &ProductUpgrade::UpgradeCallBack);
  btnBuyProductAd->OnClick(*this, &ProductUpgrade::BuyByAdvert);
  btnTryOnceAd->OnClick(*this, &ProductUpgrade::TryOnce);
  btnGetXp->OnClick(*this, GetXpCallBack);
  btnLeft->OnClick(*this, [this] { ChangeSelectedProductCallback(-1); });
  btnRight->OnClick(*this, [this] { ChangeSelectedProductCallback(1); });
  btnXPSettings->OnClick(*this, [] { StartPanel::sharedInstance->btnSettingsCallBack(); });
  btnBuyUnownedProduct->OnClick(*this, [this] {
    Marlo::AdLoader::Instance->StopCrossPromoMiniVideo();
    BuyProduct(false);
  });
  btnEvolvePreview->OnClick(*this, [] {
    PlayTapSound();
    Marlo::AdLoader::Instance->StopCrossPromoMiniVideo();
    UIManager::sharedInstance->LoadStorePanel(Panel::Evolve);
  });

  txtUserXp->text = std::to_string(AppDelegate::GetUserXp());
  tween::Scale(btnEvolveButton->object, 0.75f, 1.5f).SetLoops(kForever, Loop::Yoyo);
}

// The index must be a valid place in the catalogue; nothing here clamps it.
void ProductUpgrade::Initialize(int index) {
  selectedIndex = index;
  productInfo = &App().GetProductInfo(index);
  const bool isOwned = ProductData::IsMyProductById(productInfo->productid);
  // Ownership wins over XP. Otherwise the creature's level is compared with the user's XP, so a
  // creature of level 12 unlocks at exactly 12.
  const bool isUnlocked = isOwned || AppDelegate::GetUserXp() >= productInfo->level;
  GameManager::Instance->directionalLight->intensity = isUnlocked ? 1 : 0.75f;
  GameManager::Instance->WaterLight(isUnlocked);
  txtProductName->text = productInfo->product_name;
  imgElement->sprite = kit::Icon(fmt::format("element-{}", productInfo->elementid));

  StartPanel& start = *StartPanel::sharedInstance;
  if (isOwned) {
    productData = ProductData::GetProductDataForProductId(productInfo->productid);
    // Written for owned creatures only, so browsing past creatures not yet bought leaves the
    // stored choice alone.
    Prefs().SetInt(Constants::SelectedProdcutId, productInfo->productid);
    start.LoadProduct(0);
    AssignProductValues();
  } else {
    start.LoadProduct(productInfo->productid);
    // Follows LoadProduct because it tints the model that the start screen then holds: dark grey
    // when it can be bought, black while it is locked.
    start.animProduct->GetInChildren<MeshRenderer>()->material.color = isUnlocked ? Rgb(0x3C3C3C) : kBlack;
    AssignProductBuyValues(isUnlocked);
  }
  UpdateButtonVisuals();
  strip->SnapTo(index);
}

// Steps by -1 or 1 without a range check. UpdateButtonVisuals keeps the step valid by hiding the
// arrow at either end.
void ProductUpgrade::ChangeSelectedProductCallback(int value) {
  PlayTapSound();
  Initialize(selectedIndex + value);
}

void ProductUpgrade::UpdateButtonVisuals() {
  btnLeft->object.SetActive(selectedIndex > 0);
  // In a catalogue of 20 the last index is 19, and 19 + 1 < 20 fails, so the right arrow
  // disappears there.
  btnRight->object.SetActive(selectedIndex + 1 < std::ssize(App().GetAllProduct()));
}

void ProductUpgrade::UpdateScoreBar() {
  txtOwnedCoin->text = StorePanel::GetStringFromValue(Wallet().AmountOfResources(ResourceIndex::coinsIndex));
  txtOwnedBucks->text = StorePanel::GetStringFromValue(Wallet().AmountOfResources(ResourceIndex::bucksIndex));
}

// Activates the given view and deactivates the other three, then rewrites the marks and balances,
// which a purchase or level-up may have changed.
void ProductUpgrade::ShowView(const Ref<Object>& view) {
  for (const auto& each : {ProductUpgradeHolder, ProductBuyHolder, lockedProduct, txtTrialShark})
    each->SetActive(each == view);
  AssignAndShowRemarks();
  UpdateScoreBar();
}

void ProductUpgrade::AssignAndShowRemarks() {
  starRemarks->SetRemarkValue(productInfo->star);
  foreGorundTierRemarks->SetRemarkValue(productData ? productData->myProduct.my_tier : 0);
  backGroundTierRemarks->SetRemarkValue(productInfo->tier);
  for (const auto& row : {starRemarks, foreGorundTierRemarks, backGroundTierRemarks}) row->ShowRemarkValue();
}

void ProductUpgrade::AssignProductValues() {
  const bool isOnTrial = Prefs().GetInt(Constants::tryingSharkBool) == 1 &&
                         Prefs().GetInt(Constants::tryThisSharkID) == productInfo->productid;
  ShowView(isOnTrial ? txtTrialShark : ProductUpgradeHolder);
  // The level widgets sit inside ProductUpgradeHolder, which is hidden during a trial, so they
  // need no values.
  if (isOnTrial) return;

  // Two caps are in play: this one belongs to the creature's full tier, while fighterEvolveInfo
  // holds the cap of its present stage. With level 10, a stage cap of 20 and a final cap of 50,
  // the text is "10/20" and the bar is half full; at level 50 the bar goes and the text is "50".
  const DBFighterEvolve& maxEvolveInfo = DBFighterEvolve::Create(productInfo->tier, productInfo->rarity);
  const int level = productData->myProduct.my_level;
  const int cap = productData->fighterEvolveInfo->level_capacity;
  const bool isFullyGrown = level >= maxEvolveInfo.level_capacity;
  progressSlider->SetActive(!isFullyGrown);
  txtLVL->text = isFullyGrown ? std::to_string(maxEvolveInfo.level_capacity) : fmt::format("{}/{}", level, cap);
  // The cast avoids integer division, and a cap of zero divides by one instead.
  imgFill->fillAmount = static_cast<float>(level) / std::max(cap, 1);
  txtCoinCost->text = productData->CanLevelUp()
                          ? std::to_string(ResourceUtility::StringParser(productData->strFighterUpdatePrice).Currency1)
                          : "";
  CheckforEvolveButton();
}

// The level-up and evolve buttons share one spot, so exactly one is active. When neither step is
// possible the level-up button stays, disabled, with the max sprite and "MAX".
void ProductUpgrade::CheckforEvolveButton() {
  if (!productData) {
    DebugLog("----Something wrong");
    return;
  }

  const bool canLevelUp = productData->CanLevelUp();
  const bool canEvolve = productData->CanEvolve();
  btnUpdateButton->object.SetActive(!canEvolve);
  btnUpdateButton->isInteractable = canLevelUp;
  btnUpdateButton->icon->sprite = canLevelUp ? spriteLevelUp : spriteMaxLevel;
  btnUpdateButton->label->text = canLevelUp ? "" : "MAX";
  imgCostCoin->SetEnabled(canLevelUp);
  btnEvolveButton->object.SetActive(canEvolve);
  btnEvolvePreview->object.SetActive(canEvolve);
}

void ProductUpgrade::UpgradeCallBack() {
  if (!productData->CanLevelUp()) return;
  if (!Wallet().CheckResourceAvailable(productData->strFighterUpdatePrice, false)) {
    OfferCoins();
    return;
  }

  {
    // Payment and level gain share one transaction, and the block ends its lifetime before effects
    // and redraw begin.
    const Transaction transaction;
    Wallet().AddResourceToBuy(productData->strFighterUpdatePrice);
    productData->AddLevel();
  }
  // Reads the level, so it must come after AddLevel.
  EvolveFXVisual();
  AssignProductValues();
  CelebrateLevel();
}

void ProductUpgrade::CelebrateLevel() {
  Sounds().PlaySFX(Sounds().SharkUpgrade);
  Instantiate(LevelupFX)
      .SetPosition(GameManager::Instance->productHolder->Position() - kUp)
      .SetLocalScale(0.6f)
      .Destroy(1.1f);
  tween::PunchScale(StartPanel::sharedInstance->animProduct, 0.3f, 0.15f);

  // A second level-up may arrive while the text is still shaking or tinted. Rewinding before the
  // kill restores its scale and colour, so the new sequence does not start from a distorted state.
  levelUpRoutine.Rewind().Kill();
  levelUpRoutine = tween::Sequence(*this)
                       .Append(tween::ShakeScale(txtLVL->object, 0.3f, 0.65f))
                       .Join(tween::Tint(txtLVL, theme::kGo, 0.1f).SetLoops(2, Loop::Yoyo));
}

void ProductUpgrade::EvolveCallBack() {
  if (!productData->CanEvolve()) return;

  Sounds().PlaySFX(Sounds().GillForge);
  productData->Evolve();
  AssignProductValues();
  EvolveFXVisual();
}

void ProductUpgrade::EvolveFXVisual() const {
  const int level = productData->myProduct.my_level;
  // Tests for equality so that the effect belongs to the level that reaches an age and does not
  // repeat on the levels above it.
  if (level == TagManager::GetAdultAgeLevelOf() || level == TagManager::GetLegendaryAgeLevelOf()) {
    StartPanel::sharedInstance->EvolveFXMethod();
  }
}

void ProductUpgrade::AssignProductBuyValues(bool isUnlocked) {
  btnBuyProductAd->object.SetActive(AdvertDiscount::ReadRemoteRule());
  btnTryOnceAd->object.SetActive(TagManager::IsTryOnceAdEnabled() && !StartPanel::IsGulpfinDue());
  ShowView(isUnlocked ? ProductBuyHolder : lockedProduct);
  imgResourceType->sprite =
      ResourceUtility::ResourceImageGetter(ResourceUtility::StringParser(productInfo->buy_price).Id1);
  ShowPrice();
  // Puts the level in place of the marker: for level 12 the pieces "XP " and " Required" are
  // joined by "12". The translation can therefore place the number anywhere.
  txtRequiredProductLevel->text =
      fmt::to_string(fmt::join(Split(Localize("XP %d Required"), "%d"), std::to_string(productInfo->level)));
}

void ProductUpgrade::ShowPrice() {
  const auto discount = AdvertDiscount::For(*productInfo);
  txtAdCount->text = fmt::format("{}/{}", discount.views, discount.ViewsNeeded());
  txtPrice->text = StorePanel::GetStringFromValue(discount.Price());
}

void ProductUpgrade::BuyProduct(bool isFreeProduct) {
  const int productId = productInfo->productid;
  // Uses the same calculation as ShowPrice, and is read before the purchase so that the report
  // gets the price that applied then.
  const int price = AdvertDiscount::For(*productInfo).Price();
  // A creature already owned is neither charged nor created again.
  if (ProductData::IsMyProductById(productId)) return;
  if (!isFreeProduct && !Wallet().CheckResourceAvailable(ResourceIndex::coinsIndex, price, false)) {
    OfferCoins();
    return;
  }

  Sounds().PlaySFX(Sounds().ProductBuyButton);
  {
    const Transaction transaction;
    if (!isFreeProduct) Wallet().AddResource(ResourceIndex::coinsIndex, -price, true);
    ProductData::CreateProductInDatabase(productId, false, 1, "");
  }
  // The creature is now owned, so this takes the owned branch and replaces the buy view with the
  // level view.
  Initialize(App().GetProductIndex(productId));
  ReportPurchase(price);
  IgnoreSecondTap();
}

void ProductUpgrade::IgnoreSecondTap() {
  // Switches the enabled state and leaves isInteractable, which CheckforEvolveButton sets,
  // untouched when the half second is over.
  btnUpdateButton->SetEnabled(false);
  CallAfter(0.5f, [this] { btnUpdateButton->SetEnabled(true); });
}

void ProductUpgrade::BuyByAdvert() {
  PlayTapSound();
  Marlo::AdLoader::Instance->StopCrossPromoMiniVideo();
  const auto answered = [this](bool success) {
    const std::string views = Constants::GetAdViewCountTag(productInfo->productid);
    // The view is counted before the discount is looked up, so the advert just watched can be the
    // one that earns the creature.
    if (success) Prefs().SetInt(views, Prefs().GetInt(views) + 1);
    if (success && AdvertDiscount::For(*productInfo).IsEarned()) BuyProduct(true);
    ShowPrice();
  };
  Marlo::AdViewer::Instance().ShowVideoAdOrCrossPromo(Guarded(answered), "BuyProductByAd");
}

void ProductUpgrade::TryOnce() {
  PlayTapSound();
  // Captures the id at the tap, so moving to another creature before the advert ends does not
  // change which one is tried. Creature 7 gives the status "1,7", set before play starts.
  const auto answered = [productId = productInfo->productid](bool success) {
    if (!success) return;
    App().TryOnceStatus = fmt::format("1,{}", productId);
    GetXpCallBack();
  };
  Marlo::AdViewer::Instance().ShowVideoAdOrCrossPromo(Guarded(answered), "TryOnceRewAd");
}

void ProductUpgrade::GetXpCallBack() { StartPanel::sharedInstance->PlayCallBackMultiple(); }

void ProductUpgrade::OfferCoins() {
  PlaySound(SoundManager::Clip("Denied"));
  UIManager::sharedInstance->LoadStorePanel(Panel::RewardRequest);
  // Looked up after the panel is loaded, and skipped if there is no instance. The type and amount
  // must be set before AssignValues.
  if (AdRequestPanel* offer = AdRequestPanel::sharedInstance.Get()) {
    offer->RewardType = ResourceIndex::coinsIndex;
    offer->AmountValue = 20;
    offer->AssignValues();
  }
  Marlo::AdLoader::Instance->StopCrossPromoMiniVideo();
}

void CanvasProductUpgrade::Init(Object& replaced) {
  mainCanvas = replaced;
  object.Require<Canvas>().camera = Camera::Main();
  replaced.SetActive(false);
}

// Undoes Init by showing the replaced canvas again. The check covers being disabled before Init
// has run.
void CanvasProductUpgrade::OnDisable() {
  if (mainCanvas) mainCanvas->SetActive(true);
}
