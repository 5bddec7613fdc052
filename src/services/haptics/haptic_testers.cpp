/*
 * Drives two test panels that feed HapticController. One builds a button per sound and locks the
 * buttons while a clip plays; the other runs a timed routine from slider values, guarded by
 * isPlaying so that a second press can't start an overlapping run.
 */
#include "services/haptics/haptic_testers.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"
#include "services/haptics/haptic_controller.h"

namespace Marlo {

void PanelHapticTester::OnCreate() {
  for (const ClipNPattern& entry : cNps) {
    Object& button = Instantiate(btnPrefab, btnContainer.Get());
    button.name = std::filesystem::path(entry.audioClip).filename();
    button.GetInChildren<Text>()->text = button.name;
    buttons.push_back(button.Require<Button>());
    // The entry is captured by copy, so a button keeps its own sound and pattern even if cNps
    // changes later.
    buttons.back()->OnClick(*this, [this, entry] { StartRoutine(Play(entry)); });
  }
}

Routine PanelHapticTester::Play(ClipNPattern entry) {
  const SoundRef clip = Resources::LoadSound(entry.audioClip);
  // A sound that fails to load counts as 0 s, so the buttons come back after 0.1 s.
  const float length = clip ? clip->seconds : 0;
  const std::string pattern = inputPattern->text.empty() ? entry.hapticPattern : inputPattern->text;
  DebugLog(fmt::format("{}, {:.2f} s: {}", entry.audioClip, length, pattern));

  SetButtonsInteractable(false);
  object.Require<AudioSource>().PlayOneShot(clip);
  HapticController::GenerateHapticFromPattern(pattern);
  co_await Seconds(length + 0.1f);
  SetButtonsInteractable(true);
}

void PanelHapticTester::SetButtonsInteractable(bool isInteractable) {
  for (const Ref<Button>& button : buttons) button->isInteractable = isInteractable;
}

void PanelHapticTester::EraseCharacterFromPattern() {
  if (!inputPattern->text.empty()) inputPattern->text.pop_back();
}

void MySlider::Update() { txtValue->text = fmt::format("{:.2f}", Value()); }

void PanelHapticMagTester::OnCreate() {
  intensity->SetTitle("Intensity");
  sharpness->SetTitle("Sharpness");
  duration->SetTitle("Duration");
  delay->SetTitle("Delay In Between");
}

void PanelHapticMagTester::SetContinuous(bool isOn) {
  isContinuous = isOn;
  delay->object.SetActive(!isOn);
}

void PanelHapticMagTester::PlayHaptic() {
  if (!isPlaying) StartRoutine(Run());
}

Routine PanelHapticMagTester::Run() {
  isPlaying = true;
  // Read once, so moving this slider during a run changes nothing, while the beat loop reads the
  // other three afresh.
  const float seconds = duration->Value();
  if (isContinuous) {
    HapticController::PlayContinuousHaptic(intensity->Value(), sharpness->Value(), seconds, 0);
    co_await Seconds(seconds);
  } else {
    float sinceLastBeat = 0;
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
      sinceLastBeat += Time::Delta();
      if (sinceLastBeat >= delay->Value()) {
        HapticController::PlayDiscreteHaptic(intensity->Value(), sharpness->Value(), 0);
        // Subtracting the delay rather than resetting to 0 carries the overshoot into the next
        // beat: with a delay of 0.50 and frames of 0.20 s, the third frame reaches 0.60, plays,
        // and leaves 0.10.
        sinceLastBeat -= delay->Value();
      }
      co_await NextFrame();
    }
  }
  isPlaying = false;
}

}  // namespace Marlo
