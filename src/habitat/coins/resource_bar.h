/*
 * Declares the habitat's coin counter, which keeps the value it shows and two tweens between one
 * update and the next.
 */
#pragma once

#include "engine/motion/tween.h"
#include "engine/ui/graphic.h"

namespace _Emberwood::Scripts {

/// The habitat's coin counter.
class ResourceBar : public Component {
 public:
  Ref<Object> _resourceBar;
  Ref<Text> _textCoinValue;

  void UpdateResourceBar(int coinValue, bool shouldAnimateText);

 private:
  void Start() override;
  void Show(int coinValue);

  int shownValue = 0;
  Tween counting;
  Tween pulse;
};

}  // namespace _Emberwood::Scripts
