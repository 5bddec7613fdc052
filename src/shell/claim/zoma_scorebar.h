#pragma once

#include "engine/ui/graphic.h"

/// The bar of the player's level, food, coins and bucks. The newest one is kept up to date.
class ZOMAScorebar : public Component {
 public:
  static inline Ref<ZOMAScorebar> sharedInstance;
  static Ref<ZOMAScorebar> sharedManager() { return sharedInstance; }

  /// Each stands in a pill, beside an image named "icon".
  Ref<Text> textXP;
  Ref<Text> textFoods;
  Ref<Text> textCoins;
  Ref<Text> textBucks;

  void UpdateScoreBar();

 private:
  void OnCreate() override;
  void OnDestroy() override;

  Ref<ZOMAScorebar> previous;
};

/// Four pills in a row; it wants about 600 x 44.
ZOMAScorebar& AddScorebar(Object& parent, const Place& place);
