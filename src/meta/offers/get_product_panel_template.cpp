/*
 * Builds the offer screen in code, with the confetti that a claim throws over it. The builder
 * picks an upright or a wide arrangement once, creates the widgets and hands them to the panel
 * component, which later fills in the texts and decides which buttons show. Names and percentages
 * therefore start out blank here.
 */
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
    // One random time drives both axes, which makes each scrap fly in an arc. With 2 s it drifts
    // sideways for 2 s while it rises for 0.5 s and then falls for 2 s, ending below its start at
    // y -200. The longest flight takes 3.75 s.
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
  return kit::ScreenTemplate(
      "GetProductPanel",
      [](Object& root) {
        // Upright, the creature stands between its name and the offer. A wide screen is too low for that: there the
        // creature stands on the left and the offer on the right, under the title and the name.
        const bool isWide = kit::IsWide();
        const auto place = [isWide](Vec2 upright, Vec2 wide, Vec2 size) { return At(isWide ? wide : upright, size); };
        // The advert and claim buttons share this place, and the two ways out share the next. That
        // works because the panel hides all four before it shows a pair. Upright, the main button
        // ends at y -398 and the way out begins at -434.
        const Place kMain = place({0, -340}, {290, -110}, {380, 116});
        const Place kWayOut = place({0, -470}, {290, -224}, {280, 72});
        kit::Sea(root);
        kit::Sunburst(root, place({0, 60}, {-250, -40}, isWide ? Vec2(640) : Vec2(820)));

        auto& panel = root.Add<GetProductPanel>();
        panel.txtTitle =
            kit::Heading(root, "txtTitle", place({0, 440}, {0, 254}, {580, 90}), "FREE CREATURE", 72, theme::kCoins);
        panel.txtProductName = kit::Heading(root, "txtProductName", place({0, 358}, {0, 186}, {520, 64}), "", 52);
        // The window has the sunburst's centre in both arrangements, so the rays spread from
        // behind the creature; move the two together.
        panel.modelWindow = AddModelWindow(root, place({0, 60}, {-250, -40}, isWide ? Vec2(540, 360) : Vec2(630, 420)));

        panel.imgPercentageBar = kit::Bar(root, "percentageBarHolder", "imgPercentageBar",
                                          place({-20, -196}, {270, 96}, {isWide ? 420.0f : 480.0f, 60}));
        // The kit returns the filling image, and its parent is the whole bar. The percentage and
        // the gift are added to that parent, so hiding the holder after a claim hides them too.
        Object& bar = *panel.imgPercentageBar->object.Parent();
        panel.percentageBarHolder = bar;
        panel.txtPrecentageInBar = kit::Heading(bar, "txtPrecentageInBar", Fill(), "", 40);
        kit::Picture(bar, "gift", At(Anchor::Right, {0, 8}, {104, 104}), kit::Icon("gift"));

        KitButton& more =
            kit::PushButton(root, "btnAd", kMain, {.label = " ", .icon = "advert", .color = theme::kAdvert});
        panel.btnAd = more;
        panel.txtPrecentageInButton = more.label;
        more.label->object.name = "txtPrecentageInButton";
        panel.txtNothanks = kit::QuietButton(root, "txtNothanks", kWayOut, "No thanks");
        panel.btnClaim =
            kit::PushButton(root, "btnClaim", kMain, {.label = "CLAIM", .icon = "advert", .color = theme::kAdvert});
        panel.txtLoseit = kit::QuietButton(root, "txtLoseit", kWayOut, "Lose it");

        panel.txtCongrats = kit::Heading(root, "txtCongrats", place({0, -260}, {290, 10}, {590, 100}),
                                         "Congratulations!", isWide ? 60.0f : 72.0f);
        // Stays hidden until a claim succeeds. Upright, it overlaps the places of the bar and the
        // main button, which the claim puts away first.
        panel.txtCongrats->object.SetActive(false);
        kit::PopIn(panel.txtCongrats->object);
        panel.congratsParticleEffect = kit::ScreenTemplate("confetti", BuildConfetti);
      },
      kit::kArrangedForWide);
}
