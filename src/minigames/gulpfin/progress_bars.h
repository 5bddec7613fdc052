#pragma once

#include <vector>

#include "engine/ui/graphic.h"

class PlayerControllerGF;

namespace Gulpfin {

/// The hearts and the way to the next evolution, on a widget under the shark's object.
class PlayerProgressUI : public Component {
 public:
  /// Each lies on its empty slot, its parent.
  std::vector<Ref<Image>> healthImgFillList;
  /// The slots shown.
  int healthBarLength = 0;
  Ref<Image> evolveImgFill;
  int currentFill = 0;
  int numberOfFishToEvolve = 0;

  void UpdateHealthBar(int hearts);
  /// Shows one more slot.
  void UpdateHealthUI();
  void UpdateEvolveBar(int count);

 private:
  void Start() override;
};

struct EvolveBarIcons {
  Sprite spriteActive;
  Sprite spriteDeactive;
};

/// The match's progress in five segments, each as long as the first evolution.
class GF_EvolveBar : public Component {
 public:
  Ref<PlayerControllerGF> player;
  Ref<Object> content;
  /// Holds an Image named "fill", whose children are the segment's icon and a hidden end icon.
  Template imgFillPrefab;
  std::vector<Ref<Image>> imgFillList;
  int evolveBarLength = 5;
  int numberOfFishToEvolve = 30;
  /// The segment in progress.
  int currentFill = 0;
  std::vector<EvolveBarIcons> evolveBarIcons;

  void UpdateEvolveBar(int count);
  void OnGameStart() { content->SetActive(true); }

 private:
  void Start() override;
  Image& Icon(int segment) const;
  Image& EndIcon() const;
};

}  // namespace Gulpfin
