#pragma once

#include <string>

#include "engine/scene/object.h"

namespace Gulpfin {

enum class PlayerType { Player = 0, Bot = 1 };

/// What the ranking knows of a shark.
class PlayerInfo : public Component {
 public:
  PlayerType playerType = PlayerType::Player;
  /// The object's name up to its first bracket.
  std::string playerName;
  int playerLevel = 1;
  int fishCount = 0;

 private:
  void Start() override { playerName = object.name.substr(0, object.name.find('(')); }
};

}  // namespace Gulpfin
