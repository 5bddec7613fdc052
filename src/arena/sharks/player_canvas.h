#pragma once

#include "engine/ui/graphic.h"

/// The name plate over a shark. A bot's level shows red while it would win a duel with the player, else green.
class PlayerCanvas : public Component {
 public:
  Ref<Text> nameText;
  Ref<Text> levelCouterText;
  bool isBotCanvas = false;

 private:
  void Start() override;
  void LateUpdate() override;
};
