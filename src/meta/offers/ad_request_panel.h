#pragma once

#include "data/player/resource_list.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

/// Offers coins for an advert to a player who could not pay. The first one open counts.
class AdRequestPanel : public Component {
 public:
  static inline Ref<AdRequestPanel> sharedInstance;

  /// Call AssignValues after changing these.
  int RewardType = ResourceIndex::coinsIndex;
  int AmountValue = 20;

  Ref<Text> textCurrentResourceAmount;
  Ref<Text> textAmountValue;
  Ref<Object> imgGlowImage;
  Ref<Object> imgPhoneImage;
  Ref<Button> btnViewAdLargeButton;
  Ref<Button> btnCrossCallback;
  Template RewardClaimPanel;

  void AssignValues();
  void CrossCallback();

 private:
  void OnCreate() override;
  void Start() override;
  void ViewAdvert();
  void GiveReward();
};

/// Pays the offer's reward before the player's eyes, then closes itself and the offer.
class AdRewardClaim : public Component {
 public:
  /// Seconds that the count takes and the popup stays.
  float DestroyTimer = 2;
  int ResourceType = 0;
  int ResourceValue = 0;

  Ref<Text> txtResourcesAmount;
  /// May be absent.
  Ref<Text> txtCurrentResourcesAmount;
  Ref<Object> imgResourceImage;
  Ref<Object> imageOwnedResources;
  Ref<Object> imgGlow;

  /// Starts the popup, once its type and value are set.
  void Assign();

 private:
  Routine ShowAnimation();
};

Template AdRequestPanelTemplate();
