#pragma once

#include <vector>

#include "engine/ui/graphic.h"

/// One game of the map strip.
class ProgressFillBar : public Component {
 public:
  Ref<Image> progressImage;
  float timeToFill = 0.6f;

  void Fill() { fillImage = true; }
  void FillMax() { progressImage->fillAmount = 1; }

 private:
  void Update() override;

  bool fillImage = false;
};

/// The games played on this map, between its picture and the next one's. Showing it counts the game just won.
class MapProgression : public Component {
 public:
  Ref<Image> currentMapImage;
  Ref<Image> nextMapImage;

  void FillProgress() { StartRoutine(Progress()); }
  /// Fills the first bar.
  void ShowProgress() { progressFillBars.at(0)->Fill(); }

 private:
  void Start() override;
  Routine Progress();

  std::vector<ProgressFillBar*> progressFillBars;
};

/// It wants about 580 x 100.
MapProgression& AddMapProgression(Object& parent, std::string name, const Place& place);
