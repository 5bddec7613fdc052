#include "engine/scene/random.h"
#include "meta/offers/get_product_panel.h"
#include "meta/shop/model_window.h"
#include "shell/effects/effects.h"
#include "shell/kit/kit.h"

namespace {

/// Made of pictures, since the panel covers the world's particles.
void BuildConfetti(Object& root) {
  constexpr std::array kColors{theme::kCoins, theme::kCoral, theme::kGo, theme::kAdvert, kWhite};
  for (int count = 0; count < 70; ++count) {
    Object& scrap = AddImage(root, "scrap", At({0, -200}, Vec2(Random::Range(24.0f, 42.0f))), fx::Particle("confetti"),
                             Random::Pick(kColors))
                        .object;
    const float seconds = Random::Range(1.8f, 3.0f);
    tween::MoveLocal(scrap, tween::X, Random::Range(-380.0f, 380.0f), seconds).SetEase(Ease::OutCubic);
    tween::Sequence(scrap.Require<Image>())
        .Append(tween::MoveLocal(scrap, tween::Y, Random::Range(0.0f, 600.0f), 0.25f * seconds))
        .Append(tween::MoveLocal(scrap, tween::Y, -900, seconds).SetEase(Ease::InQuad));
    tween::RotateBy(scrap, {0, 0, Random::Range(-900.0f, 900.0f)}, 3);
  }
}

}  // namespace

Template GetProductPanelTemplate() {
  return kit::ScreenTemplate("GetProductPanel", [](Object& root) {
    constexpr Place kMain = At({0, -340}, {380, 116});
    constexpr Place kWayOut = At({0, -470}, {280, 72});
    kit::Sea(root);
    kit::Sunburst(root, At({0, 60}, {820, 820}));

    auto& panel = root.Add<GetProductPanel>();
    panel.txtTitle = kit::Heading(root, "txtTitle", At({0, 440}, {580, 90}), "FREE CREATURE", 72, theme::kCoins);
    panel.txtProductName = kit::Heading(root, "txtProductName", At({0, 358}, {520, 64}), "", 52);
    panel.modelWindow = AddModelWindow(root, At({0, 60}, {630, 420}));

    panel.imgPercentageBar = kit::Bar(root, "percentageBarHolder", "imgPercentageBar", At({-20, -196}, {480, 60}));
    Object& bar = *panel.imgPercentageBar->object.Parent();
    panel.percentageBarHolder = bar;
    panel.txtPrecentageInBar = kit::Heading(bar, "txtPrecentageInBar", Fill(), "", 40);
    kit::Picture(bar, "gift", At(Anchor::Right, {0, 8}, {104, 104}), kit::Icon("gift"));

    KitButton& more = kit::PushButton(root, "btnAd", kMain, {.label = " ", .icon = "advert", .color = theme::kAdvert});
    panel.btnAd = more;
    panel.txtPrecentageInButton = more.label;
    more.label->object.name = "txtPrecentageInButton";
    panel.txtNothanks = kit::QuietButton(root, "txtNothanks", kWayOut, "No thanks");
    panel.btnClaim =
        kit::PushButton(root, "btnClaim", kMain, {.label = "CLAIM", .icon = "advert", .color = theme::kAdvert});
    panel.txtLoseit = kit::QuietButton(root, "txtLoseit", kWayOut, "Lose it");

    panel.txtCongrats = kit::Heading(root, "txtCongrats", At({0, -260}, {590, 100}), "Congratulations!", 72);
    panel.txtCongrats->object.SetActive(false);
    kit::PopIn(panel.txtCongrats->object);
    panel.congratsParticleEffect = kit::ScreenTemplate("confetti", BuildConfetti);
  });
}
