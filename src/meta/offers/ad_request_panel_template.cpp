/*
 * Builds the coin offer and the reward popup that follows it. BuildOffer stores the popup's
 * template in the offer, which instantiates it once an advert is completed. Texts that depend on
 * the amount or the balance are left empty here, and the two components fill them when they run,
 * so each reference must be set by the builder.
 */
#include "meta/offers/ad_request_panel.h"
#include "shell/canvas_order.h"
#include "shell/effects/effects.h"
#include "shell/kit/kit.h"

namespace {

// The popup lies exactly over the offer, so that the one seems to turn into the other.
constexpr Vec2 kPanelSize{540, 660};
// Shared by both screens, so the balance stays in its place while the popup counts it up.
constexpr Place kBalance = At({0, 236}, {200, 46});

Object& AddGlow(Object& panel, std::string name, Vec2 at, float side) {
  return AddImage(panel, std::move(name), At(at, Vec2(side)), fx::Particle("rays"), theme::kCoins).object;
}

void BuildPopup(Object& root) {
  root.Add<Canvas>().order = CanvasOrder::Modal;
  kit::Backdrop(root, 0);
  Object& room = AddRect(root, "room");
  Object& panel = kit::Panel(room, "panel", At({}, kPanelSize)).object;
  kit::FitHeight(room, panel, 42);
  kit::Ribbon(panel, At(Anchor::Top, {0, -2}, {kPanelSize.x - 190, 84}), "REWARD", theme::kGo);

  auto& popup = root.Add<AdRewardClaim>();
  popup.imgGlow = AddGlow(panel, "imgGlow", {0, 0}, 480);
  popup.imgResourceImage = kit::Picture(panel, "imgResourceImage", At({}, {230, 230}), kit::Icon("coin-pile")).object;
  // Just the picture pops in. The panel does not, as it has to cover the offer without a visible
  // change.
  kit::PopIn(*popup.imgResourceImage);
  popup.txtResourcesAmount =
      kit::Heading(panel, "txtResourcesAmount", At({0, -220}, {460, 100}), "", 84, theme::kCoins);
  popup.txtCurrentResourcesAmount =
      kit::Pill(panel, "balance", "txtCurrentResourcesAmount", kBalance, kit::Icon("coin"));
  // The coins fly to this icon. It is looked up by name, so "balance" must match the name given to
  // the pill above.
  popup.imageOwnedResources = panel.Find("balance")->Find("icon");
}

void BuildOffer(Object& root) {
  root.Add<Canvas>().order = CanvasOrder::Modal;
  Object& panel = kit::Dialog(root, "NEED COINS?", kPanelSize, theme::kAdvert);

  auto& offer = root.Add<AdRequestPanel>();
  // What a creature's price falls short by: the creature screens ask for their own 20.
  offer.AmountValue = 100;
  // Added before the phone, so that the glow lies behind it.
  offer.imgGlowImage = AddGlow(panel, "imgGlowImage", {0, 60}, 420);
  offer.imgPhoneImage =
      kit::Picture(panel, "imgPhoneImage", At({0, 66}, {270, 270}), Resources::LoadSprite("Images/Store/advert-phone"))
          .object;
  offer.textCurrentResourceAmount =
      kit::Pill(panel, "balance", "textCurrentResourceAmount", kBalance, kit::Icon("coin"));

  kit::Heading(panel, "plus", At({-104, -120}, {50, 80}), "+", 72, theme::kCoins);
  // AssignValues writes the number as early as OnCreate, so it shows the 100 set above and not the
  // class's default of 20.
  offer.textAmountValue = kit::Heading(panel, "textAmountValue", At({-22, -120}, {116, 90}), "", 84, theme::kCoins);
  kit::Picture(panel, "coin", At({84, -120}, {84, 84}), kit::Icon("coin"));

  offer.btnViewAdLargeButton = kit::PushButton(panel, "btnViewAdLargeButton", At({0, -238}, {400, 112}),
                                               {.label = "WATCH", .icon = "advert", .color = theme::kAdvert});
  kit::Pulse(offer.btnViewAdLargeButton->object);
  offer.btnCrossCallback = kit::CloseButton(panel, "btnCrossCallback");
  // The popup is not built inside the offer: GiveReward puts it on the UI manager's canvas, where
  // it is a screen of its own.
  offer.RewardClaimPanel = kit::ScreenTemplate("AdRewardClaim", BuildPopup, kit::kArrangedForWide);
}

}  // namespace

Template AdRequestPanelTemplate() { return kit::ScreenTemplate("AdRequestPanel", BuildOffer, kit::kArrangedForWide); }
