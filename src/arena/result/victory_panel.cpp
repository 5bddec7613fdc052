/*
 * Shows how a match ended, pays the reward and leads back to the game panel. VictoryPanelTemplate
 * builds the screen and fills the component's references, AssignValues then picks the victory or
 * defeat look, and Start works out the reward and wires the buttons. Both ways out hide the
 * buttons and meet in AddReward: btnNext and btnCross with one share, btnClaimAd with two if the
 * advert completes. AddReward plays the coin flight and times the departure, after which the
 * screen destroys itself.
 */
#include "arena/result/victory_panel.h"

#include "arena/hud/game_panel.h"
#include "arena/match/game_manager.h"
#include "arena/match/map_manager.h"
#include "arena/sharks/player_controller.h"
#include "core/constants.h"
#include "core/store_panel.h"
#include "data/player/resources_data.h"
#include "engine/scene/engine.h"
#include "services/adverts/ad_viewer.h"
#include "services/adverts/mobile_ads_manager.h"
#include "services/prompts/rate_game.h"
#include "shell/claim/resource_claim_animation.h"
#include "shell/hub/ui_manager.h"
#include "shell/kit/kit.h"
#include "shell/match_record.h"
#include "shell/sound/sound_manager.h"
#include "shell/widgets/panel_loading.h"

// Needs the references that the template sets, since it switches between two logos that are both
// already built. Any type but KilledInAction is treated as a victory. A defeat returns early, so
// it never reaches CountVictory, and SetGameCount is called only for a RegularWin.
void VictoryPanel::AssignValues(int type) {
  const bool isLost = type == GameOverType::KilledInAction;
  imgVictoryLogo->SetActive(!isLost);
  defeatLogo->SetActive(isLost);
  if (isLost) {
    SoundManager::sharedInstance->PlayDefeatSFX();
    txtKilledInAction->text = "Killed in Action";
    return;
  }

  SoundManager::sharedInstance->PlayVictorySFX();
  MatchRecord::CountVictory();
  if (type == GameOverType::RegularWin) MapManager::Instance->SetGameCount();
}

void VictoryPanel::Start() {
  constexpr int kBaseReward = 10;
  Prefs().SetInt("VictoryPanelCount", Prefs().GetInt("VictoryPanelCount") + 1);
  // The rating object reads its counter when it is made, so a later result screen can ask for a review.
  CallAfter(0.2f, [] { Marlo::RateGame::Instance(); });
  for (const auto& button : {btnNext, btnCross}) button->OnClick(*this, &VictoryPanel::NextCallBack);
  btnClaimAd->OnClick(*this, &VictoryPanel::RewardMultiplierCallBack);

  // A score of 25 gives 35 coins, and the advert button then offers 70.
  rewardAmount = GameManager::Instance->PlayerShark().score + kBaseReward;
  txtresourceValue->text = std::to_string(rewardAmount);
  txtresourceValueMultiplied->text = std::to_string(rewardAmount * Multiplier);
  txtResourceBar->text = StorePanel::GetStringFromValue(ResourcesData::Coins());
  tween::Sequence(*this)
      .Append(tween::Scale(btnClaimAd->object, 0.8f, 0.7f))
      .Append(tween::Scale(btnClaimAd->object, 1, 0.5f))
      .SetLoops(kForever);
}

void VictoryPanel::HideButtons() {
  PlayTapSound();
  // The endless pulse from Start has to go first, or it would keep writing the button's scale
  // while the button pops out.
  tween::KillAll(btnClaimAd->object);
  for (const auto& button : {btnNext, btnCross, btnClaimAd}) {
    if (button->object.IsActiveSelf()) kit::PopOut(button->object);
  }
}

void VictoryPanel::NextCallBack() {
  HideButtons();
  if (auto& adverts = Marlo::MobileAdsManager::GetInstance(); adverts.IsInterstitialAdAvialable()) {
    adverts.ShowInterstitial();
    adverts.ReportInterstitial("PanelGameOverWin");
  }
  // The single reward is paid whether or not an interstitial was ready.
  AddReward(1);
}

void VictoryPanel::RewardMultiplierCallBack() {
  HideButtons();
  Marlo::AdViewer::Instance().ShowVideoAdOrCrossPromo(
      Guarded([this](bool complete) { AdviewCompleteCallBack(complete); }), "CrossveilDoubleReward");
}

// rewardAmount itself stays undoubled: only the text and the factor change, so with 35 coins a
// completed advert pays 70 and any other outcome 35.
void VictoryPanel::AdviewCompleteCallBack(bool complete) {
  if (complete) {
    txtresourceValue->text = std::to_string(rewardAmount * Multiplier);
    DebugLog("weapons viewing ads");
  }
  AddReward(complete ? Multiplier : 1);
}

void VictoryPanel::AddReward(int times) {
  const int coins = times * rewardAmount;
  ResourceClaimAnimation::Instance->PlayResourceClaimAnimationModified(
      ResourceIndex::coinsIndex, coins, *coinflyStartPos, *coinflyEndPos, *UIManager::sharedInstance->GameCanvas,
      txtResourceBar->object, coins, {}, false);
  SoundManager::sharedInstance->PlaySFX(SoundManager::sharedInstance->CoinFlyFX);
  // The coins land, the screen's content goes, and a curtain of the same sea comes over it by the end of the wait.
  constexpr float kStaySeconds = 3, kGivingWay = 0.4f;
  // With a cover of c seconds, the content starts to leave at 2.6 - c and is gone at 3 - c, just
  // when the curtain starts, so the two follow each other without a gap and the curtain is closed
  // at 3.
  CallAfter(kStaySeconds - kGivingWay - Curtain::kCoverSeconds, [this] { kit::PopOut(*content, kGivingWay); });
  CallAfter(kStaySeconds - Curtain::kCoverSeconds, [this] {
    DrawCurtain(Guarded([this] {
      // The object is destroyed last, since this callback belongs to the panel on it.
      GamePanel::sharedInstance->CrossCallBack();
      object.Destroy();
    }));
  });
}

namespace {

/// Upright, the mascot stands over the banner, the purse and the offer. A wide screen is too low for that: there the
/// mascot stands on the left, and the banner, the purse and the offer on the right.
struct Arrangement {
  /// Moves the mascot and its trophy from their upright places.
  Vec2 logoShift;
  Place banner;
  Place purse;
  Place claim;
  Place next;
};

// Both arrangements are built once and kept, so the reference stays valid, while the choice
// between them is made anew at each call.
const Arrangement& Arranged() {
  static const Arrangement upright{.logoShift = {0, 0},
                                   .banner = At({0, 116}, {440, 104}),
                                   .purse = At({0, -30}, {500, 290}),
                                   .claim = At({0, -282}, {420, 132}),
                                   .next = At({0, -410}, {260, 68})};
  // The shift takes the crowned mascot from (-66, 326) to (-356, 0) and the beaten one from (0,
  // 326) to (-290, 0), so both end up at the same height.
  static const Arrangement wide{.logoShift = {-290, -326},
                                .banner = At({250, 176}, {440, 104}),
                                .purse = At({250, 30}, {500, 250}),
                                .claim = At({250, -168}, {420, 116}),
                                .next = At({250, -272}, {260, 68})};
  return kit::IsWide() ? wide : upright;
}

// The shift moves sunburst, mascot and trophy together; the banner has a place of its own in each
// arrangement and must not be shifted as well.
Object& AddVictoryLogo(Object& parent) {
  const Vec2 shift = Arranged().logoShift;
  Object& logo = AddRect(parent, "imgVictoryLogo");
  kit::Sunburst(logo, At(Vec2(0, 340) + shift, {560, 560}), WithAlpha(kWhite, 0.7f));
  kit::Mascot(logo, "mascot", At(Vec2(-66, 326) + shift, {420, 329}), "crowned");
  kit::Picture(logo, "trophy", At(Vec2(178, 256) + shift, {180, 180}), kit::Icon("trophy"))
      .object.SetLocalRotation(Euler(0, 0, -12));
  kit::Ribbon(logo, Arranged().banner, "VICTORY", theme::kGo);
  kit::PopIn(logo);
  return logo;
}

void AddDefeatLogo(VictoryPanel& panel, Object& parent) {
  Object& logo = AddRect(parent, "defeatLogo");
  panel.defeatLogo = logo;
  kit::Mascot(logo, "mascot", At(Vec2(0, 326) + Arranged().logoShift, {420, 329}), "beaten");
  // Left empty here because AssignValues writes the text on a defeat.
  panel.txtKilledInAction = kit::Ribbon(logo, Arranged().banner, "", theme::kDanger);
  panel.txtKilledInAction->object.name = "txtKilledInAction";
}

}  // namespace

Template VictoryPanelTemplate() {
  return kit::ScreenTemplate(
      "VictoryPanel",
      [](Object& screen) {
        // The sea hangs on the screen and not on the content, so it stays when AddReward pops the
        // content out.
        kit::Sea(screen);
        auto& panel = screen.Add<VictoryPanel>();
        Object& root = AddRect(screen, "content");
        panel.content = root;
        kit::ComeIn(screen, root);
        // A wide screen has the balance and the way out in its own corners.
        Object& column = kit::IsWide() ? root : kit::Column(root);
        panel.txtResourceBar = kit::Pill(column, "balance", "txtResourceBar",
                                         At(Anchor::TopLeft, {104, -52}, {168, 46}), kit::Icon("coin"));
        // The coins fly to the pill's icon, found by name as a sibling of the balance text, so
        // that name must stay in step with kit::Pill.
        panel.coinflyEndPos = panel.txtResourceBar->object.Parent()->Find("icon");
        panel.btnCross = kit::CloseButton(column, "btnCross", At(Anchor::TopRight, {-54, -56}, {72, 76}));

        Object& purse = kit::Panel(root, "purse", Arranged().purse).object;
        panel.imgVictoryLogo = AddVictoryLogo(root);
        AddDefeatLogo(panel, root);

        kit::Plate(purse, "well", Fill(26, 74, 26, 32), theme::kInset, 28);
        panel.coinflyStartPos =
            kit::Picture(purse, "coinflyStartPos", At({-100, -20}, {160, 160}), kit::Icon("coin-pile")).object;
        panel.txtresourceValue =
            kit::Heading(purse, "txtresourceValue", At({90, -20}, {200, 110}), "", 92, theme::kCoins);

        KitButton& claim = kit::PushButton(root, "btnClaimAd", Arranged().claim,
                                           {.label = " ", .icon = "advert", .color = theme::kAdvert});
        panel.btnClaimAd = claim;
        panel.txtresourceValueMultiplied = claim.label;
        // The badge's text is fixed, so it has to be changed along with Multiplier.
        kit::Badge(claim.object, "imgMultiplier", At(Anchor::TopRight, {-24, -6}, {96, 62}), "x2", theme::kGo);
        panel.btnNext = kit::QuietButton(root, "btnNext", Arranged().next, "Next");
      },
      kit::kArrangedForWide);
}
