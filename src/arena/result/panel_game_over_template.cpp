/*
 * Builds the result screen: background, board, map strip, two button layouts, spin meter and gift
 * button. Build makes these together and hands them to PanelGameOver through its fields, which
 * later shows, hides and fills them. The ranking rows and the bonus block are passed on only as
 * builders, to be run once the outcome is known. Places that differ between upright and wide
 * screens come from one Arrangement, read through Arranged.
 */
#include "arena/result/game_over_leaderboard_entry.h"
#include "arena/result/map_progression.h"
#include "arena/result/panel_game_over.h"
#include "arena/result/spin_meter_level_complete.h"
#include "shell/kit/kit.h"

namespace {

// Shared by both layouts, so the balance stands in the same corner whichever is shown.
constexpr Place kBalance = At(Anchor::TopRight, {-100, -36}, {164, 46});

/// Upright, the ranking stands over the map strip and the offer. A wide screen is too low for that: there the board
/// with its ranking stands on the left, a little smaller, and the strip and the offer on the right.
struct Arrangement {
  /// Where the board's group stands, and its scale; the board's own places are those of the upright design.
  Vec2 board;
  float boardScale;
  Vec2 offer;
  Vec2 wayOut;
  Vec2 strip;
  /// Moves the spin meter's dial and buttons from their upright places.
  Vec2 meterShift;
  Vec2 gift;
  /// The height of the coin pill of a ranking row, whose number must stay readable.
  float rowCoinsHeight;
};

constexpr Arrangement kUpright{.board = {0, 0},
                               .boardScale = 1,
                               .offer = {0, -270},
                               .wayOut = {0, -410},
                               .strip = {0, -102},
                               .meterShift = {0, 0},
                               .gift = {254, -232},
                               .rowCoinsHeight = 40};
constexpr Arrangement kWide{.board = {-282, -186},
                            .boardScale = 0.9f,
                            .offer = {285, -70},
                            .wayOut = {285, -200},
                            .strip = {285, 168},
                            .meterShift = {285, 262},
                            .gift = {514, -6},
                            .rowCoinsHeight = 42};

// The width is asked anew on each call. BuildRow asks too, and it runs when ShowRanking makes the
// rows, not with the rest of the screen.
const Arrangement& Arranged() { return kit::IsWide() ? kWide : kUpright; }

void BuildRow(Object& root) {
  root.Add<Rect>().SetPlace(At(Anchor::Left, {}, {}));
  auto& row = root.Add<GameOverLeaderboardEntry>();
  // Reaches from 0 to 470, the widest bar that AssignMyValues gives, so a lower rank's shorter bar
  // leaves some of the track in view.
  kit::Plate(root, "track", At({235, 0}, {470, 52}), theme::kInset, 24);
  row.imgBackground = kit::Card(root, "imgBackground", Fill(), kWhite);
  row.txtRankTitle = AddText(root, "txtRankTitle", At({48, 3}, {64, 44}), "", 30);
  row.txtName = AddText(root, "txtName", At({152, 3}, {130, 44}), "", 30);
  row.txtName->align = Text::Align::Left;
  // Only a holder without size: AssignMyValues moves it to 70 before the bar's end, and the pill
  // goes along as its child.
  row.goScoreBar = AddRect(root, "goScoreBar", At({}, {}));
  // The pill's right end stays where it is; a taller one grows to the left.
  const float height = Arranged().rowCoinsHeight;
  // A height of 40 gives a width of 109, and 42 gives 112. Half of it is taken off the centre
  // below, which holds the right end at 58.
  const float width = 100 + 1.5f * (height - 34);
  kit::Pill(*row.goScoreBar, "coins", "txtScore", At({58 - width / 2, 3}, {width, height}), kit::Icon("coin"));
}

void BuildBonusBlock(Object& root) {
  root.Add<Rect>().SetPlace(At(Anchor::Left, {70, 230}, {}));
  Object& card = kit::Plate(root, "card", At({195, -50}, {470, 290}), theme::kInset, 30).object;
  kit::Sunburst(card, At({-80, -30}, {250, 250}), kWhite);
  kit::Body(card, "title", At({0, 94}, {360, 56}), "BONUS LEVEL", 44);
  kit::Picture(card, "picture", At({-80, -30}, {170, 170}), kit::Icon("coin-pile"));
  // ShowRanking finds this text by its name, so the two must change together.
  kit::Heading(card, "txtRewardValue", At({80, -30}, {160, 90}), "", 76, theme::kCoins);
}

/// Answers the text of the amount.
Text& AddAmount(KitButton& button) {
  Object& face = button.face->object;
  // The button must have been made with an icon, since this moves it. It ends 100 from the left
  // and the coin begins 91 from the right, so the amount's margins of 110 and 100 clear both.
  button.icon->object.Require<Rect>().SetPlace(At(Anchor::Left, {62, 0}, {76, 76}));
  kit::Picture(face, "coin", At(Anchor::Right, {-58, 0}, {66, 66}), kit::Icon("coin"));
  return kit::Heading(face, "amount", Fill(110, 4, 100, 4), "", 62);
}

// Draws the dial as discs laid over one another, so the order matters: a dark rim, the coloured
// bands, then a dark hub that leaves only a ring of the bands. Angles are in degrees, with 0
// pointing up.
void AddDial(Object& parent, SpinMeterLevelComplete& meter) {
  constexpr float kRadius = 170;
  Object& dial = AddRect(parent, "dial", At(Vec2(0, -326) + Arranged().meterShift, {}));
  const auto sector = [&](float radius, float from, float to, Color color) {
    Image& image = AddImage(dial, "sector", At({}, Vec2(2 * radius)), Resources::LoadSprite("Images/Kit/disc"), color);
    image.fill = Image::Fill::Clockwise;
    // The share of a full turn: the rim, from -92 to 92, fills 184 / 360, about 0.51.
    image.fillAmount = (to - from) / 360;
    // The fill runs clockwise, towards smaller angles, so the disc is turned to begin at `to` and
    // ends at `from`.
    image.object.SetLocalRotation(Euler(0, 0, to));
  };

  sector(kRadius + 7, -92, 92, theme::kInk);
  for (const auto& [from, to, multiplier] : kSpinMeterBands) {
    // Taking 0.8 degrees off both ends lets the dark disc beneath show at the band's edges.
    sector(kRadius, from + 0.8f, to - 0.8f,
           multiplier == 5   ? theme::kGo
           : multiplier == 3 ? theme::kCoins
                             : theme::kCoral);
    // The factor stands 132 from the centre, about midway between the hub's edge at 92 and the
    // bands' edge at 170.
    const Vec2 middle = Euler(0, 0, (from + to) / 2) * Vec3(0, kRadius - 38, 0);
    kit::Heading(dial, "factor", At(middle, {70, 50}), fmt::format("x{}", multiplier), multiplier == 5 ? 46 : 34);
  }
  sector(kRadius - 78, -92, 92, theme::kInk);

  // An empty pivot at the dial's centre. The needle hangs off it by 46, so turning the pivot
  // sweeps the tip along the bands.
  meter.indicator = AddRect(dial, "indicator", At({}, {})).SetLocalRotation(Euler(0, 0, 90));
  AddImage(*meter.indicator, "needle", At({0, 46}, {46, 138}), Resources::LoadSprite("Images/Kit/needle"));
}

Object& AddSpinMeter(Object& parent) {
  Object& root = AddRect(parent, "spinMeter");
  // Hidden until CheckRewardBtnFillAnim shows it in place of the plain offer's buttons.
  root.SetActive(false);
  Object& content = AddRect(root, "content");

  auto& meter = root.Add<SpinMeterLevelComplete>();
  AddDial(content, meter);
  KitButton& watch = kit::PushButton(content, "btnWatchAd", At(Vec2(0, -408) + Arranged().meterShift, {360, 108}),
                                     {.icon = "advert", .color = theme::kAdvert});
  kit::Pulse(watch.object);
  meter.btnWatchAd = watch;
  meter.txtRewardValue = AddAmount(watch);
  meter.btnNext =
      kit::QuietButton(content, "btnNext", At(Vec2(0, -506) + Arranged().meterShift, {260, 68}), "No thanks");
  return root;
}

void AddLayoutA(PanelGameOver& panel, Object& content) {
  Object& group = AddRect(content, "A");
  panel.A = group;
  panel.txtCoinsValue = kit::Pill(group, "balance", "txtCoinsValue", kBalance, kit::Icon("coin"));

  const Place kOffer = At(Arranged().offer, {400, 120});
  const Place kWayOut = At(Arranged().wayOut, {320, 72});
  KitButton& offer = kit::PushButton(group, "btnRewardMultiplier", kOffer, {.icon = "advert", .color = theme::kAdvert});
  panel.btnRewardMultiplier = offer;
  panel.txtRewardValue = AddAmount(offer);
  panel.imgRewardFillBar = kit::Bar(offer.object, "timer", "imgRewardFillBar", Across(0, -16, 20, 30), theme::kCoins);
  // The parent is hidden, and the bar with it, until StartFillAnimation runs the timer.
  panel.imgRewardFillBar->object.Parent()->SetActive(false);

  KitButton& wayOut = kit::QuietButton(group, "btnCrossCallBack", kWayOut, "No thanks");
  panel.btnCrossCallBack = wayOut;
  // Both captions lie on the same button, and only one is to show: CheckRewardBtnFillAnim swaps
  // them when the timed offer starts.
  panel.btnCrossTextNoThanks = wayOut.label->object;
  panel.btnCrossTextTapToContinue =
      kit::Heading(wayOut.face->object, "btnCrossTextTapToContinue", Fill(8), "Tap to continue", theme::kBodySize)
          .object;
  panel.btnCrossTextTapToContinue->SetActive(false);
}

void AddLayoutB(PanelGameOver& panel, Object& content) {
  Object& group = AddRect(content, "B");
  panel.B = group;
  // Its parent is the content and not the group, so hiding B does not hide it;
  // PanelGameOver::Start switches ScoreBarB separately.
  panel.txtPlayerCoinB = kit::Pill(content, "ScoreBarB", "txtPlayerCoinB", kBalance, kit::Icon("coin"));
  panel.ScoreBarB = panel.txtPlayerCoinB->object.Parent();

  // The same places as in layout A, which is possible because Start leaves only one of the two
  // active.
  const Place kOffer = At(Arranged().offer, {400, 120});
  const Place kWayOut = At(Arranged().wayOut, {320, 72});
  KitButton& offer =
      kit::PushButton(group, "btnRewardMultiplierB", kOffer, {.icon = "advert", .color = theme::kAdvert});
  panel.btnRewardMultiplierB = offer;
  panel.txtRewardedValueB = AddAmount(offer);
  panel.btnNextB = kit::PushButton(group, "btnNextB", kWayOut, {.label = "NEXT", .icon = "next"});
}

/// The board that the ranking lies on, under the title's ribbon, in `root`.
void AddBoard(PanelGameOver& panel, Object& root) {
  kit::Sunburst(root, At({0, 400}, {820, 820}), WithAlpha(theme::kShallows, 0.5f));
  panel.PanelB = kit::Panel(root, "PanelB", At({0, 196}, {616, 548}), theme::kPlain).object;
  kit::Panel(root, "board", At({0, 198}, {572, 500}));
  panel.txtTitle = kit::Ribbon(root, At({0, 446}, {410, 96}), "", Rgb(0xC4F0FF));
  panel.txtTitle->fontSize = 70;
  panel.txtTitle->outline = 0.07f;
  panel.txtTitle->shadow = 0.04f;
  kit::PopIn(*root.Find("ribbon"));
}

void Build(Object& root) {
  auto& background = root.Add<Image>();
  background.color = Rgb(0x0A62C0, 0.86f);
  background.bottomTint = Color(0.4f, 0.4f, 0.55f, 1);

  auto& panel = root.Add<PanelGameOver>();
  // Everything on the screen's own background, which comes in and goes as one.
  Object& content = AddRect(root, "content");
  panel.content = content;
  kit::ComeIn(root, content);
  const Arrangement& arranged = Arranged();
  // Upright, the board's parts go straight into the content. Wide, a moved and scaled group holds
  // them, so their places stay those of the upright design: the board at {0, 198} lands at {-282,
  // -7.8}.
  Object& board = arranged.boardScale == 1 && arranged.board == Vec2(0)
                      ? content
                      : AddRect(content, "ranking", At(arranged.board, {})).SetLocalScale(arranged.boardScale);
  AddBoard(panel, board);
  // Without height, so that the rows' offsets count from a single line: the first row, at 305,
  // stands at 325 on the board and the fifth at 85.
  panel.rows = AddRect(board, "rows", At({0, 20}, {530, 0}));
  panel.leaderBoardEntryPrefabs = {"GameOverLeaderboardEntry", BuildRow};
  panel.bonusLevelPrefabs = {"bonusLevel", BuildBonusBlock};

  // The crown's place is above the left end of the first row; its picture leans over the corner from there.
  panel.imgCrown = AddRect(board, "imgCrown", At({}, {}));
  kit::Picture(*panel.imgCrown, "picture", At({46, -22}, {72, 72}), kit::Icon("crown"))
      .object.SetLocalRotation(Euler(0, 0, 22));

  // The holder and the text's offset add up to {0, 6}. ShowOutcome sets the text's position
  // relative to this holder on a bonus win, so moving the holder moves that place too.
  Object& total = AddRect(board, "total", At({30, 162}, {}));
  panel.txtTotalReward = kit::Heading(total, "txtTotalReward", At({-30, -156}, {500, 56}), "", 42, theme::kCoins);
  panel.mapProgressionPanel =
      AddMapProgression(content, "mapProgressionPanel", At(arranged.strip, {kit::IsWide() ? 520.0f : 572.0f, 96}))
          .object;
  // It must start hidden, because showing the strip counts a win. ShowOutcome turns it on only for
  // a regular win on the newest map.
  panel.mapProgressionPanel->SetActive(false);

  AddLayoutA(panel, content);
  AddLayoutB(panel, content);
  panel.spinMeter = AddSpinMeter(content);
  panel.btnGift = kit::PushButton(content, "btnGift", At(arranged.gift, {92, 96}),
                                  {.icon = "gift", .color = theme::kCoins, .caption = "Gift"});
  kit::Pulse(panel.btnGift->object, 0.08f);
}

}  // namespace

Template PanelGameOverTemplate() { return kit::ScreenTemplate("PanelGameOver", Build, kit::kArrangedForWide); }
