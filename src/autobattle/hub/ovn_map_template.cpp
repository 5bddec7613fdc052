/*
 * Builds the hub's page, upright or wide, and wires it to OVNMap and SimAutoReward. The hub
 * component comes first, since the buttons and the reward bind to it. The counters must be made
 * before the idle reward, which looks up their icons as the targets of a claim's flight. The
 * buttons that lead on to other panels come last.
 */
#include "autobattle/counters.h"
#include "autobattle/hub/ovn_map.h"
#include "autobattle/hub/sim_auto_reward.h"
#include "data/player/resource_utility.h"
#include "shell/kit/kit.h"

namespace {

/// Upright, the reward stands over the three buttons, its claim inside it. A wide screen is too low for that: there the
/// reward stands on the left and the claim over the buttons on the right.
constexpr Vec2 kWidePanel{-262, -30};
// The middle of the group on the right. The two small buttons stand 110 to either side of it, at
// 190 and 410, with the battle button above them at 300.
constexpr float kWideRight = 300;

// Makes one well with an amount and its icon. The icon hangs from the text, not from the well, and
// must stay its first child, because ClaimCallback takes Child(0) as the start of the flight.
Text& AddAmount(Object& panel, std::string name, int resourceId, float x) {
  // Upright, the wells sit higher to leave room for the claim below: they end at -56 - 75 = -131,
  // and the claim button begins at -222 + 52 = -170.
  Object& well =
      kit::Plate(panel, "well", At({x, kit::IsWide() ? -112.0f : -56.0f}, {164, 150}), theme::kInset, 26).object;
  Text& amount = kit::Heading(well, std::move(name), Across(0, 32, 46, 10), "0", 38);
  kit::Picture(amount.object, "icon", At({0, 68}, Vec2(84)), ResourceUtility::ResourceImageGetter(resourceId));
  return amount;
}

Object& AddIdleReward(Object& page, OVNMap& hub) {
  const bool isWide = kit::IsWide();
  Object& panel = kit::Panel(page, "SimAuto", isWide ? At(kWidePanel, {588, 420}) : At({0, 54}, {588, 650})).object;
  kit::Picture(panel, "picture", isWide ? At({0, 100}, {500, 180}) : At({0, 200}, {548, 212}),
               Resources::LoadSprite("Images/Fight/idle-treasure"));
  kit::Body(panel, "txtHint", At({0, isWide ? -14.0f : 60.0f}, {530, 36}),
            "Your team gathers treasure for up to 3 hours", 24);

  auto& reward = panel.Add<SimAutoReward>();
  reward.iDHMap = hub;
  reward.txtRewardXPValue = AddAmount(panel, "txtRewardXPValue", ResourceIndex::xpIndex, -180);
  reward.txtRewardCoinValue = AddAmount(panel, "txtRewardCoinValue", ResourceIndex::coinsIndex, 0);
  reward.txtRewardFoodValue = AddAmount(panel, "txtRewardFoodValue", ResourceIndex::foodsIndex, 180);
  reward.xpPos = campaign::IconOfCounter(*hub.textOwnedXP);
  reward.coinsPos = campaign::IconOfCounter(*hub.textOwnedCoin);
  reward.foodPos = campaign::IconOfCounter(*hub.textOwnedFood);

  // Seen while the button is away. A wide screen has them beside the panel, over the buttons.
  const Vec2 claimAt = isWide ? Vec2(kWideRight, 124) - kWidePanel : Vec2(0, -222);
  // The claim is a child of the panel, so its place on a wide page has the panel's own taken off:
  // (300, 124) - (-262, -30) gives (562, 154), which lies outside the panel's half width of 294.
  kit::Body(panel, "txtClaimed", At(claimAt, {240, 50}), "Claimed!", 36).color = theme::kSoftInk;
  Button& claim = kit::PushButton(panel, "btnClaim", At(claimAt, {330, 104}),
                                  {.label = "CLAIM", .icon = "chest-open", .color = theme::kCoins});
  claim.OnClick(reward, &SimAutoReward::ClaimCallback);
  // ClaimCallback switches this object off, and the next refresh, about five seconds later at
  // most, switches it on again.
  reward.btnClaim = claim.object;
  return panel;
}

}  // namespace

Template OVNMapTemplate() {
  return kit::ScreenTemplate(
      "OVNMap",
      [](Object& root) {
        auto& hub = root.Add<OVNMap>();
        const auto [page, title, close] = kit::Page(root, "", "btnCross");
        // The page's title serves as the hub's text. It stays empty until Init writes the battle's
        // number into it.
        title.object.name = "textAutoBattle";
        hub.textAutoBattle = title;
        close.OnClick(hub, &OVNMap::CrossCallBack);

        hub.textOwnedXP = campaign::AddCounter(page, "textOwnedXP", ResourceIndex::xpIndex, 0, 40);
        hub.textOwnedCoin = campaign::AddCounter(page, "textOwnedCoin", ResourceIndex::coinsIndex, 1, 40);
        hub.textOwnedFood = campaign::AddCounter(page, "textOwnedFood", ResourceIndex::foodsIndex, 2, 40);
        hub.SimAuto = AddIdleReward(page, hub);

        const bool isWide = kit::IsWide();
        const Vec2 levelUp = isWide ? Vec2(kWideRight - 110, 92) : Vec2(-238, 118);
        const Vec2 summon = isWide ? Vec2(kWideRight + 110, 92) : Vec2(238, 118);
        const Vec2 battle = isWide ? Vec2(kWideRight, 226) : Vec2(0, 114);
        kit::PushButton(page, "btnLevelUp", At(Anchor::Bottom, levelUp, Vec2(112)),
                        {.icon = "upgrade", .caption = "Level up"})
            .OnClick(hub, &OVNMap::LevelUpCallback);
        kit::PushButton(page, "btnSummon", At(Anchor::Bottom, summon, Vec2(112)), {.icon = "egg", .caption = "Summon"})
            .OnClick(hub, &OVNMap::SummonCallback);
        Button& next = kit::PushButton(page, "btnNextBattle", At(Anchor::Bottom, battle, {316, 120}),
                                       {.label = "BATTLE", .icon = "map", .color = theme::kGo});
        next.OnClick(hub, &OVNMap::NextBattleCallback);
        kit::Pulse(next.object, 0.04f);
      },
      kit::kArrangedForWide);
}
