#include "meta/shop/panel_product_detail.h"
#include "shell/canvas_order.h"
#include "shell/kit/kit.h"

namespace {

Text& AddStat(Object& panel, std::string textName, Vec2 cell, std::string label, std::string_view icon) {
  Object& plate = kit::Plate(panel, label, At(Anchor::Bottom, {cell.x * 135, 262 - cell.y * 78}, {260, 68})).object;
  kit::Picture(plate, "icon", At(Anchor::Left, {36, 0}, {52, 52}), kit::Icon(icon));
  Text& caption = kit::Body(plate, "label", Fill(70, 4, 86, 4), std::move(label), theme::kCaptionSize + 2);
  caption.align = Text::Align::Left;
  caption.color = theme::kSoftInk;
  return kit::Body(plate, std::move(textName), At(Anchor::Right, {-48, 0}, {76, 50}), "", 34);
}

void AddTank(PanelProductDetail& detail, Object& panel) {
  Image& tank = kit::Plate(panel, "tank", At(Anchor::Top, {0, -230}, {530, 340}), theme::kShallows, 30);
  tank.bottomTint = Color(0.25f, 0.6f, 0.95f, 1);
  kit::Sunburst(tank.object, At({}, {340, 340}), WithAlpha(kWhite, 0.6f));
  detail.animProduct = AddModelWindow(tank.object, At({0, 6}, {510, 340}));
  detail.txtPWR = kit::Pill(tank.object, "power", "txtPWR", At(Anchor::Bottom, {}, {250, 52}), kit::Icon("power"));
}

void Build(Object& root) {
  root.Add<Canvas>().order = CanvasOrder::ShopDetail;
  // Raised, to leave room for the catalogue's prompt below it.
  Object& panel = kit::Dialog(root, "", {580, 742}).SetLocalPosition({0, 44, 0});

  auto& detail = root.Add<PanelProductDetail>();
  detail.txtProductName = panel.GetInChildren<Text>();
  detail.txtProductName->object.name = "txtProductName";
  AddTank(detail, panel);
  detail.txtHealthAmount = AddStat(panel, "txtHealthAmount", {-1, 0}, "Health", "heart");
  detail.txtAttackAmount = AddStat(panel, "txtAttackAmount", {1, 0}, "Attack", "attack");
  detail.txtDefenceAmount = AddStat(panel, "txtDefenceAmount", {-1, 1}, "Defence", "defence");
  detail.txtSpeedAmount = AddStat(panel, "txtSpeedAmount", {1, 1}, "Speed", "speed");

  constexpr Place kAction = At(Anchor::Bottom, {0, 82}, {280, 104});
  detail.btnBuy = AddPriceButton(panel, "btnBuy", "txtBuyPrice", kAction);
  kit::Pulse(detail.btnBuy->object, 0.04f);
  detail.btnPlay = kit::PushButton(panel, "btnPlay", kAction, {.label = "PLAY", .icon = "play", .color = theme::kGo});
  detail.btnGoToChest = kit::PushButton(panel, "btnGoToChest", kAction, {.label = "IN CHESTS", .icon = "chest"});
  detail.btnCross = kit::CloseButton(panel, "btnCross");
}

}  // namespace

Template PanelProductDetailTemplate() { return kit::ScreenTemplate("PanelProductDetail", Build); }
