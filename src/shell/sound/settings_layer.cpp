/*
 * Runs the settings drawer and its two switches. Each switch is a pair of buttons in one place, of
 * which one is shown; a tap on it sets the opposite state, swaps the pair and saves the choice in
 * Prefs. Start sends the saved values through the same setters, so buttons, volume and storage
 * agree from the beginning.
 */
#include "shell/sound/settings_layer.h"

#include "core/constants.h"
#include "engine/scene/engine.h"
#include "shell/kit/kit.h"
#include "shell/sound/sound_manager.h"

void SettingsLayer::Start() {
  btnSoundOn->OnClick(*this, &SettingsLayer::btnSoundOnCallBack);
  btnSoundOff->OnClick(*this, &SettingsLayer::btnSoundOffCallBack);
  btnVibrationOn->OnClick(*this, &SettingsLayer::btnVibrationOnCallBack);
  btnVibrationOff->OnClick(*this, &SettingsLayer::btnVibrationOffCallBack);
  // btnSoundOn is left out because its tap mutes the master volume. btnSoundOff gets this handler
  // after the one that restores the volume.
  for (const auto& button : {btnSoundOff, btnVibrationOn, btnVibrationOff}) button->OnClick(*this, PlayTapSound);

  // A setting never saved counts as on. A stored value other than 0 or 1, such as 2, is ignored
  // and leaves the On button showing, as built.
  if (const int stored = Prefs().GetInt(Constants::vibration, 1); stored == 0 || stored == 1) SetVibration(stored);
  if (const int stored = Prefs().GetInt(Constants::sound, 1); stored == 0 || stored == 1) SetSound(stored);
}

void SettingsLayer::PlaySettingAnim() {
  tween::Move(imgUnderLayer, (isSettingsOn ? startPos : desiredPos)->Position(), 0.5f);
  // Flips at once and not when the slide ends, so a second tap in mid-slide sends the drawer back.
  isSettingsOn = !isSettingsOn;
}

void SettingsLayer::SetSound(bool isOn) {
  // The master volume covers music and effects alike, so no source has to be muted by itself.
  Audio::SetMasterVolume(isOn ? 1 : 0);
  btnSoundOn->object.SetActive(isOn);
  btnSoundOff->object.SetActive(!isOn);
  Prefs().SetInt(Constants::sound, isOn);
}

void SettingsLayer::SetVibration(bool isOn) {
  btnVibrationOn->object.SetActive(isOn);
  btnVibrationOff->object.SetActive(!isOn);
  Prefs().SetInt(Constants::vibration, isOn);
}

SettingsLayer& AddSettingsLayer(Object& parent, const Place& buttonPlace) {
  constexpr Vec2 kDrawer{250, 96};
  Object& root = AddRect(parent, "settingslayer", buttonPlace);
  // The slot reaches from x = 0 to 250, measured from the button's centre, and its mask hides the
  // drawer outside it. At -252 the 250-wide drawer ends 2 units short of the slot's left edge, so
  // nothing of it shows.
  Object& slot = AddRect(root, "slot", At({kDrawer.x / 2, 0}, kDrawer));
  slot.Add<Mask>();

  auto& layer = root.Add<SettingsLayer>();
  layer.startPos = AddRect(slot, "startPos", At({-kDrawer.x - 2, 0}, {}));
  layer.desiredPos = AddRect(slot, "desiredPos", At({}, {}));
  Object& drawer = kit::Card(slot, "imgUnderLayer", At({-kDrawer.x - 2, 0}, kDrawer)).object;
  layer.imgUnderLayer = drawer;

  const auto toggle = [&](std::string name, float x, std::string icon, bool isOn) -> Button& {
    Button& button = kit::PushButton(drawer, std::move(name), At(Anchor::Right, {x, 3}, {72, 70}),
                                     {.icon = std::move(icon), .color = isOn ? theme::kGo : theme::kDisabled});
    button.object.SetActive(isOn);
    return button;
  };
  layer.btnSoundOn = toggle("btnSoundOn", -138, "sound-on", true);
  layer.btnSoundOff = toggle("btnSoundOff", -138, "sound-off", false);
  layer.btnVibrationOn = toggle("btnVibrationOn", -54, "vibration-on", true);
  layer.btnVibrationOff = toggle("btnVibrationOff", -54, "vibration-off", false);
  return layer;
}
