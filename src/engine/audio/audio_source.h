#pragma once

#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "engine/scene/component.h"

/// Plays sounds until it is disabled or removed. Whether it is playing follows the game's frames, with or without a
/// sound device.
class AudioSource : public Component {
 public:
  SoundRef clip;
  /// Read by Play. A looping clip longer than ten seconds is streamed as the music, of which there is one at a time.
  bool loops = false;
  /// From Play until Stop the music goes on unheard, and `clip` never takes its place.
  bool silencesMusic = false;
  bool playsOnEnable = false;
  /// 0 to 1, read whenever a sound starts.
  float volume = 1;

  /// Starts `clip` from its beginning.
  void Play();
  /// Over whatever this source is playing.
  void PlayOneShot(const SoundRef& sound, float volumeScale = 1);
  using Component::Stop;
  /// Stops the clip and the one-shots.
  void Stop();
  bool IsPlaying() const;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  double silentAt = 0;
};

namespace Audio {

/// Opens the sound device for the current engine. Without one, the game plays silently.
void OpenDevice();
void SetMasterVolume(float volume);
float MasterVolume();
/// For the application's time in the background.
void SetPaused(bool paused);

/// The resource paths of the latest sounds started, oldest first.
std::vector<std::string>& History();
/// The resource path of the music; empty when none plays.
std::string CurrentMusic();

}  // namespace Audio
