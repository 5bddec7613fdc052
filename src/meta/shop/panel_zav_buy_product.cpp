/*
 * Runs the roulette: it lists the creatures within the player's level in pages of nine, and sells
 * a random unowned one from the page nearest the middle. The scroller pulls its pages through
 * CellCount and CellView, both of which read allProductInfo. BuyCallBack collects the candidates,
 * Spin moves the highlight among them and Buy records the last one picked. A purchase and a tap on
 * an owned slot both end in SetProductSelectUnSelect, which keeps the stored choice, the marks and
 * the model in step.
 */
#include "meta/shop/panel_zav_buy_product.h"

#include "core/constants.h"
#include "core/store_panel.h"
#include "data/app_delegate.h"
#include "data/creatures/product_data.h"
#include "data/database/transaction.h"
#include "data/player/resources_data.h"
#include "data/quests/quest_data.h"
#include "engine/scene/engine.h"
#include "engine/scene/random.h"
#include "meta/start/start_panel.h"
#include "meta/upgrade/product_upgrade.h"
#include "shell/creatures/anim_pre_fabs_list.h"
#include "shell/sound/sound_manager.h"

namespace {

constexpr int kPricePerCreatureOwned = 100;
constexpr int kJumps = 11;
constexpr float kJumpSeconds = 0.15f;

}  // namespace

void PanelZAVBuyProduct::Start() {
  StartPanel::sharedInstance->GoToPanel();
  sharedInstance = this;
  btnCross->OnClick(*this, &PanelZAVBuyProduct::CrossCallBack);
  btnBuyProduct->OnClick(*this, &PanelZAVBuyProduct::BuyCallBack);
  ShowPrice();

  // The list has to be filled before Reload, which asks this delegate for its pages.
  allProductInfo =
      ShopListing::UpToLevel(DBProductInfo::GetAllProductInfo(), AppDelegate::sharedManager().userInfo.level);
  myScroller->SetDelegate(*this);
  myScroller->Reload();
  ShowSelectedModel();
}

// With 7 entries in allProductData a spin costs 700, and with none it is free. Buy charges the
// value worked out here, so this runs again only after the purchase is recorded.
void PanelZAVBuyProduct::ShowPrice() {
  buyProductValue = static_cast<int>(AppDelegate::sharedManager().allProductData.size()) * kPricePerCreatureOwned;
  txtCoinsValue->text = StorePanel::GetStringFromValue(ResourcesData::Coins());
  txtBuyProductValue->text = std::to_string(buyProductValue);
  btnBuyProduct->object.SetActive(CanPay());
  btnNotBuyProduct->object.SetActive(!CanPay());
}

void PanelZAVBuyProduct::ShowSelectedModel() {
  // With no creature owned there is no model to show, and the window stays off.
  if (AppDelegate::sharedManager().allProductData.empty()) return;

  Object& model = AnimPreFabsList::Instance->GetRunningAnimObject(true);
  animProduct->Show(model.SetLocalPosition({0, 9.63f, -1}).SetLocalRotation(Euler(28, 151, 23)));
}

bool PanelZAVBuyProduct::CanPay() const { return ResourcesData::Coins() >= buyProductValue; }

int PanelZAVBuyProduct::CellCount() {
  // Rounds up, so a part-filled page counts: 20 creatures give 28 / 9 = 3 pages, 18 give 26 / 9 =
  // 2, and none give 0.
  return (static_cast<int>(allProductInfo.size()) + numberOfProductInCell - 1) / numberOfProductInCell;
}

Object& PanelZAVBuyProduct::CellView(RecyclingList& list, int index) {
  auto& page = list.TakeCell<ZAVBuyProductItemCell>(ZAVBuyProductCellPrefabs);
  page.Show(CreaturesOfPage(index));
  return page.object;
}

std::span<const DBProductInfo* const> PanelZAVBuyProduct::CreaturesOfPage(int page) const {
  // The page must be below CellCount, or the offset would pass the end of the list. Of 20
  // creatures, page 2 skips 18 and holds the remaining 2.
  const auto rest = std::span(allProductInfo).subspan(page * numberOfProductInCell);
  return rest.first(std::min<size_t>(rest.size(), numberOfProductInCell));
}

std::vector<ZAVBuyProductItemCell*> PanelZAVBuyProduct::VisiblePages() const {
  std::vector<ZAVBuyProductItemCell*> pages;
  for (const auto& [index, view] : myScroller->VisibleCells()) pages.push_back(&view->Require<ZAVBuyProductItemCell>());
  return pages;
}

// Compares the middles of the pages with the middle of the view. If that is at 575, pages starting
// at 0 and 550 have their middles at 275 and 825, so the second wins, 250 against 300. At least
// one cell must be visible, which BuyCallBack checks first.
int PanelZAVBuyProduct::CentralPage() const {
  const float middle = myScroller->Position() + myScroller->ViewLength() / 2;
  const auto distance = [&](const auto& cell) {
    return std::abs(myScroller->CellStart(cell.first) + kPageWidth / 2 - middle);
  };
  return std::ranges::min_element(myScroller->VisibleCells(), {}, distance)->first;
}

void PanelZAVBuyProduct::BuyCallBack() {
  // A count above zero means that a spin is under way; a second one would share its counter.
  if (buyScheduleCount > 0 || !CanPay() || myScroller->VisibleCells().empty()) return;

  const int selecdCellIndex = CentralPage();
  ShopListing::Creatures unowned;
  std::ranges::copy_if(
      CreaturesOfPage(selecdCellIndex), std::back_inserter(unowned),
      [](const DBProductInfo* creature) { return ProductData::TotalActiveProductCount(creature->productid) == 0; });
  if (unowned.empty()) {
    PlaySound(SoundManager::Clip("Denied"));
    return;
  }

  myScroller->TweenTo(selecdCellIndex, 2 * kJumpSeconds, 0.5f);
  StartRoutine(Spin(std::move(unowned)));
}

// Takes the candidates by value because the routine outlives the call that starts it. They must
// not be empty. Eleven jumps of 0.15 seconds take 1.65 seconds; each pick is independent, so the
// highlight may stay on one creature twice running.
Routine PanelZAVBuyProduct::Spin(ShopListing::Creatures arrAviableProductInfo) {
  const DBProductInfo* pick = nullptr;
  for (buyScheduleCount = kJumps; buyScheduleCount > 0; --buyScheduleCount) {
    pick = Random::Pick(arrAviableProductInfo);
    PlayTapSound();
    for (auto* page : VisiblePages()) page->SetProductGlow(pick);
    co_await Seconds(kJumpSeconds);
    // The pages are fetched anew after the wait, as scrolling may have recycled them meanwhile.
    for (auto* page : VisiblePages()) page->SetProductUnGlow(pick);
  }
  // The coins may have changed during the spin, so the price is checked once more.
  if (CanPay()) Buy(*pick);
}

void PanelZAVBuyProduct::Buy(const DBProductInfo& creature) {
  {
    // The payment, the creature and the quest progress share one transaction, whose scope closes
    // before the screen is refreshed.
    const Transaction transaction;
    ResourcesData::sharedManager().AddResource(ResourceIndex::coinsIndex, -buyProductValue, true);
    ProductData::CreateProductInDatabase(creature.productid, false, 1, "");
    QuestData::CheckQuestCompletion(QuestType::Unlockshark, 1, "");
  }
  DebugLog("BUY DONE");

  for (auto* page : VisiblePages()) page->SetBuyProduct(&creature);
  SetProductSelectUnSelect(creature);
  ShowPrice();
  PlaySound(SoundManager::Clip("ProductBuyButton"));
  tween::PunchScale(prizeRays, 0.8f, 0.9f, 2);
}

void PanelZAVBuyProduct::SetProductSelectUnSelect(const DBProductInfo& selectedProductInfo) {
  // Pages out of view are not marked below; they read this preference when they scroll in and are
  // shown.
  Prefs().SetInt(Constants::SelectedProdcutId, selectedProductInfo.productid);
  for (auto* page : VisiblePages()) {
    page->SetAllProductUnSelected();
    page->SetProductSelected(&selectedProductInfo);
  }
  ShowSelectedModel();
}

void PanelZAVBuyProduct::CrossCallBack() {
  PlayTapSound();
  object.Destroy();
  StartPanel::sharedInstance->ReturnFromPanel();

  // A purchase reorders the creatures, so an equal index may by now mean another one.
  ProductUpgrade& upgrade = *ProductUpgrade::sharedInstance;
  if (upgrade.selectedIndex != ProductData::GetSelectedProductIndex() ||
      upgrade.productInfo != ProductData::GetSelectedProductData()->productInfo) {
    upgrade.Initialize();
  }
}
