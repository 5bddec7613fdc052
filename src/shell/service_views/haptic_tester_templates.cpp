/*
 * Builds two haptic test dialogs, one for typed patterns and one for sliders. Each builder puts
 * its tester component on the template's root and the controls in a dialog under it, then hands
 * the tester the controls it reads or fills. Closing destroys the root, and the tester with it.
 */
#include "engine/audio/audio_source.h"
#include "engine/ui/layout.h"
#include "services/haptics/haptic_testers.h"
#include "shell/kit/kit.h"
#include "shell/service_views/service_views.h"

using namespace Marlo;

namespace {

// Less the side margins of 40, 500 units of width are left, enough for the 480 of a slider row.
constexpr Vec2 kDialogSize{580, 760};

Object& AddDialog(Object& root, std::string title) {
  Object& panel = kit::Dialog(root, std::move(title), kDialogSize);
  Button& close = kit::CloseButton(panel, "btnClose");
  close.OnClick(close, [&root] { root.Destroy(); });
  return panel;
}

// The texts share the upper 40 of the row's 100 units, the title 380 wide and the value 100; the
// track takes the lower 64.
MySlider& AddSliderRow(Object& rows, std::string name, float maxValue) {
  Object& row = AddRect(rows, std::move(name), At({}, {480, 100}));
  auto& labelled = row.Add<MySlider>();
  labelled.txtTitle = kit::Body(row, "txtTitle", Fill(0, 0, 100, 60), "");
  labelled.txtTitle->align = Text::Align::Left;
  labelled.txtValue = kit::Body(row, "txtValue", Fill(380, 0, 0, 60), "");

  Object& track = AddRect(row, "slider", Across(0, 32, 64));
  labelled.slider = track.Add<Slider>();
  labelled.slider->maxValue = maxValue;
  labelled.slider->fill = kit::Bar(track, "bar", "fill", Across(0.5f, 0, 32));
  // Starts at half of `maxValue`: a row with 4 begins at 2.
  labelled.slider->SetValue(maxValue / 2);
  return labelled;
}

void BuildPatternTester(Object& root) {
  Object& panel = AddDialog(root, "Patterns");
  root.Add<AudioSource>();
  auto& tester = root.Add<PanelHapticTester>();
  tester.cNps = {{"Sounds/Main/TapButton", "o"}, {"Sounds/Main/CoinFlyFX", "o-o-o"}, {"Sounds/Main/DeathSFX", "OO--o"}};
  // The 280 kept free at the foot hold the keys, from 56 to 144, and the well, from 184 to 256.
  tester.btnContainer = AddColumn(panel, "btnContainer", Fill(40, 70, 40, 280), 16).object;
  tester.btnPrefab = {"button", [](Object& button) { kit::MakePushButton(button, At({}, {400, 88}), {.label = " "}); }};
  tester.inputPattern =
      kit::Body(kit::Plate(panel, "well", Across(0, 220, 72, 40)).object, "inputPattern", Fill(8), "");

  Object& keys = AddRow(panel, "keys", Across(0, 100, 88), 16).object;
  for (const char character : {'o', 'O', '-'}) {
    const std::string label(1, character);
    // `character` is copied, since the loop's variable is gone by the time of a tap.
    kit::PushButton(keys, label, At({}, {88, 88}), {.label = label}).OnClick(tester, [&tester, character] {
      tester.AddCharacterToPattern(character);
    });
  }
  kit::PushButton(keys, "btnErase", At({}, {170, 88}), {.label = "Erase", .color = theme::kDanger})
      .OnClick(tester, &PanelHapticTester::EraseCharacterFromPattern);
}

void BuildMagnitudeTester(Object& root) {
  Object& panel = AddDialog(root, "Magnitudes");
  // Four rows of 100 with three gaps of 20 need 460 of the 520 units left here.
  Object& rows = AddColumn(panel, "rows", Fill(40, 70, 40, 170), 20).object;
  auto& tester = root.Add<PanelHapticMagTester>();
  tester.intensity = AddSliderRow(rows, "intensity", 1);
  tester.sharpness = AddSliderRow(rows, "sharpness", 1);
  tester.duration = AddSliderRow(rows, "duration", 4);
  tester.delay = AddSliderRow(rows, "delay", 0.5f);

  KitButton& toggle = kit::PushButton(panel, "isContinuous", At(Anchor::Bottom, {-110, 90}, {280, 88}),
                                      {.label = "Continuous", .color = theme::kDisabled});
  // Grey means off here, and the button still takes taps. The colour changes only on a tap, so the
  // grey it starts with has to agree with the tester's initial state.
  toggle.OnClick(tester, [&tester, &toggle] {
    tester.SetContinuous(!tester.IsContinuous());
    toggle.color = tester.IsContinuous() ? theme::kPlain : theme::kDisabled;
  });
  kit::PushButton(panel, "btnPlay", At(Anchor::Bottom, {150, 90}, {200, 88}), {.label = "Play", .color = theme::kGo})
      .OnClick(tester, &PanelHapticMagTester::PlayHaptic);
}

}  // namespace

Template HapticTesterTemplate() {
  return kit::ScreenTemplate("PanelHapticTester", BuildPatternTester, kit::kArrangedForWide);
}

Template HapticMagTesterTemplate() {
  return kit::ScreenTemplate("PanelHapticMagTester", BuildMagnitudeTester, kit::kArrangedForWide);
}
