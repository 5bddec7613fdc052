/*
 * Builds the end screens of both mini-games from one layout. PanelTemplate adds the panel
 * component to the root, and Build lays out the board and hands the component references to the
 * parts it works with. The Panel type decides how the match is paid and left, and a Look only what
 * the screen shows. The reward figures start empty, and the panel's Start fills them in.
 */
#include "minigames/result/result_panels.h"
#include "shell/kit/kit.h"

namespace {

// What sets one result screen apart from another; the rest of the layout is shared.
struct Look {
  std::string title;
  Color ribbon;
  std::string emblem;
  std::string remark;
};

void Build(MiniGameResultPanel& panel, const Look& look) {
  Object& board = kit::Dialog(panel.object, look.title, {540, 640}, look.ribbon);
  // The panel holds the board's parent, since that is what pops out as a whole when the panel
  // leaves.
  panel.dialog = *board.Parent();
  // Upright the balance stands over the board; a wide screen has no room there, and has it beside the board.
  const Place balance = kit::IsWide() ? At({-430, 40}, {210, 58}) : At({0, 408}, {210, 58});
  panel.txtResource = kit::Pill(panel.object, "balance", "txtResource", balance, kit::Icon("coin"));
  // Found by name beside the text, so it relies on the pill calling its picture "icon".
  panel.coinPosition = panel.txtResource->object.Parent()->Find("icon");

  kit::Sunburst(board, At({0, 150}, {300, 300}));
  kit::Picture(board, "emblem", At({0, 150}, {190, 190}), kit::Icon(look.emblem));
  kit::Body(board, "remark", At({0, 26}, {460, 40}), look.remark);

  Object& reward = kit::Plate(board, "reward", At({0, -50}, {300, 88}), theme::kInset, 30).object;
  kit::Picture(reward, "coin", At({-92, 0}, {72, 72}), kit::Icon("coin"));
  panel.txtRewardValue = kit::Heading(reward, "txtRewardValue", At({36, 0}, {170, 70}), "", 60, theme::kCoins);

  KitButton& more = kit::PushButton(board, "btnNext", At({0, -166}, {420, 104}), {.color = theme::kAdvert});
  // The offer's parts hang on the button's face, and their places count from its middle.
  Object& face = more.face->object;
  kit::Picture(face, "advert", At({-152, 0}, {70, 70}), kit::Icon("advert"));
  kit::Heading(face, "offer", At({-44, 0}, {130, 56}), "GET x2", 38);
  kit::Picture(face, "coin", At({58, 0}, {50, 50}), kit::Icon("coin"));
  panel.txtRewardValueX2 = kit::Heading(face, "txtRewardValueX2", At({140, 0}, {104, 56}), "", 44, theme::kCoins);
  // Left aligned, the figure starts at 140 - 52 = 88, just clear of the coin's edge at 83, and a
  // longer one grows away from the coin.
  panel.txtRewardValueX2->align = Text::Align::Left;
  kit::Pulse(more.object);
  panel.btnNext = more;
  panel.btnNoThanks = kit::QuietButton(board, "btnNoThanks", At({0, -264}, {260, 64}), "No thanks");
}

// The look is taken by value and copied into the builder, which may run after the caller's
// temporary is gone.
template <class Panel>
Template PanelTemplate(std::string name, Look look) {
  // Build places the balance for a wide screen itself, which this flag tells the kit.
  return kit::ScreenTemplate(
      std::move(name), [look](Object& root) { Build(root.Add<Panel>(), look); }, kit::kArrangedForWide);
}

}  // namespace

Template GulpfinVictoryTemplate() {
  return PanelTemplate<Gulpfin::GF_PanelVictory>("GF_PanelVictory",
                                                 {"VICTORY!", theme::kGo, "trophy", "A coin for every fish!"});
}

Template GulpfinLevelFailedTemplate() {
  return PanelTemplate<Gulpfin::GF_PanelLevelFailed>("GF_PanelLevelFailed",
                                                     {"EATEN!", theme::kDanger, "skull", "Your catch is still yours."});
}

Template ReefbiteVictoryTemplate() {
  return PanelTemplate<Reefbite2::RB_PanelVictory>("RB_PanelVictory",
                                                   {"VICTORY!", theme::kGo, "trophy", "What a feast!"});
}

Template ReefbiteLevelFailedTemplate() {
  return PanelTemplate<Reefbite2::RB_PanelLevelFailed>(
      "RB_PanelLevelFailed", {"STARVED!", theme::kDanger, "skull", "Your catch is still yours."});
}
