#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"

class AudioSource;

// Panels for a developer to try vibrations with. No screen of the game opens them.
namespace Marlo {

/// A sound, by its resource path, and the vibration that should go with it.
struct ClipNPattern {
  std::string audioClip;
  std::string hapticPattern;
};

/// A button for each sound, which plays it with its own pattern or with the one typed in. Needs an AudioSource beside
/// it.
class PanelHapticTester : public Component {
 public:
  std::vector<ClipNPattern> cNps;
  /// A Button with a Text in it.
  Template btnPrefab;
  Ref<Object> btnContainer;
  Ref<Text> inputPattern;

  void AddCharacterToPattern(char character) { inputPattern->text += character; }
  void EraseCharacterFromPattern();

 private:
  void OnCreate() override;
  Routine Play(ClipNPattern entry);
  void SetButtonsInteractable(bool isInteractable);

  std::vector<Ref<Button>> buttons;
};

/// A slider with a title, and its value in figures.
class MySlider : public Component {
 public:
  Ref<Slider> slider;
  Ref<Text> txtTitle;
  Ref<Text> txtValue;

  /// Rounded to two decimals.
  float Value() const { return std::round(slider->Value() * 100) / 100; }
  void SetTitle(std::string title) { txtTitle->text = std::move(title); }

 private:
  void Update() override;
};

/// Plays one long vibration, or a train of short ones, as four sliders say.
class PanelHapticMagTester : public Component {
 public:
  Ref<MySlider> intensity;
  Ref<MySlider> sharpness;
  Ref<MySlider> duration;
  Ref<MySlider> delay;

  bool IsContinuous() const { return isContinuous; }
  /// A continuous vibration has no delay row.
  void SetContinuous(bool isOn);
  /// Ignored during a run.
  void PlayHaptic();
  bool IsPlaying() const { return isPlaying; }

 private:
  void OnCreate() override;
  void OnDisable() override { isPlaying = false; }
  Routine Run();

  bool isContinuous = false;
  bool isPlaying = false;
};

}  // namespace Marlo
