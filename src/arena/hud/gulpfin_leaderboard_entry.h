#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace Gulpfin {

/// A row of a ranking, which stands out when it names "Player". Its background is the Image above the name.
class LeaderboardEntry : public Component {
 public:
  Ref<Text> txtPlayerName;
  Ref<Text> txtPlayerScore;
  Ref<Image> shiny;
  Color defaultColor = Rgb(0x0A0A0A, 130 / 255.0f);
  Color selectedColor = Rgb(0xFFD300);

  void SetUpEntry(const std::string& name, int score);
  void GameEndSetUpEntry(const std::string& name, int score);

 private:
  void Start() override { shiny->SetEnabled(true); }
  Image& Background() const { return txtPlayerName->object.Parent()->Require<Image>(); }
};

}  // namespace Gulpfin
