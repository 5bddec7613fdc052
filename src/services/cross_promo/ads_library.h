#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "services/cross_promo/house_ad.h"

namespace Marlo {

/// A catalogue of house adverts with its weighted draw.
class WeightedAds : public Component {
 public:
  using Ad = HouseAd;
  /// The draws that an entry owns, both ends included.
  struct Weight {
    int start = 0;
    int end = 0;
  };

  std::vector<Ad> allAdsGP;
  std::vector<Weight> adsWeight;
  int totalWeight = 0;
  /// Points into `allAdsGP`; none before the first draw.
  const Ad* selectedAd = nullptr;

  /// Replaces the catalogue.
  virtual void SetAds(std::vector<Ad> ads);
  /// Draws `selectedAd` by weight. When no entry has any, the previous one stays, or else the first is taken.
  const Ad* Draw();

 protected:
  Routine Load(std::string path);
};

/// The catalogue of the full-screen advert and the start screen's tile. It leaves out this game itself.
class AdsLibrary : public WeightedAds {
 public:
  const Ad* CPMini_SelectedAd = nullptr;

  void SetAds(std::vector<Ad> ads) override;

 private:
  void Start() override;
};

/// The catalogue of the small panel: the main one, whole, in every region.
class AdsLibraryMini : public WeightedAds {
  void Start() override;
};

}  // namespace Marlo
