#pragma once

#include "shell/kit/kit_button.h"

/// Lends a creature for one advert and, while it is lent, offers it for good for several in a row.
class TryThisShark : public Component {
 public:
  Ref<Object> TrySharkPanel;
  /// The title.
  Ref<Text> trythisshark;
  Ref<KitButton> btnTrythisShark;
  Ref<KitButton> btnAdSequence;
  Ref<Text> numberOfAdsToWatch;
  Ref<Button> btnPlay;
  Ref<Object> txtCongratulations;

  void InitializeTrySHark();

 private:
  void OnCreate() override;
  /// Answers whether there is a creature left to lend.
  bool OfferTrial();
  void OfferOwnership();
  void ShowModel();
  void ShowCounters();
  void ShowAdvert(void (TryThisShark::*onReward)());
  void GrantTrial();
  void CountAdvert();
  void Congratulate();

  int SharkId = 0;
  int totalAdsToSee = 0;
  int currentAdNumber = 0;
  Ref<Object> tryThisProduct;
};
