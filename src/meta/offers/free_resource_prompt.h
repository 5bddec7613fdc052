#pragma once

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

/// The balances on a prompt, which its reward counts up.
class IapScoreBar : public Component {
 public:
  Ref<Text> textCoins;
  Ref<Text> textBucks;
  Ref<Object> coinImageRect;
  Ref<Object> bucksImageRect;

  void UpdateScoreBar();

 private:
  void Start() override { UpdateScoreBar(); }
};

/// A card that pays coins or bucks for an advert, as often as the player likes.
class FreeResoursePrompt : public Component {
 public:
  int currencyType = 0;
  int resourceValue = 0;
  /// The advert's placement.
  std::string AdSource;
  Ref<IapScoreBar> myIapScoreBar;

  Ref<Text> txtTitle;
  Ref<Text> txtValue;
  Ref<Image> imgProduct;
  Ref<Image> imgResource;
  Sprite coinOfferSprite;
  Sprite gemsOfferSprite;
  /// May be absent.
  Ref<Button> btnConfirm;
  Ref<Object> objClaimBUtton;
  /// Where the icons fly to.
  Ref<Object> dummyPlace;

  void Assign(int type, int value, Ref<IapScoreBar> scoreBar);

 private:
  void Start() override;
  void Confirm();
  void Pay();
};

/// Offers the resource of AppDelegate::ProductBuyPrice. Each of its parts may be absent.
class IapSmallAdPrompter : public Component {
 public:
  Ref<IapScoreBar> scoreBar;
  Ref<FreeResoursePrompt> freeResoursePrompt;
  Ref<Button> btnCrossCallback;

 private:
  void Start() override;
};

/// A prompt along the bottom of its parent. The game places none: a shortfall is answered by the coin offer alone.
Template IapSmallAdPrompterTemplate();
