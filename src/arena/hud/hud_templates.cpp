/*
 * Builds the match HUD and the ranking beside it as templates. Each builder adds its component to
 * the root, creates the widgets and stores them in the component's fields, which the component
 * later reads without checks. Helpers make the steering hint, the labels that wait unseen for a
 * tween, and a ranking row.
 */
#include "arena/hud/hud_templates.h"

#include "arena/hud/game_leader_board.h"
#include "arena/hud/game_panel.h"
#include "arena/offers/panel_extra_time.h"
#include "arena/result/panel_game_over.h"
#include "engine/audio/audio_source.h"
#include "keys/key_manager_ui.h"
#include "shell/kit/kit.h"

namespace {

Object& AddTutorial(Object& parent, Component& owner) {
  Object& tutorial = AddRect(parent, "tutorial", At(Anchor::Bottom, {0, 210}, {520, 300}));
  Object& plate = kit::Plate(tutorial, "plate", Across(0, 50, 112), WithAlpha(theme::kInk, 0.7f), 34).object;
  kit::Heading(plate, "steer", At({0, 21}, {480, 48}), "Drag to steer and eat!", 38);
  kit::Heading(plate, "dash", At({0, -26}, {480, 36}), "Double tap or flick to dash", 26, theme::kCoins);

  // The track spans 300 about the centre, and the hand slides along it from -120 to 150 and back,
  // 0.9 seconds each way. The tween belongs to the owner passed in, not to the tutorial object.
  kit::Plate(tutorial, "track", At({0, 96}, {300, 22}), WithAlpha(kWhite, 0.6f), 20);
  Object& hand = kit::Picture(tutorial, "hand", At({-120, 52}, {116, 116}), kit::Icon("hand")).object;
  tween::Sequence(owner)
      .Append(tween::MoveLocal(hand, tween::X, 150, 0.9f).SetEase(Ease::InOutSine))
      .SetLoops(kForever, Loop::Yoyo);
  return tutorial;
}

// The label stays active but fully transparent; the sequences of GamePanel fade it in and out.
Text& AddHiddenLabel(Object& parent, std::string name, float y, std::string text, float size, Color color) {
  return kit::Heading(parent, std::move(name), At({0, y}, {340, 70}), std::move(text), size, WithAlpha(color, 0));
}

Template LeaderboardEntryTemplate() {
  return {"LeaderboardEntry", [](Object& root) {
            root.Add<Rect>().SetPlace(At({}, {200, 36}));
            auto& entry = root.Add<LeaderboardEntry>();
            Object& plate = kit::Plate(root, "plate", Fill(), entry.defaultColor, 18).object;
            entry.txtPlayerIndex =
                kit::Heading(plate, "txtPlayerIndex", At(Anchor::Left, {20, 0}, {26, 30}), "", theme::kCaptionSize);
            // The insets leave room for the place number on the left and the score on the right:
            // of a row 200 wide, 200 - 40 - 54 = 106 remain for the name.
            entry.txtPlayerName = kit::Heading(plate, "txtPlayerName", Fill(40, 2, 54, 2), "", theme::kCaptionSize);
            entry.txtPlayerName->align = Text::Align::Left;
            entry.txtPlayerScore = kit::Heading(plate, "txtPlayerScore", At(Anchor::Right, {-32, 0}, {42, 30}), "", 24);
            entry.txtPlayerScore->align = Text::Align::Right;
          }};
}

}  // namespace

// GamePanel::Start uses the texts and the tutorial, so all of these fields must be filled before
// it runs.
Template GamePanelTemplate() {
  return kit::ScreenTemplate(
      "GamePanel",
      [](Object& root) {
        auto& hud = root.Add<GamePanel>();
        hud.countdownSource = root.Add<AudioSource>();
        hud.txtTimeCounter = kit::Pill(root, "goTimeCounter", "txtTimeCounter", At(Anchor::Top, {0, -50}, {200, 60}),
                                       kit::Icon("clock"));
        // Pill hands back the text, and its parent is the whole pill. Hiding that parent takes the
        // icon away together with the number.
        hud.goTimeCounter = hud.txtTimeCounter->object.Parent();
        hud.txtKilledScore = kit::Pill(root, "goKilledScore", "txtKilledScore",
                                       At(Anchor::TopLeft, {80, -50}, {116, 46}), kit::Icon("skull"));
        hud.goKilledScore = hud.txtKilledScore->object.Parent();
        hud.txtResource = kit::Pill(root, "resourceBar", "txtResource", At(Anchor::TopRight, {-100, -50}, {164, 46}),
                                    kit::Icon("coin"));
        hud.resourceBar = hud.txtResource->object.Parent();

        // A wide screen has the shark and its plate just below the clock, so there the number stands aside.
        const Vec2 lastSeconds = kit::IsWide() ? Vec2(260, -150) : Vec2(0, -170);
        hud.txtLast10Sec =
            kit::Heading(root, "txtLast10Sec", At(Anchor::Top, lastSeconds, {200, 130}), "", 110, theme::kCoins);
        // ShowTime switches it on at ten seconds and off again if extra time lifts the clock above
        // that.
        hud.txtLast10Sec->object.SetActive(false);
        hud.txtScoreIndicator = AddHiddenLabel(root, "txtScoreIndicator", 110, "+1", 52, theme::kCoins);
        // Replaces the centred place given by the helper. It must be done before GamePanel::Start,
        // which measures the rise from here: from y 50 to 150.
        hud.txtScoreIndicator->object.SetLocalPosition({112, 50, 0});
        // It rises from under the shark into it: above, it would run into the plate and the last seconds' number.
        hud.txtLevelUp = AddHiddenLabel(root, "txtLevelUp", -240, "LEVEL UP!", 40, theme::kGo);
        hud.txtBonusLevel = AddHiddenLabel(root, "txtBonusLevel", 120, "BONUS LEVEL", 42, theme::kCoins);
        AddKeyBar(root, At(Anchor::TopRight, {-100, -106}, kKeyBarSize));
        // Both pop-ups are kept as templates, so nothing of them is built until GamePanel
        // instantiates one.
        hud.panelExtrasTimePrefab = PanelExtraTimeTemplate();
        hud.panelGameOverPrefabs = PanelGameOverTemplate();
        hud.tutorial = AddTutorial(root, hud);
      },
      kit::kArrangedForWide);
}

Template GameLeaderBoardTemplate() {
  return kit::ScreenTemplate(
      "GameLeaderBoard",
      [](Object& root) {
        auto& ranking = root.Add<GameLeaderBoard>();
        // The holder has no size of its own; it is a point near the top left corner to hang rows
        // from.
        ranking.entryHolder = AddRect(root, "entryHolder", At(Anchor::TopLeft, {118, -112}, {}));
        ranking.leaderBoardEntryPreFabs = LeaderboardEntryTemplate();
      },
      kit::kArrangedForWide);
}
