#pragma once

#include "data/creatures/product_data.h"
#include "engine/motion/tween.h"
#include "shell/kit/kit_button.h"

class ProductScrollView;
class RemarksViewer;

/// The start screen's creature controls: a strip of the whole catalogue and, for the creature on show, the way to level
/// it up, evolve it, buy it or try it.
class ProductUpgrade : public Component {
 public:
  static inline Ref<ProductUpgrade> sharedInstance;

  /// The owned creature shown last.
  ProductRef productData;
  /// The creature on show, and its place in AppDelegate::GetAllProduct.
  const DBProductInfo* productInfo = nullptr;
  int selectedIndex = 0;
  /// The model with a flare that the factory built last outside the holder.
  Ref<Object> selectedShark;

  Ref<Text> txtProductName;
  Ref<Image> imgElement;
  Ref<RemarksViewer> starRemarks;
  Ref<RemarksViewer> foreGorundTierRemarks;
  Ref<RemarksViewer> backGroundTierRemarks;
  Ref<Text> txtOwnedCoin;
  Ref<Text> txtOwnedBucks;
  Ref<Text> txtUserXp;
  Ref<Button> btnXPSettings;
  Ref<ProductScrollView> strip;
  Ref<Button> btnLeft;
  Ref<Button> btnRight;

  // One of these four views shows.
  Ref<Object> ProductUpgradeHolder;
  Ref<Object> ProductBuyHolder;
  Ref<Object> lockedProduct;
  Ref<Object> txtTrialShark;

  Ref<Text> txtLVL;
  Ref<Object> progressSlider;
  Ref<Image> imgFill;
  Ref<KitButton> btnUpdateButton;
  Ref<Text> txtCoinCost;
  Ref<Image> imgCostCoin;
  Sprite spriteLevelUp;
  Sprite spriteMaxLevel;
  Ref<Button> btnEvolveButton;
  Ref<Button> btnEvolvePreview;
  Template LevelupFX;

  Ref<Button> btnBuyUnownedProduct;
  Ref<Button> btnBuyProductAd;
  Ref<Button> btnTryOnceAd;
  Ref<Text> txtPrice;
  Ref<Image> imgResourceType;
  Ref<Text> txtAdCount;
  Ref<Text> txtRequiredProductLevel;
  Ref<Button> btnGetXp;

  void Initialize(int index);
  /// Shows the selected creature.
  void Initialize() { Initialize(ProductData::GetSelectedProductIndex()); }
  void ChangeSelectedProductCallback(int value);
  void UpdateScoreBar();
  void AssignProductValues();
  void CheckforEvolveButton();
  void AssignAndShowRemarks();
  void UpdateButtonVisuals();
  /// Starts the start screen's age change when the creature has just reached an age.
  void EvolveFXVisual() const;
  /// After a purchase the level-up button takes the buy button's place, and must not catch the rest of a double tap.
  void IgnoreSecondTap();
  static void GetXpCallBack();
  void CrossCallback() { object.Destroy(); }

  /// Opens the offer of coins for an advert.
  static void OfferCoins();

 private:
  void OnCreate() override;
  void Start() override;
  void ShowView(const Ref<Object>& view);
  void AssignProductBuyValues(bool isUnlocked);
  void ShowPrice();

  void UpgradeCallBack();
  void CelebrateLevel();
  void EvolveCallBack();
  void BuyProduct(bool isFreeProduct);
  void BuyByAdvert();
  void TryOnce();

  Tween levelUpRoutine;
};

/// Hides another canvas while its own is in use.
class CanvasProductUpgrade : public Component {
 public:
  Ref<Object> mainCanvas;

  void Init(Object& replaced);

 private:
  void OnDisable() override;
};

Template ProductUpgradeTemplate();
