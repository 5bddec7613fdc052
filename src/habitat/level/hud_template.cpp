#include "habitat/coins/resource_bar.h"
#include "habitat/coins/resource_claim_animation.h"
#include "habitat/extras/coin_booster_ad_reward.h"
#include "habitat/extras/egg_reward.h"
#include "habitat/level/pieces.h"
#include "habitat/level/templates.h"
#include "keys/key_manager_ui.h"
#include "shell/kit/kit.h"

namespace _Emberwood::Scripts {

namespace {

/// Upright, the lots' signs stand in two columns at the sides of the path, and the bars stand over the path between
/// them, so that no sign comes under a bar. A wide screen shows the island whole, between bars in its corners.
Place CoinBarPlace() {
  return kit::IsWide() ? At(Anchor::TopRight, {-110, -58}, {184, 58}) : At(Anchor::Top, {0, -56}, {184, 58});
}
Place KeyBarPlace() {
  return kit::IsWide() ? At(Anchor::TopLeft, {200, -58}, kKeyBarSize) : At(Anchor::Top, {0, -122}, kKeyBarSize);
}

void AddCoinBar(Object& canvas) {
  Text& balance = kit::Pill(canvas, "ResourceBar", "textCoinValue", CoinBarPlace(), kit::Icon("coin"));
  Object& pill = *balance.object.Parent();
  pill.Require<Image>().color = theme::kInk;
  auto& bar = pill.Add<ResourceBar>();
  bar._resourceBar = pill;
  bar._textCoinValue = balance;

  auto& flights = AddRect(canvas, "ResourceClaimAnimation").Add<ResourceClaimAnimation>();
  flights._destinationTr = pill.Find("icon");
  flights._uiCoinPrefab = {"uiCoin", [](Object& coin) {
                             coin.Add<Rect>().SetPlace(At({}, {44, 44}));
                             coin.Add<Image>().sprite = kit::Icon("coin");
                           }};
}

void AddBooster(Object& canvas) {
  Object& root = AddRect(canvas, "CoinBoosterAdReward");
  auto& booster = root.Add<CoinBoosterAdReward>();

  KitButton& button =
      kit::PushButton(root, "btnAdReward", At(Anchor::TopRight, {-76, -176}, {108, 112}), {.color = theme::kAdvert});
  kit::Picture(button.face->object, "coins", At({0, 12}, {76, 76}), kit::Icon("coin-pile"));
  kit::Heading(button.face->object, "factor", At({0, -24}, {90, 44}), "x2", 42);
  kit::Picture(button.face->object, "advert", At(Anchor::TopLeft, {2, -2}, {46, 46}), kit::Icon("advert"));
  kit::Pulse(button.object);
  button.object.SetActive(false);
  booster.btnAdReward = button;

  booster._txtTimer =
      kit::Pill(root, "timer", "txtTimer", At(Anchor::TopRight, {-110, -132}, {184, 52}), kit::Icon("coin-pile"));
  booster._timer = booster._txtTimer->object.Parent();
  kit::Badge(*booster._timer, "factor", At(Anchor::BottomLeft, {30, -2}, {60, 40}), "x2", theme::kAdvert);
  booster._timer->SetActive(false);
  booster._txtTimerHint =
      kit::Heading(root, "txtTimerHint", At({0, 120}, {580, 110}), "DOUBLE COINS!", 76, theme::kCoins);
  booster._txtTimerHint->object.SetActive(false);
}

}  // namespace

Hud AddHud() {
  Object& canvas = AddCanvas(nullptr, "Canvas", HabitatCanvasOrder::Hud).object;
  Button& home = kit::PushButton(canvas, "btnHome", At(Anchor::TopLeft, {58, -60}, {80, 84}), {.icon = "home"});
  AddKeyBar(canvas, KeyBarPlace()).keyFlyDesTr->Require<Image>().color = theme::kInk;
  AddBooster(canvas);
  AddCoinBar(canvas);
  return {canvas, home};
}

Template EggRewardPopUpTemplate() {
  return kit::ScreenTemplate(
      "EggRewardPopUp",
      [](Object& root) {
        // Upright, the egg stands over its prize and the claim, and the way out below the panel. A wide screen is
        // too low for that: there the egg stands on the left and the rest on the right, inside the panel.
        const bool isWide = kit::IsWide();
        const auto place = [isWide](Place upright, Place wide) { return isWide ? wide : upright; };
        Object& panel = kit::Dialog(root, "GOLDEN EGG", isWide ? Vec2(760, 440) : Vec2(520, 620), theme::kAdvert);
        kit::Sunburst(panel, place(At({0, 90}, {400, 400}), At({-180, -20}, {360, 360})));
        kit::Pulse(kit::Picture(panel, "egg", place(At({0, 100}, {250, 250}), At({-180, -20}, {230, 230})),
                                HabitatPicture("Egg"))
                       .object);
        kit::Pill(panel, "prize", "txtPrize", place(At({0, -80}, {230, 72}), At({170, 80}, {230, 72})),
                  kit::Icon("coin"))
            .text = fmt::format("+{}", EggReward::kCoins);

        auto& popUp = root.Add<EggRewardPopUp>();
        popUp._btnClaim = kit::PushButton(panel, "btnClaim",
                                          place(At(Anchor::Bottom, {0, 100}, {360, 108}), At({170, -30}, {320, 104})),
                                          {.label = "CLAIM", .icon = "advert", .color = theme::kAdvert});
        popUp._btnCross = kit::CloseButton(panel, "btnCross");
        popUp._btnNoThanks =
            kit::QuietButton(panel, "btnNoThanks",
                             place(At(Anchor::Bottom, {0, -60}, {260, 64}), At({170, -140}, {240, 60})), "No Thanks");
        popUp._btnNoThanks->object.SetActive(false);
      },
      kit::kArrangedForWide);
}

}  // namespace _Emberwood::Scripts
