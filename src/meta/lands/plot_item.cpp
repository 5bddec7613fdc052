/*
 * Fills the cards of lands and farms from their database rows and sells what they show. Assigning
 * a row hands its price and level to ShowPrice, which keeps them; a tap later makes Buy check and
 * charge those same values, while the card supplies the function that creates the land or farm. A
 * card must therefore be assigned a row before it can be tapped.
 */
#include "meta/lands/plot_item.h"

#include "core/constants.h"
#include "core/store_panel.h"
#include "data/app_delegate.h"
#include "data/database/transaction.h"
#include "data/lands/farm_data.h"
#include "data/lands/product_land_data.h"
#include "data/player/resource_utility.h"
#include "data/player/resources_data.h"
#include "engine/motion/tween.h"
#include "shell/sound/sound_manager.h"

void PlotItem::ShowPrice(ResourceAmount newPrice, int newLevel) {
  price = newPrice;
  requiredLevel = newLevel;

  // A player exactly at the required level may buy: at level 5, a card for level 5 is open and one
  // for level 6 is locked.
  const bool isLocked = AppDelegate::sharedManager().userInfo.level < requiredLevel;
  levelRequirement->text = fmt::format("Level {} Required", requiredLevel);
  levelRequirement->object.Parent()->SetActive(isLocked);

  // A locked card's button is unseen, but still answers with the alert.
  priceButton->ShowPrice(fmt::format("{},{}", price.id, price.amount));
  priceButton->btnImage->SetEnabled(!isLocked);
  priceButton->resourceTypeImage->SetEnabled(!isLocked);
  priceButton->buyPrice->SetEnabled(!isLocked);
}

void PlotItem::Buy(bool alertsWhenShort, const std::function<void()>& create, Object& picture) {
  if (isResting) return;

  ResourcesData& wallet = ResourcesData::sharedManager();
  // The level is tested first, so while it is too low the wallet is not asked about money.
  if (!wallet.CheckLevelAvailability(requiredLevel) ||
      !wallet.CheckResourceAvailable(price.id, price.amount, alertsWhenShort)) {
    PlaySound(SoundManager::Clip("Denied"));
    return;
  }

  {
    // The inner scope holds just the creation and the charge, and ends the transaction before the
    // sound and the animation start.
    const Transaction transaction;
    create();
    wallet.AddResource(price.id, -price.amount, true);
  }
  constexpr float kRestSeconds = 0.6f;
  SoundManager::sharedInstance->PlaySFX(SoundManager::sharedInstance->ProductBuyButton);
  tween::PunchScale(picture, 0.25f, kRestSeconds, 5);
  isResting = true;
  CallAfter(kRestSeconds, [this] { isResting = false; });
}

void LandItem::Start() { btnBuyLand->OnClick(*this, &LandItem::BuyCallBack); }

void LandItem::AssignLandValues(const DBProductsLandInfo& row) {
  // Only the address is kept and BuyCallBack reads through it, so the row must outlive its use by
  // the card.
  productLandInfo = &row;
  txtLandName->text = row.land_name;
  txtLandCapacity->text = fmt::format("Capacity: {}", row.product_limit);
  // Bucks win when both prices are set: 5 bucks and 1000 coins cost 5 bucks. Coins are charged
  // when buy_bucks is 0.
  ShowPrice(row.buy_bucks > 0 ? ResourceAmount{ResourceIndex::bucksIndex, row.buy_bucks}
                              : ResourceAmount{ResourceIndex::coinsIndex, row.buy_coins},
            row.level_id);

  imgLand->sprite = StorePanel::GetLandImage(row.elementid);
  imgElement->sprite = ResourceUtility::GetElementFlagImage(row.elementid);
  imgBackground->sprite = Resources::LoadSprite(
      fmt::format("{}background-{}", Constants::folderResourcesImagesStoreBackground, row.elementid));
}

void LandItem::BuyCallBack() {
  Buy(
      true, [this] { ProductLandData::CreateProductLandInDatabase(productLandInfo->products_landid); },
      imgLand->object);
}

void FarmItem::Start() { btnBuyFarm->OnClick(*this, &FarmItem::BuyCallback); }

void FarmItem::AssignFarmValues(const DBFarmInfo& row) {
  farmInfo = &row;
  txtFarmName->text = row.farm_name;
  const auto [resource, amount] = ResourceUtility::StringParser(row.buy_price);
  ShowPrice({resource, amount}, row.level_id);
  imgFarm->sprite = StorePanel::GetFarmImage(row.farm_id);
}

// Unlike a land, a farm that costs too much is refused without the alert about money.
void FarmItem::BuyCallback() {
  Buy(
      false, [this] { FarmData::CreateFarmInDatabase(farmInfo->farm_id); }, imgFarm->object);
}
