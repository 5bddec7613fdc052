/*
 * Builds the on-screen interface of a Gulpfin match and hands its widgets to the components that
 * will drive them. AddGulpfinHud makes one canvas, lets the helpers fill it block by block, and
 * stores what they answer in the match, the shark and the shark's PlayerUI. The hearts are the
 * exception: they hang in the world from the shark itself. The player has to be complete
 * beforehand, since components are added to its object and its Player is looked up. The clock
 * comes before the GameUI, which copies the match's pointer to it.
 */
#include "minigames/levels/gulpfin_hud.h"

#include <fmt/format.h>

#include "data/player/resource_utility.h"
#include "engine/ui/layout.h"
#include "engine/ui/off_screen_indicator.h"
#include "keys/key_manager_ui.h"
#include "minigames/gulpfin/game_constants.h"
#include "minigames/gulpfin/game_manager_gf.h"
#include "minigames/gulpfin/leader_board_in_game.h"
#include "minigames/gulpfin/player.h"
#include "minigames/gulpfin/player_controller_gf.h"
#include "minigames/gulpfin/player_ui.h"
#include "minigames/gulpfin/progress_bars.h"
#include "minigames/gulpfin/time_counter.h"
#include "minigames/levels/hud_parts.h"
#include "minigames/result/result_panels.h"
#include "shell/canvas_order.h"
#include "shell/kit/kit.h"

using namespace Gulpfin;

namespace {

/// A height above the middle of the screen, in an upright design; a wide screen is lower, so there it comes closer,
/// unless it is given.
float Up(float y, float wide = 0) {
  // Up(220) gives 220 on an upright screen and 123.2 on a wide one; Up(320, 220) gives 320 and
  // 220. Zero stands for "not given", so a wide height of exactly 0 can't be asked for. A caller
  // negates the result to go below the middle: -Up(230) is -230 or -128.8.
  if (!kit::IsWide()) return y;
  return wide != 0 ? wide : y * 0.56f;
}

TimeCounter& AddClock(Object& hud) {
  auto& clock = hud.Add<TimeCounter>();
  clock.txtTimeCounter =
      kit::Pill(hud, "timerObj", "txtTimeCounter", At(Anchor::Top, {4, -46}, {172, 54}), kit::Icon("clock"));
  // Pill answers its label, so the whole pill is reached through the label's parent. Whoever hides
  // the clock has to switch this object and not the text alone.
  clock.timerObj = clock.txtTimeCounter->object.Parent();
  clock.txtWarningTimeCounter =
      kit::Heading(hud, "txtWarningTimeCounter", At(Anchor::Top, {0, -200}, {220, 150}), "", 130, theme::kDanger);
  clock.txtTimeOver =
      Hidden(kit::Heading(hud, "txtTimeOver", At({0, Up(220)}, {600, 120}), "TIME OVER!", 92, theme::kCoins));
  // Hidden and also shrunk to a hundredth: showing the text takes both activating it and scaling
  // it up, or it stays a speck.
  clock.txtTimeOver->object.SetLocalScale(0.01f);
  return clock;
}

void AddCounters(PlayerUI& ui, Object& hud) {
  ui.coinText = kit::Pill(hud, "coinBar", "coinText", At(Anchor::TopLeft, {100, -46}, {150, 50}), kit::Icon("fish"));
  ui.coinBar = ui.coinText->object.Parent();
  ui.coinBar->SetActive(false);
  // A child of the coin bar, like the kill count below it, so both are hidden and shown with the
  // bar and need no switching of their own. The steps of 54 between the two leave 12 between pills
  // 42 high.
  ui.levelTxt = kit::Pill(*ui.coinBar, "level", "levelTxt", At({-22, -60}, {106, 42}), kit::Icon("evolve"));
  ui.killCountTxt = kit::Pill(*ui.coinBar, "kills", "killCountTxt", At({-22, -114}, {106, 42}), kit::Icon("skull"));
  ui.UpdateLevelTxt(1);
}

void AddRanking(Object& hud) {
  // Wide enough for a long name at the kit's smallest size: so wide that an upright screen has it under the clock and
  // the key bar.
  constexpr Vec2 kRow{272, 42};
  // Room for a count of three figures.
  constexpr float kScoreWidth = 70;
  // 42 + 5 = 47 from row to row. The heights of the three rows come to -158, -205 and -252 on an
  // upright screen, and to -44, -91 and -138 on a wide one.
  constexpr float pitch = kRow.y + 5;
  const float top = kit::IsWide() ? -2 : -116;
  constexpr float letters = theme::kCaptionSize;
  auto& ranking = hud.Add<LeaderBoardInGame>();
  for (int i = 0; i < 3; ++i) {
    const Place place = At(Anchor::TopRight, {-12 - kRow.x / 2, top - kRow.y - pitch * i}, kRow);
    Image& plate = kit::Plate(hud, "row", place, kClear, 14);
    // The entry is added before the plate gets its colour, because the colour is read from the
    // entry's defaultColor; until then the plate is clear.
    auto& row = plate.object.Add<Gulpfin::LeaderboardEntry>();
    plate.color = row.defaultColor;
    row.shiny = kit::Plate(plate.object, "shiny", Fill(6, 4, 6, 22), kClear, 6);
    // Swings the gloss between its clear start and half strength, 0.7 seconds each way, for as
    // long as the row lives.
    tween::Fade(Ref<Graphic>(row.shiny), 0.5f, 0.7f).SetLoops(kForever, Loop::Yoyo);
    kit::Picture(plate.object, "medal", At(Anchor::Left, {18, 0}, {36, 36}), kit::Icon(fmt::format("medal-{}", i + 1)));
    // Insets from the row's edges: the name runs from 40 to 272 - 80 = 192 and the score from 194
    // to 264. A change to kScoreWidth moves both, so the two boxes keep their gap of 2.
    row.txtPlayerName = kit::Heading(plate.object, "txtPlayerName", Fill(40, 2, kScoreWidth + 10, 2), "", letters);
    row.txtPlayerName->align = Text::Align::Left;
    row.txtPlayerScore =
        kit::Heading(plate.object, "txtPlayerScore", Fill(kRow.x - kScoreWidth - 8, 2, 8, 2), "", letters + 1);
    row.txtPlayerScore->align = Text::Align::Right;
    // Stored from the top down, so entry 0 is the row with medal-1 and entry 2 the one with
    // medal-3. Other code has to fill them in that order of rank.
    ranking.leaderboardEntries.emplace_back(row);
  }
}

void AddEvolveBar(Object& hud, PlayerControllerGF& shark) {
  auto& bar = hud.Add<GF_EvolveBar>();
  bar.player = shark;
  bar.content = AddRow(hud, "content", At(Anchor::Bottom, {-36, 126}, {520, 26}), 4).object;
  // Just a recipe for a segment; none is made here. Its two pictures start without a sprite, as
  // the pictures differ from stage to stage and come from evolveBarIcons.
  bar.imgFillPrefab = {"segment", [](Object& root) {
                         root.Add<Rect>().SetPlace(At({0, 0}, {98, 26}));
                         Object& fill = kit::Bar(root, "bar", "fill", Fill(), theme::kCoins).object;
                         kit::Picture(fill, "icon", At({0, 38}, {72, 72}), nullptr);
                         Hidden(kit::Picture(fill, "endIcon", At(Anchor::Right, {54, 12}, {96, 96}), nullptr));
                       }};
  // Starts at 1, because stage 0 is the shark that the match begins with and needs no evolving
  // into. Six stages thus give five pairs of icon and shadow. Five segments of 98 with gaps of 4
  // take 506 of the row's 520, so a seventh stage would need a narrower segment.
  for (size_t i = 1; i < kGulpfinStages.size(); ++i) {
    const int id = kGulpfinStages[i].productId;
    bar.evolveBarIcons.push_back({ResourceUtility::GetIcon(id), Picture(fmt::format("shadow{}", id))});
  }
}

// Hangs the hearts and the growth bar from the shark, so they travel with it and turn to the
// camera.
PlayerProgressUI& AddHearts(Object& shark) {
  Canvas& canvas = AddWorldCanvas(shark, "progressUI", {200, 80}, 0.05f);
  canvas.facesCamera = true;
  auto& progress = canvas.object.Add<PlayerProgressUI>();

  Object& row = AddRow(canvas.object, "hearts", At({0, 168}, {200, 42}), 0).object;
  for (int i = 0; i < GameConstants::maxHelath; ++i) {
    // The empty heart is the parent of the full one, so hiding the slot hides both. The list below
    // keeps the inner heart, and code that reveals a slot has to go through its parent.
    Image& slot = Hidden(kit::Picture(row, "slot", At({0, 0}, {42, 42}), kit::Icon("heart-empty")));
    Image& heart = kit::Picture(slot.object, "heart", Fill(), kit::Icon("heart"));
    // Filled from the left, so that a fillAmount between 0 and 1 shows a part of a heart.
    heart.fill = Image::Fill::FromLeft;
    progress.healthImgFillList.emplace_back(heart);
  }
  progress.evolveImgFill = kit::Bar(canvas.object, "bar", "evolveImgFill", At({0, 136}, {160, 20}), theme::kCoins);
  progress.evolveImgFill->fillAmount = 0;
  return progress;
}

KillFeed& AddKillFeed(Object& hud) {
  Object& plate =
      kit::Plate(hud, "killFeed", At(Anchor::Bottom, {0, 270}, {440, 56}), WithAlpha(theme::kInk, 0.75f), 28).object;
  // Hidden by its alpha and not by deactivating it: the KillFeed sits on this same object, which
  // thus stays active while nothing is shown.
  plate.Add<CanvasGroup>().alpha = 0;
  auto& feed = plate.Add<KillFeed>();
  feed.killerTxt = kit::Heading(plate, "killerTxt", At({-120, 0}, {170, 44}), "", 28, theme::kCoins);
  kit::Picture(plate, "jaws", At({0, 0}, {60, 60}), kit::Icon("jaws"));
  feed.killedTxt = kit::Heading(plate, "killedTxt", At({120, 0}, {170, 44}), "", 28, theme::kCoral);
  return feed;
}

void AddAnnouncements(PlayerUI& ui, Object& hud) {
  // The title, the prompt and the match-making banner are children of this object, so hiding it
  // clears the start screen in one go.
  ui.playButton = AddRect(hud, "playButton");
  kit::Heading(*ui.playButton, "name", At({0, Up(320, 220)}, {560, 130}), "GULPFIN", 108, theme::kCoins);
  kit::Pulse(kit::Heading(*ui.playButton, "prompt", At({0, -Up(230)}, {520, 70}), "TOUCH TO PLAY", 54).object);

  Object& banner =
      kit::Plate(*ui.playButton, "matchMaking", At({0, Up(235, 142)}, {320, 50}), WithAlpha(theme::kInk, 0.7f), 25)
          .object;
  banner.Add<FakeMatchMaking>().matchTxt = kit::Heading(banner, "matchTxt", Fill(8), "", 28);

  // This text, completeText and the evolved pop-up share one band of the screen: upright, the
  // texts cover 190 to 290 and the ribbon 205 to 295. They start hidden and have to be shown in
  // turn, or they overlap.
  ui.titleText =
      Hidden(kit::Heading(hud, "titleText", At({0, Up(240)}, {600, 100}), "EAT TO EVOLVE!", 66, theme::kCoins));
  ui.tutorial = AddDragLesson(hud, "tutorial", "Drag to swim");
  // Above the evolve bar and its pictures.
  ui.tutorial->Require<Rect>().SetPlace(At(Anchor::Bottom, {0, 400}, {560, 220}));
  ui.tutorial->SetActive(false);
  ui.completeText =
      Hidden(kit::Heading(hud, "completeText", At({0, Up(240)}, {600, 100}), "FULLY EVOLVED!", 66, theme::kCoins));

  ui.evolvedComplatePopUp = AddRect(hud, "evolvedComplatePopUp", At({0, Up(250)}, {400, 90}));
  kit::Ribbon(*ui.evolvedComplatePopUp, Fill(), "EVOLVED!", theme::kAdvert);
  kit::PopIn(*ui.evolvedComplatePopUp);
  ui.evolvedComplatePopUp->SetActive(false);

  // Active from the start but invisible, since its colour is clear and its Dissolve is switched
  // off; showing it means setting the colour, not just activating the object.
  ui.killedInActionImage =
      AddImage(hud, "killedInActionImage", At({0, Up(140)}, {520, 240}), Picture("killed-in-action"), kClear);
  ui.killedInActionImage->object.Add<Dissolve>().SetEnabled(false);
}

}  // namespace

void AddGulpfinHud(GameManagerGF& match) {
  // Dereferenced at once, so match.player must be set before the call.
  PlayerControllerGF& shark = *match.player;
  Object& hud = AddCanvas(nullptr, "PanelGame", CanvasOrder::Game).object;
  shark.fj = AddSwimJoystick(hud);
  // Also used after this function: BuildGulpfinLevel passes it on when it dresses the hunter.
  match.IndicatorUI = AddRect(hud, "IndicatorUI");
  AddOffScreenIndicator(*match.IndicatorUI, "arrows", Fill(34, 190, 34, 220), kit::Icon("arrow"));

  auto& ui = shark.object.Add<PlayerUI>();
  ui.hitImage = AddHitImage(hud);
  ui.scratchImage = AddScratchImage(hud);
  ui.popScorePrefab = PopTextTemplate("popScore", "+1", theme::kCoins);
  ui.popTextPrefab = PopTextTemplate("popText", "", kWhite);
  ui.killFeed = AddKillFeed(hud);
  // One clock for the match and the shark, and for the GameUI further down. They point to the same
  // component, so a change made through one is seen by the others.
  match.timeCounter = shark.timeCounter = AddClock(hud);
  AddCounters(ui, hud);
  AddRanking(hud);
  AddKeyBar(hud, At(Anchor::Top, {4, -104}, kKeyBarSize));
  AddEvolveBar(hud, shark);
  AddAnnouncements(ui, hud);

  // Expects the Player that AddPlayer put on the shark, and completes it with the two parts that
  // exist only now.
  auto& player = shark.object.Require<Player>();
  player.hud = ui;
  player.progressUI = AddHearts(shark.object);

  match.PanelGame = ui.gameUI = hud.Add<GameUI>();
  match.PanelGame->timeCounter = match.timeCounter;
  match.PanelGame->panelGameEndCanvas = AddResultCanvas();
  // Templates, not panels: the result is built from them later, on the canvas made above.
  match.PanelGame->panelVictory = GulpfinVictoryTemplate();
  match.PanelGame->panelKilledInAction = GulpfinLevelFailedTemplate();
}
