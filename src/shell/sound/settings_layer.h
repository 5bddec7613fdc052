#pragma once

#include "engine/ui/button.h"

/// The drawer with the sound and vibration switches. The button named On is the one shown while its setting is on.
class SettingsLayer : public Component {
 public:
  Ref<Object> imgUnderLayer;
  Ref<Button> btnSoundOn;
  Ref<Button> btnSoundOff;
  Ref<Button> btnVibrationOn;
  Ref<Button> btnVibrationOff;
  /// Where the drawer stands when hidden and when shown.
  Ref<Object> startPos;
  Ref<Object> desiredPos;
  bool isSettingsOn = false;

  void btnSettingsCallBack() { PlaySettingAnim(); }
  void btnSoundOnCallBack() { SetSound(false); }
  void btnSoundOffCallBack() { SetSound(true); }
  void btnVibrationOnCallBack() { SetVibration(false); }
  void btnVibrationOffCallBack() { SetVibration(true); }

 private:
  void Start() override;
  void PlaySettingAnim();
  void SetSound(bool isOn);
  void SetVibration(bool isOn);
};

/// A drawer that slides out to the right from under a square button at `buttonPlace`. Add the button after it.
SettingsLayer& AddSettingsLayer(Object& parent, const Place& buttonPlace);
