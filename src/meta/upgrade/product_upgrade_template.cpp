/*
 * Builds the widget tree of the creature controls and stores the widgets in the fields of
 * ProductUpgrade. The component and a column come first, then the Add functions hang the header,
 * the four exclusive views and the strip on that column. Texts that depend on the player start
 * blank, and ProductUpgrade fills them at run time. Positions and scales for upright or wide
 * screens are chosen through kit::IsWide while the tree is built.
 */
#include "engine/ui/layout.h"
#include "meta/upgrade/product_scroll_view.h"
#include "meta/upgrade/product_upgrade.h"
#include "shell/effects/effects.h"
#include "shell/kit/kit.h"
#include "shell/widgets/remarks_viewer.h"

namespace {

constexpr Vec2 kViewSize{604, 112};
// Shared by the level-up and GET XP buttons, so the main action keeps its place when the view
// changes.
constexpr Place kAction = At(Anchor::Right, {-124, 0}, {224, 88});

/// Upright, the view and the strip stand over the play buttons, one above the other. A wide screen is too low for
/// that and the creature between, so there they stand side by side below the creature, a little smaller.
constexpr float kWideScale = 0.88f;
// Used by both the views and the strip, which keeps them level when they stand side by side.
constexpr float kWideRowY = 208;

// Scales on a wide screen only, and returns the same object so that the call can wrap a
// construction.
Object& Shrunk(Object& object) {
  if (kit::IsWide()) object.SetLocalScale(kWideScale);
  return object;
}

void BuildItem(Object& root) {
  root.Add<Rect>().SetPlace(At(Anchor::Left, {}, {98, 100}));
  auto& item = root.Add<ProductInfoItem>();
  item.btnItem = kit::Tappable(root);
  kit::Card(root, "card", Fill());
  item.imgProductIcon = kit::Picture(root, "imgProductIcon", Fill(5, 3, 5, 9), nullptr);
  // The field keeps the parent of what Badge returns, so switching it on or off takes the whole
  // badge along and not just its inner part.
  item.imgNewTag =
      kit::Badge(root, "imgNewTag",
                 At(Anchor::TopLeft, {kit::IsWide() ? 38.0f : 36.0f, -8}, kit::IsWide() ? Vec2(86, 40) : Vec2(76, 40)),
                 "NEW")
          .object.Parent();
  item.imgCheckMark =
      kit::Badge(root, "imgCheckMark", At(Anchor::BottomRight, {-16, 16}, {36, 36}), "", theme::kGo).object.Parent();
  kit::Picture(*item.imgCheckMark, "check", Fill(3), kit::Icon("check"));
  item.boughtProduct = Rgb(0xFFDD6B);
  item.unLockProduct = theme::kPanel;
  item.lockProduct = Rgb(0x5E7CB0);
}

void AddStrip(ProductUpgrade& screen, Object& column) {
  const Vec2 middle = kit::IsWide() ? Vec2(296, kWideRowY) : Vec2(0, 226);
  // The arrows are siblings of the scaled view, so its scale does not move them and their distance
  // is scaled by hand: 280 * 0.88 = 246.4, which puts them at about x = 50 and x = 542 around the
  // middle at 296.
  const float arrow = kit::IsWide() ? 280 * kWideScale : 280;
  ScrollView& view =
      AddScrollView(column, "strip", At(Anchor::Bottom, middle, {486, 120}), ScrollDirection::Horizontal);
  Shrunk(view.object);
  auto& strip = view.object.Add<ProductScrollView>();
  screen.strip = strip;
  strip.view = view;
  // Items are 98 wide, so this leaves a gap of 6. Change it together with the size in BuildItem.
  strip.pitch = 104;
  strip.productInfoItem = {"ProductInfoItem", BuildItem};
  screen.btnLeft =
      kit::PushButton(column, "btnLeft", At(Anchor::Bottom, middle - Vec2(arrow, 0), {64, 76}), {.icon = "back"});
  screen.btnRight =
      kit::PushButton(column, "btnRight", At(Anchor::Bottom, middle + Vec2(arrow, 0), {64, 76}), {.icon = "next"});
  Shrunk(screen.btnLeft->object);
  Shrunk(screen.btnRight->object);
}

void AddHeader(ProductUpgrade& screen, Object& column) {
  screen.txtUserXp =
      kit::Pill(column, "btnXPSettings", "txtUserXp", At(Anchor::Top, {-152, -52}, {120, 46}), kit::Icon("xp"));
  // Makes the whole pill tappable, not just the number inside it.
  screen.btnXPSettings = kit::Tappable(*screen.txtUserXp->object.Parent());
  screen.txtOwnedCoin =
      kit::Pill(column, "coins", "txtOwnedCoin", At(Anchor::Top, {28, -52}, {196, 46}), kit::Icon("coin"));
  screen.txtOwnedBucks =
      kit::Pill(column, "bucks", "txtOwnedBucks", At(Anchor::Top, {226, -52}, {156, 46}), kit::Icon("bucks"));

  // Closer under the counters on a wide screen, where the creature stands higher.
  const Vec2 name = kit::IsWide() ? Vec2(0, -114) : Vec2(0, -150);
  // Shared by the element icon and the star row so that they stay on one line below the name.
  const float stars = kit::IsWide() ? -164 : -214;
  screen.txtProductName =
      kit::Heading(column, "txtProductName", At(Anchor::Top, name, {410, 76}), "", kit::IsWide() ? 54.0f : 64.0f);
  screen.imgElement = kit::Picture(column, "imgElement", At(Anchor::Top, {-98, stars}, {44, 44}), nullptr);
  screen.starRemarks = kit::Stars(column, "starRemarks", At(Anchor::Top, {24, stars}, {190, 38}), 5);
}

RemarksViewer& AddTierMarks(Object& parent, std::string name, Color color) {
  Object& row = AddRect(parent, std::move(name), At(Anchor::Left, {210, 22}, {}));
  // Marks 22 wide at steps of 26 leave gaps of 4; the five start at 0, 26, 52, 78 and 104.
  for (int tier = 0; tier < 5; ++tier) kit::Badge(row, "mark", At({26 * tier, 0}, {22, 22}), "", color);
  return row.Add<RemarksViewer>();
}

// The views may share one place because ShowView activates one at a time. On a wide screen the
// plate is about 532 wide around x = -268, so it ends near x = -2, clear of the strip's left
// arrow.
Object& AddView(Object& column, std::string name) {
  const Place place =
      kit::IsWide() ? At(Anchor::Bottom, {-268, kWideRowY}, kViewSize) : At(Anchor::Bottom, {0, 352}, kViewSize);
  Image& plate = kit::Plate(column, std::move(name), place, WithAlpha(theme::kInk, 0.72f), 36);
  plate.blocksInput = true;
  return Shrunk(plate.object);
}

void AddOwnedView(ProductUpgrade& screen, Object& column) {
  Object& view = AddView(column, "ProductUpgradeHolder");
  screen.ProductUpgradeHolder = view;
  kit::Heading(view, "level", At(Anchor::Left, {56, 22}, {64, 36}), "Lvl.", 30, theme::kCoins);
  screen.txtLVL = kit::Heading(view, "txtLVL", At(Anchor::Left, {140, 22}, {100, 40}), "", 34);
  // Both rows lie at the same place, and the foreground row is added second to cover this one. A
  // creature of tier 4 that has reached tier 2 shows two bright marks and two dim ones.
  screen.backGroundTierRemarks = AddTierMarks(view, "backGroundTierRemarks", Rgb(0x4A6496));
  screen.foreGorundTierRemarks = AddTierMarks(view, "foreGorundTierRemarks", theme::kAdvert);
  screen.imgFill = kit::Bar(view, "progressSlider", "imgFill", At(Anchor::Left, {178, -22}, {308, 28}));
  screen.progressSlider = screen.imgFill->object.Parent();

  KitButton& levelUp =
      kit::PushButton(view, "btnUpdateButton", kAction, {.label = " ", .icon = "upgrade", .color = theme::kCoins});
  screen.btnUpdateButton = levelUp;
  // The cost has its own text beside the button's label, because CheckforEvolveButton uses the
  // label for "MAX".
  screen.txtCoinCost = kit::Heading(levelUp.face->object, "txtCoinCost", Fill(74, 2, 58, 2), "", 42);
  screen.imgCostCoin =
      kit::Picture(levelUp.face->object, "imgCostCoin", At(Anchor::Right, {-34, 0}, {44, 44}), kit::Icon("coin"));
  screen.spriteLevelUp = kit::Icon("upgrade");
  screen.spriteMaxLevel = kit::Icon("crown");
  screen.LevelupFX = fx::LevelUp();

  // Lies over the level-up button's spot; CheckforEvolveButton never has both active.
  screen.btnEvolveButton = kit::PushButton(view, "btnEvolveButton", At(Anchor::Right, {-128, 0}, {244, 96}),
                                           {.label = "EVOLVE", .icon = "evolve", .color = theme::kCoral});
  screen.btnEvolvePreview =
      kit::PushButton(view, "btnEvolvePreview", At(Anchor::TopRight, {-180, 46}, {72, 74}), {.icon = "eye"});
}

void AddBuyView(ProductUpgrade& screen, Object& column) {
  Object& view = AddView(column, "ProductBuyHolder");
  screen.ProductBuyHolder = view;
  Object& row = AddRow(view, "offers", Fill(), 10).object;
  // The buttons get a size but no position, since the row arranges them.
  screen.btnTryOnceAd = kit::PushButton(row, "btnTryOnceAd", At({}, {176, 84}),
                                        {.label = "TRY", .icon = "advert", .color = theme::kAdvert});

  // The label starts as a blank because its text serves as txtAdCount, where ShowPrice writes
  // views and views needed, such as "1/3".
  KitButton& watch = kit::PushButton(row, "btnBuyProductAd", At({}, {176, 84}),
                                     {.label = " ", .icon = "advert", .color = theme::kAdvert});
  screen.btnBuyProductAd = watch;
  screen.txtAdCount = watch.label;
  watch.label->object.name = "txtAdCount";

  KitButton& buy = kit::PushButton(row, "btnBuyUnownedProduct", At({}, {212, 88}),
                                   {.label = " ", .icon = "coin", .color = theme::kCoins});
  screen.btnBuyUnownedProduct = buy;
  screen.txtPrice = buy.label;
  // The coin is only the starting picture; AssignProductBuyValues replaces it with the icon of the
  // resource in the buy price.
  screen.imgResourceType = buy.icon;
  buy.label->object.name = "txtPrice";
}

void AddNotices(ProductUpgrade& screen, Object& column) {
  Object& locked = AddView(column, "lockedProduct");
  screen.lockedProduct = locked;
  kit::Picture(locked, "lock", At(Anchor::Left, {54, 0}, {64, 64}), kit::Icon("lock"));
  // The wide side margins keep the text clear of the lock and of the GET XP button.
  screen.txtRequiredProductLevel = kit::Heading(locked, "txtRequiredProductLevel", Fill(96, 20, 248, 20), "");
  screen.btnGetXp = kit::PushButton(locked, "btnGetXp", kAction, {.label = "GET XP", .icon = "xp"});

  // Holds the whole plate, not the text inside it, because ShowView switches complete views.
  screen.txtTrialShark = AddView(column, "txtTrialShark");
  kit::Heading(*screen.txtTrialShark, "label", Fill(24), "On trial: own it to upgrade it!");
}

}  // namespace

Template ProductUpgradeTemplate() {
  return kit::ScreenTemplate(
      "ProductUpgrade",
      [](Object& root) {
        // Must come first, as the Add functions write into its fields.
        auto& screen = root.Add<ProductUpgrade>();
        Object& column = kit::Column(root, "column", kit::kArrangedForWide);
        AddHeader(screen, column);
        AddOwnedView(screen, column);
        AddBuyView(screen, column);
        AddNotices(screen, column);
        AddStrip(screen, column);
      },
      kit::kArrangedForWide);
}
