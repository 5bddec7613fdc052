/*
 * Builds the key board's object tree in code, and answers the open board or makes a new one.
 * BuildBoard adds the PGBoard component before it calls the helpers, because they store what they
 * build in that component's references. The nine chests are not made along with the board:
 * BuildChest is only stored as the template btnItems, and the card carries pictures in their
 * places. Upright and wide screens share these builders, which choose sizes and positions by
 * kit::IsWide() while they run.
 */
#include "keys/pg_board_loader.h"

#include "keys/pg_board.h"
#include "shell/canvas_order.h"
#include "shell/creatures/render_texture_container.h"
#include "shell/kit/kit.h"
#include "shell/sound/sound_manager.h"

namespace {

/// A chest's side, and the card's, such that the card is whole on screen also as it springs to 1.2 times its size.
/// A wide screen is too low for the upright size.
float ChestSide() { return kit::IsWide() ? 114 : 146; }
// The card keeps its proportion to the chests: 520 by 560 for a side of 146, about 406 by 437 for
// 114. At 1.2 times its size that is 672 high upright and about 525 on a wide screen.
Vec2 CardSize() { return Vec2(520, 560) * ChestSide() / 146.0f; }

// The builder runs later than this call, so it holds its own copies of `side` and `sprite`. A null
// sprite is allowed: imgKeys is made with one and starts without a picture.
Template PictureTemplate(std::string name, float side, Sprite sprite) {
  return {std::move(name), [side, sprite](Object& root) {
            root.Add<Rect>().SetPlace(At({}, Vec2(side)));
            root.Add<Image>().sprite = sprite;
          }};
}

// Measures inside a chest are written for a side of 146 and pass through here: 118 stays 118
// upright and becomes about 92 on a wide screen.
Vec2 Scaled(Vec2 size) { return size * ChestSide() / 146.0f; }

/// Where a closed chest's picture stands on its tile.
Place ChestPicturePlace() { return At(Scaled({0, 4}), Scaled({118, 118})); }

// Builds one closed chest, and runs once for each instance of btnItems. The object's own image is
// the tile, and the parts that change as the chest opens are children kept in ButtonReward.
void BuildChest(Object& root) {
  const float side = ChestSide();
  const auto scaled = Scaled;
  root.Add<Rect>().SetPlace(At({}, Vec2(side)));
  auto& tile = root.Add<Image>();
  tile.sprite = Resources::LoadSprite("Images/Kit/tile");
  // The tile starts switched off, as the card already shows one in the same place;
  // ButtonReward::LoadAnimation brings this one in.
  tile.SetEnabled(false);
  kit::Tappable(root);

  auto& chest = root.Add<ButtonReward>();
  chest.imgLocked = kit::Picture(root, "imgLocked", ChestPicturePlace(), kit::Icon("chest")).object;
  chest.imgUnLocked =
      kit::Picture(root, "imgUnLocked", At(scaled({0, 4}), scaled({124, 124})), kit::Icon("chest-open")).object;
  chest.coinImage = kit::Picture(root, "coinImage", At(scaled({0, 16}), scaled({96, 96})), kit::Icon("coin-pile"));
  // The text size has to shrink with the chest too, so it goes through the same scaling as a
  // vector's x: 38 becomes about 30 on a wide screen.
  chest.lblAMount = kit::Heading(root, "lblAMount", At(scaled({0, -42}), scaled({120, 44})), "", scaled({38, 0}).x);
  chest.imgAdIcon =
      kit::Picture(root, "imgAdIcon", At(Anchor::BottomRight, scaled({-24, 26}), scaled({54, 54})), kit::Icon("advert"))
          .object;
  // Only the open chest and the coin pile are hidden here. The closed chest and the advert icon
  // leave this builder active.
  chest.imgUnLocked->SetActive(false);
  chest.coinImage->object.SetActive(false);
}

/// Upright, the best prize stands over the board and the keys below it. A wide screen is too low for that: there the
/// prize stands on the left of the board and the keys on its right, a little smaller.
constexpr float kWideSide = 420;
constexpr float kWideScale = 0.74f;

// On an upright screen the object stays as it was placed. On a wide one `wideAt` replaces its
// position, and its contents shrink with it: the headline goes from {0, 396} to {-420, 40}, and
// its width of 400 shows as 296.
Object& Aside(Object& object, Vec2 wideAt) {
  if (kit::IsWide()) object.SetLocalPosition(Vec3(wideAt, 0)).SetLocalScale(kWideScale);
  return object;
}

void AddHeadline(PGBoard& board, Object& root) {
  Object& headline = Aside(AddRect(root, "headline", At({0, 396}, {400, 260})), {-kWideSide, 40});
  kit::Sunburst(headline, At({}, {360, 360}), WithAlpha(theme::kCoins, 0.55f));
  board.bestRewardRenderTex = kit::Picture(headline, "bestRewardRenderTex", At({0, 6}, {290, 290}), nullptr);
  board.bestRewardIcon =
      kit::Picture(headline, "bestRewardIcon", At({-70, 0}, {150, 150}), kit::Icon("coin-pile")).object;
  board.bestRewardAmount = AddRect(headline, "bestRewardAmount", At({84, 0}, {150, 80}));
  // The label is a child of bestRewardAmount, so switching that object off hides the text as well.
  board.lblReward = kit::Heading(*board.bestRewardAmount, "lblReward", Fill(), "", 68);

  const Vec2 kCardMiddle{0, kit::IsWide() ? -6.0f : 8.0f};
  board.imgItemsBackBg = kit::Panel(root, "imgItemsBackBg", At(kCardMiddle, CardSize())).object;
  // The card shows its nine closed chests from its first frame, while it springs up and before the chests themselves
  // are laid on it, each over its picture.
  const Sprite tile = Resources::LoadSprite("Images/Kit/tile");
  for (int position = 0; position < PGBoard::puzzleGameTotalItems; ++position) {
    // GetItemPosition measures from the board's middle, but a place is a child of the card, whose
    // middle lies 8 above that upright and 6 below it on a wide screen. Without the subtraction
    // the pictures would be off by that much from the chests laid over them.
    const Vec2 middle = Vec2(PGBoard::GetItemPosition(position, ChestSide())) - kCardMiddle;
    Object& place = AddImage(*board.imgItemsBackBg, "place", At(middle, Vec2(ChestSide())), tile).object;
    kit::Picture(place, "chest", ChestPicturePlace(), kit::Icon("chest"));
    // `places` is indexed by position, so the pictures must be added in ascending order.
    board.places.emplace_back(place);
  }
  kit::Ribbon(*board.imgItemsBackBg, At(Anchor::Top, {0, 4}, {330, 66}), "BEST PRIZE", theme::kCoral);
}

void AddKeysAndOffers(PGBoard& board, Object& root) {
  Text& tapToOpen = kit::Heading(root, "tapToOpen", At({0, -320}, {500, 50}), "Tap a chest to open it!");
  board.tapToOpen = Aside(tapToOpen.object, {kWideSide, 110});
  if (kit::IsWide()) tapToOpen.wraps = true, tapToOpen.object.Require<Rect>().SetSize({396, 120});
  board.KeyHolder = kit::Plate(root, "KeyHolder", At({0, -420}, {360, 116}), WithAlpha(theme::kInk, 0.7f), 58).object;
  Aside(*board.KeyHolder, {kWideSide, -20});
  for (int slot = 1; slot <= PGBoard::puzzleGameUnlockedKeysAmount; ++slot) {
    // Slots count from 1, as their names do. The 2 is the middle slot of three, which puts them at
    // -104, 0 and 104; another number of keys needs another middle.
    Object& place = AddRect(*board.KeyHolder, "Keyplace" + std::to_string(slot), At({104 * (slot - 2), 0}, {92, 92}));
    kit::Picture(place, "key", Fill(), nullptr);
  }

  // Both buttons take this one place, and on an upright screen it also overlaps the key holder,
  // which spans -478 to -362 against -446 to -334 here. They are alternatives, so no two of the
  // three should be active together.
  const Place offer = At({0, -390}, {380, 112});
  Button& watch =
      kit::PushButton(root, "adWatchBtn", offer, {.label = "+3 KEYS", .icon = "advert", .color = theme::kAdvert});
  board.adWatchBtn = Aside(watch.object, {kWideSide, -120});
  kit::Pulse(watch.object);
  watch.OnClick(board, PlayTapSound);
  watch.OnClick(board, &PGBoard::watchAds);

  Button& done =
      kit::PushButton(root, "unlockDragonBtn", offer, {.label = "DONE", .icon = "check", .color = theme::kGo});
  board.unlockDragonBtn = Aside(done.object, {kWideSide, -120});
  done.OnClick(board, &PGBoard::crossCallBack);
}

// The panel hangs on the board's root, not on `contents`, so what the canvas group does to the
// contents leaves the prize alone. It starts inactive.
PanelClaimProduct& AddClaimPanel(Object& parent) {
  Object& screen = AddRect(parent, "panelClaimProduct");
  screen.SetActive(false);
  kit::Sea(screen);
  Object& room = AddRect(screen, "room");
  Object& root = AddRect(room, "prize", At({}, {720, 840}));
  kit::FitHeight(room, root, 0);
  kit::Sunburst(root, At({0, 40}, {720, 720}));
  kit::Ribbon(root, At({0, 380}, {440, 92}), "NEW CREATURE!", theme::kCoral);

  auto& panel = screen.Add<PanelClaimProduct>();
  panel.rawImageIconRect = kit::Picture(root, "rawImageIconRect", At({0, 40}, {560, 560}), nullptr);
  panel.btnClaim = kit::PushButton(root, "btnClaim", At({0, -340}, {340, 112}),
                                   {.label = "CLAIM", .icon = "check", .color = theme::kGo});
  return panel;
}

void BuildBoard(Object& root) {
  root.Add<Canvas>().order = CanvasOrder::Modal;
  auto& board = root.Add<PGBoard>();
  // The sea stays outside `contents`, so that it can cover the screen while the canvas group still
  // holds the rest back.
  board.cover = kit::Sea(root);
  Object& contents = AddRect(root, "contents", Fill());
  board.contents = contents.Add<CanvasGroup>();

  AddHeadline(board, contents);
  AddKeysAndOffers(board, contents);
  // A wide screen has the counters and the way out in its corners, clear of the board.
  Object& column = kit::IsWide() ? contents : kit::Column(contents);
  board.txtResCount =
      kit::Pill(column, "coins", "txtResCount", At(Anchor::TopLeft, {104, -50}, {168, 46}), kit::Icon("coin"));
  // kit::Pill answers its text, and the coin is found beside it by name. This relies on the pill
  // having a child called "icon".
  board.CoinImage = board.txtResCount->object.Parent()->Find("icon");
  board.btnPlus = kit::PushButton(column, "btnPlus", At(Anchor::TopLeft, {222, -50}, {64, 64}),
                                  {.icon = "plus", .color = theme::kGo});
  board.crossBtn = kit::CloseButton(column, "crossBtn", At(Anchor::TopRight, {-54, -56}, {72, 76}));
  board.panelClaimProduct = AddClaimPanel(root);

  board.btnItems = {"btnItems", BuildChest};
  board.imgKeys = PictureTemplate("imgKeys", 92, nullptr);
  board.renderTextureContainerPrefab = RenderTextureContainerTemplate();
  board.keyActive = kit::Icon("key");
  board.keyDeActive = kit::Icon("key-empty");
  board.spritePuzzleGameSlot = Resources::LoadSprite("Images/Kit/tile-empty");
  board.spriteStarBlast = Resources::LoadSprite("Images/Effects/spark");
  board.btnTap = SoundManager::Clip("TapButton");
  board.tapRewardSFX = Resources::LoadSound("Sounds/Keys/tapRewardSFX");
  board.rewardBoxOpenSFX = Resources::LoadSound("Sounds/Keys/rewardBoxOpenSFX");
  board.coinFlySFX = SoundManager::Clip("CoinFlyFX");
}

}  // namespace

// Each call makes both templates anew. BuildBoard is only handed over here and needs a root object
// to work on.
PgBoardSO PgBoardSO::Load() {
  return {kit::ScreenTemplate("PGBoard", BuildBoard, kit::kArrangedForWide),
          PictureTemplate("keyIconPrefab", 110, kit::Icon("key"))};
}

// A board that is being destroyed counts as absent, so opening again right after closing gives a
// new board and not the dying one. When an open board is answered, `parent` is ignored.
Object& PgBoardLoader::GetPgBoard(Object& parent) const {
  if (PGBoard::Instance && !PGBoard::Instance->object.IsBeingDestroyed()) return PGBoard::Instance->object;
  return PgBoardSO::Load().GetPgBoardPanel(parent);
}
