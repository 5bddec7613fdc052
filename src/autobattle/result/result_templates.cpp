/*
 * Builds the victory and the defeat screen, which share one component, FightWinLoose, and one
 * frame. AddResultFrame fills the fields common to both and returns the panel, on which each
 * template then puts its own text and buttons. Fields that a template leaves unset stay null, and
 * FightWinLoose connects only the buttons that exist. Reward rows are made later, from a template,
 * when a win is paid.
 */
#include "autobattle/counters.h"
#include "autobattle/result/fight_win_loose.h"
#include "data/player/resource_list.h"
#include "engine/ui/layout.h"
#include "shell/kit/kit.h"

namespace {

struct ResultLook {
  const char* title;
  const char* emblem;
  Color ribbon;
  Color rays;
};

/// Upright, the emblem stands over the panel. A wide screen is too low for that: there it stands on the panel's left.
Vec2 Placed(Vec2 upright, Vec2 wide) { return kit::IsWide() ? wide : upright; }

/// What both results have: the balances, an emblem on its rays, and a titled panel, which it answers.
Object& AddResultFrame(FightWinLoose& result, const ResultLook& look) {
  kit::Backdrop(result.object, 0.8f);
  Object& column = kit::Column(result.object, "column", kit::kArrangedForWide);
  // RemoveFromPrarent pops out this column alone, so the backdrop, which belongs to the root,
  // stays while it leaves.
  result.content = column;
  // The fight gives way to it, its last puff still seen through.
  kit::ComeIn(result.object, column);
  kit::Sunburst(column, At(Placed({0, 250}, {-330, -20}), Vec2(620)), look.rays);
  kit::PopIn(kit::Mascot(column, "emblem", At(Placed({0, 310}, {-330, 20}), {400, 313}), look.emblem));

  result.txtLevel = campaign::AddCounter(column, "txtLevel", ResourceIndex::xpIndex, 0, 50, 4);
  result.txtCoins = campaign::AddCounter(column, "txtCoins", ResourceIndex::coinsIndex, 1, 50, 4);
  result.txtFoods = campaign::AddCounter(column, "txtFoods", ResourceIndex::foodsIndex, 2, 50, 4);
  result.txtBucks = campaign::AddCounter(column, "txtBucks", ResourceIndex::bucksIndex, 3, 50, 4);
  // The icons are taken from the counters, so the counters must exist first. Bucks get no target,
  // as their reward does not fly.
  result.xpPos = campaign::IconOfCounter(*result.txtLevel);
  result.coinPos = campaign::IconOfCounter(*result.txtCoins);
  result.foodPos = campaign::IconOfCounter(*result.txtFoods);

  Object& panel = kit::Panel(column, "panel", At(Placed({0, -130}, {250, -50}), {570, 490})).object;
  kit::Ribbon(panel, At(Anchor::Top, {0, -2}, {370, 92}), look.title, look.ribbon);
  result.btnCross = kit::CloseButton(panel, "btnCross");
  return panel;
}

// FightWinLoose finds both children by name and also takes child 0 as the icon that flies, so the
// icon must be added first.
void BuildRewardRow(Object& root) {
  root.Add<Rect>().SetPlace(At({}, {156, 190}));
  // The size is replaced by the sprite's own when the row is filled, but the scale stays: a
  // picture 200 wide shows at 170.
  AddImage(root, "imgRewardIcon", At({0, 26}, Vec2(128))).object.SetLocalScale(0.85f);
  kit::Heading(root, "txtValue", Across(0, 36, 50, 8), "", 42);
}

}  // namespace

Template FightWinTemplate() {
  return kit::ScreenTemplate(
      "FightWinLoose",
      [](Object& root) {
        auto& result = root.Add<FightWinLoose>();
        Object& panel = AddResultFrame(result, {"VICTORY!", "crowned", theme::kGo, WithAlpha(theme::kCoins, 0.8f)});
        kit::Body(panel, "txtRewards", At({0, 160}, {400, 40}), "Your rewards", 30);
        kit::Plate(panel, "well", At({0, 26}, {514, 210}), theme::kInset, 28);
        // It has the place and size of the well, so that the rewards lie in it. A defeat needs no
        // such row, as AssignValues returns before rewards are shown.
        result.menuReward = AddRow(panel, "menuReward", At({0, 26}, {514, 210}), 6).object;
        result.winRewardPrefab = {"reward", BuildRewardRow};
        result.btnCollect = kit::PushButton(panel, "btnCollect", At({0, -156}, {360, 108}),
                                            {.label = "COLLECT", .icon = "gift", .color = theme::kGo});
        kit::Pulse(result.btnCollect->object);
      },
      kit::kArrangedForWide);
}

Template FightLooseTemplate() {
  return kit::ScreenTemplate(
      "FightWinLoose",
      [](Object& root) {
        auto& result = root.Add<FightWinLoose>();
        Object& panel = AddResultFrame(result, {"DEFEAT", "beaten", theme::kDanger, WithAlpha(theme::kPlain, 0.3f)});
        kit::Body(panel, "txtAdvice", At({0, 142}, {480, 76}), "Grow stronger, or bring more friends to the fight!",
                  30);
        result.btnLevelUp = kit::PushButton(panel, "btnLevelUp", At({0, 36}, {400, 104}),
                                            {.label = "LEVEL UP", .icon = "power", .color = theme::kGo});
        kit::Pulse(result.btnLevelUp->object);
        result.btnSummon = kit::PushButton(panel, "btnSummon", At({0, -78}, {400, 92}),
                                           {.label = "SUMMON", .icon = "egg", .color = theme::kCoins});
        // It leaves just as the cross does, while the two buttons above also choose the panel to
        // start on.
        result.btnRetry = kit::QuietButton(panel, "btnRetry", At({0, -178}, {280, 68}), "Try again later");
      },
      kit::kArrangedForWide);
}
