/*
 * Builds the close-up's screen in code and hands the finished widgets to PanelProductDetail, which
 * later fills them in. Build creates the dialog, puts the component on the root, and then adds the
 * tank, four stat plates and the action buttons. Each part asks kit::IsWide for itself, so a
 * change to one arrangement has to be carried through AddStat, AddTank and Build alike.
 */
#include "meta/shop/panel_product_detail.h"
#include "shell/canvas_order.h"
#include "shell/kit/kit.h"

namespace {

/// Upright, the creature's tank stands over its stats and the action. A wide screen is too low for that: there the
/// tank stands on the left and the stats with the action on the right.
constexpr Vec2 kWideSize{1080, 410};
// The middle of the right half, shared by the stat plates and the action button so that they stay
// in line.
constexpr float kWideRight = 250;

// The cell holds -1 or 1 for the column and 0 or 1 for the row, counted downwards. Upright, {1, 1}
// lands at (135, 184); on a wide screen at (385, 197). Columns are 270 apart and rows 78, which
// leaves 10 between plates of 260 by 68. The text returned is the empty number at the right.
Text& AddStat(Object& panel, std::string textName, Vec2 cell, std::string label, std::string_view icon) {
  const Vec2 place =
      kit::IsWide() ? Vec2(kWideRight + cell.x * 135, 275 - cell.y * 78) : Vec2(cell.x * 135, 262 - cell.y * 78);
  // The plate takes the label as its name here, before the caption below moves the string away.
  Object& plate = kit::Plate(panel, label, At(Anchor::Bottom, place, {260, 68})).object;
  kit::Picture(plate, "icon", At(Anchor::Left, {36, 0}, {52, 52}), kit::Icon(icon));
  Text& caption = kit::Body(plate, "label", Fill(70, 4, 86, 4), std::move(label), theme::kCaptionSize + 2);
  caption.align = Text::Align::Left;
  caption.color = theme::kSoftInk;
  return kit::Body(plate, std::move(textName), At(Anchor::Right, {-48, 0}, {76, 50}), "", 34);
}

void AddTank(PanelProductDetail& detail, Object& panel) {
  const Place place = kit::IsWide() ? At({-280, -14}, {460, 300}) : At(Anchor::Top, {0, -230}, {530, 340});
  Image& tank = kit::Plate(panel, "tank", place, theme::kShallows, 30);
  tank.bottomTint = Color(0.25f, 0.6f, 0.95f, 1);
  // The window is 3:2 and as high as the tank: 450 by 300 in a tank 460 wide, or 510 by 340 in one
  // 530 wide.
  const float height = place.size.y;
  kit::Sunburst(tank.object, At({}, Vec2(height)), WithAlpha(kWhite, 0.6f));
  detail.animProduct = AddModelWindow(tank.object, At({0, 6}, {height * 1.5f, height}));
  detail.txtPWR = kit::Pill(tank.object, "power", "txtPWR", At(Anchor::Bottom, {}, {250, 52}), kit::Icon("power"));
}

void Build(Object& root) {
  root.Add<Canvas>().order = CanvasOrder::ShopDetail;
  // Raised, to leave room for the catalogue's prompt below it.
  Object& panel = kit::IsWide() ? kit::Dialog(root, "", kWideSize).SetLocalPosition({0, 68, 0})
                                : kit::Dialog(root, "", {580, 742}).SetLocalPosition({0, 44, 0});

  auto& detail = root.Add<PanelProductDetail>();
  // The dialog's title becomes the creature's name. It is looked up before AddTank and AddStat add
  // further texts, among which the search could find another.
  detail.txtProductName = panel.GetInChildren<Text>();
  detail.txtProductName->object.name = "txtProductName";
  AddTank(detail, panel);
  detail.txtHealthAmount = AddStat(panel, "txtHealthAmount", {-1, 0}, "Health", "heart");
  detail.txtAttackAmount = AddStat(panel, "txtAttackAmount", {1, 0}, "Attack", "attack");
  detail.txtDefenceAmount = AddStat(panel, "txtDefenceAmount", {-1, 1}, "Defence", "defence");
  detail.txtSpeedAmount = AddStat(panel, "txtSpeedAmount", {1, 1}, "Speed", "speed");

  // One place for all three actions; InitializeProductDetail decides which of them shows.
  const Place kAction = At(Anchor::Bottom, {kit::IsWide() ? kWideRight : 0, kit::IsWide() ? 92.0f : 82.0f}, {280, 104});
  detail.btnBuy = AddPriceButton(panel, "btnBuy", "txtBuyPrice", kAction);
  kit::Pulse(detail.btnBuy->object, 0.04f);
  detail.btnPlay = kit::PushButton(panel, "btnPlay", kAction, {.label = "PLAY", .icon = "play", .color = theme::kGo});
  detail.btnGoToChest = kit::PushButton(panel, "btnGoToChest", kAction, {.label = "IN CHESTS", .icon = "chest"});
  detail.btnCross = kit::CloseButton(panel, "btnCross");
}

}  // namespace

Template PanelProductDetailTemplate() {
  return kit::ScreenTemplate("PanelProductDetail", Build, kit::kArrangedForWide);
}
