/*
 * Builds a strip of tabs and keeps one of them highlighted. Tabs fills buttonsData, then OnCreate
 * numbers the entries and connects their buttons. A tap goes through InitialSelectedButton to
 * ButtonCallBack, which highlights that tab and has ResetOther dim the rest.
 */
#include "shell/widgets/market_panel_buttons.h"

#include "shell/kit/kit.h"

namespace {

void Show(const ButtonsData& tab, bool isSelected) {
  tab.button->object.Require<Image>().sprite = isSelected ? tab.spriteSelected : tab.spriteDefault;
  tab.txtLower->color = isSelected ? tab.colorSelected : tab.colorDefault;
}

}  // namespace

void MarketPanelButtons::OnCreate() {
  for (int index = 0; ButtonsData & tab : buttonsData) {
    // ResetOther tells tabs apart by this number alone, and it is 0 for all of them until set
    // here.
    tab.index = index++;
    tab.button->OnClick(*this, [this, index = tab.index] { InitialSelectedButton(index); });
  }
  InitialSelectedButton(0);
}

void MarketPanelButtons::ButtonCallBack(const ButtonsData& b) {
  Show(b, true);
  ResetOther(b);
}

void MarketPanelButtons::ResetOther(const ButtonsData& b) {
  for (const ButtonsData& tab : buttonsData) {
    if (tab.index != b.index) Show(tab, false);
  }
}

MarketPanelButtons& kit::Tabs(Object& parent, std::string name, const Place& place,
                              const std::vector<std::string>& labels) {
  const BuildScope scope;
  Object& strip = Plate(parent, std::move(name), place, theme::kInk, 30).object;
  // OnCreate selects tab 0 with at(), which throws on an empty list, so it must not run before the
  // loop below has filled buttonsData.
  auto& tabs = strip.Add<MarketPanelButtons>();
  const float share = 1.0f / labels.size();
  for (const std::string& label : labels) {
    // Counts the tabs already added: with four labels share is 0.25, and the third tab spans 0.5
    // to 0.75 of the strip.
    const float left = share * tabs.buttonsData.size();
    Image& tab = Plate(strip, label, {{left, 0}, {left + share, 1}, {}, {-10, -10}}, theme::kPlain, 26);
    tabs.buttonsData.push_back({.button = Tappable(tab.object),
                                .txtLower = Heading(tab.object, "txtLower", Fill(8), label, theme::kBodySize),
                                .spriteDefault = Resources::LoadSprite("Images/Kit/round-dark"),
                                .spriteSelected = tab.sprite});
  }
  return tabs;
}
