#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

struct ButtonsData {
  int index = 0;
  /// Its object carries the tab's Image.
  Ref<Button> button;
  Ref<Text> txtLower;
  Sprite spriteDefault;
  Sprite spriteSelected;
  Color colorDefault = kWhite;
  Color colorSelected = Rgb(0xFFEB04);
};

/// A strip of tabs of which one is selected, at first the first.
class MarketPanelButtons : public Component {
 public:
  std::vector<ButtonsData> buttonsData;

  void InitialSelectedButton(int index) { ButtonCallBack(buttonsData.at(index)); }
  void ButtonCallBack(const ButtonsData& b);
  void ResetOther(const ButtonsData& b);

 private:
  void OnCreate() override;
};

namespace kit {

/// The tabs are named after their labels.
MarketPanelButtons& Tabs(Object& parent, std::string name, const Place& place, const std::vector<std::string>& labels);

}  // namespace kit
