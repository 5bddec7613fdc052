/*
 * Plays a source's clip and one-shot sounds through one shared Mixer, which also serves sound
 * loading and the global audio settings. Each source notes the moment at which it falls silent,
 * and IsPlaying() compares that with the real-time clock without asking the mixer.
 */
#include "engine/audio/audio_source.h"

#include <limits>

#include "engine/audio/mixer.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace {

Mixer& TheMixer() { return ProcessState<Mixer>(); }

}  // namespace

void AudioSource::OnEnable() {
  if (playsOnEnable) Play();
}

void AudioSource::Play() {
  TheMixer().Stop(*this, true);
  if (!clip || !object.IsActive()) return;

  // A loop has no end, so its moment of silence is infinity until Stop() or another Play() sets it
  // anew.
  silentAt = loops ? std::numeric_limits<double>::infinity() : Time::RealNow() + clip->seconds;
  TheMixer().Play(*this, *clip, volume, loops, false);
}

void AudioSource::PlayOneShot(const SoundRef& sound, float volumeScale) {
  if (!sound || !object.IsActive()) return;

  // The later end counts: a one-second shot at 8 leaves an end of 10 unchanged, and a loop stays
  // endless.
  silentAt = std::max(silentAt, Time::RealNow() + sound->seconds);
  TheMixer().Play(*this, *sound, volume * volumeScale, false, true);
}

void AudioSource::Stop() {
  silentAt = 0;
  TheMixer().Stop(*this, false);
}

bool AudioSource::IsPlaying() const { return Time::RealNow() < silentAt; }

SoundRef Resources::LoadSound(std::string_view path) { return TheMixer().Load(path); }

namespace Audio {

void OpenDevice() { TheMixer().Open(); }
void SetMasterVolume(float volume) { TheMixer().SetMasterVolume(volume); }
float MasterVolume() { return TheMixer().masterVolume; }
void SetPaused(bool paused) { TheMixer().SetPaused(paused); }
std::vector<std::string>& History() { return TheMixer().history; }
std::string CurrentMusic() { return TheMixer().musicName; }

}  // namespace Audio
