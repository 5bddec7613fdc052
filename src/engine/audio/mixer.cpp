/*
 * Finds, decodes and plays sounds through SDL_mixer, and goes on keeping its records when no
 * device could be opened. Load turns a path into a shared clip, Play sends a clip either to the
 * single music stream or to a free channel, and Stop finds what a source started by comparing
 * source addresses. Samples are decoded on first use and stay cached by clip name until
 * ReleaseUnused or the destructor frees them. Open has to succeed before anything is heard, but
 * the history and the music's name are kept regardless.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/error.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "engine/audio/audio_source.h"
#include "engine/resources/resource_cache.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"
#include "platform/files.h"
#include "platform/log.h"

namespace {

constexpr size_t kHistoryLength = 500;
constexpr float kLongestEffect = 10;
/// Leaves room for several effects at once over the music.
constexpr float kEffectHeadroom = 0.85f;
/// The same sound started again sooner than this would only be louder.
constexpr double kRepeatSeconds = 0.05;

// Clamped first, then cut to a whole step of SDL_mixer's 0 to 128: 0.5 gives 64 and 0.3 gives 38.
int Level(float volume) { return static_cast<int>(Clamp01(volume) * MIX_MAX_VOLUME); }

/// From the sample rate in the Vorbis header and the position in the last page, so that nothing is decoded.
std::optional<float> OggSeconds(std::string_view bytes) {
  const size_t header = bytes.find("\x01vorbis");
  const size_t lastPage = bytes.rfind("OggS");
  // The reads below end at most 16 bytes after their marker (12 + 4 for the rate, 6 + 8 for the
  // position), so this keeps them inside the buffer. An empty file has no markers and ends here
  // too.
  if (header == bytes.npos || lastPage == bytes.npos || std::max(header, lastPage) + 16 > bytes.size()) return {};

  uint32_t rate = 0;
  int64_t samples = 0;
  std::memcpy(&rate, &bytes[header + 12], sizeof rate);
  std::memcpy(&samples, &bytes[lastPage + 6], sizeof samples);
  if (rate == 0 || samples <= 0) return {};
  // 441000 samples at a rate of 44100 give 10 seconds, which Play does not yet count as longer
  // than kLongestEffect.
  return static_cast<float>(samples) / rate;
}

/// The sound library writes its own lines to standard error when it finds no card, before SDL answers that there is no
/// device; the game says that in one line of its own, so the library's go to the debug log.
void LogSoundLibraryLine(const char* file, int line, const char* function, int error, const char* format, ...) {
  if (!platform::ShowsDebugLines()) return;

  std::array<char, 512> said{};
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(said.data(), said.size(), format, arguments);
  va_end(arguments);
  platform::WriteLog(platform::Severity::Debug,
                     fmt::format("ALSA lib {}:{}:({}) {}{}{}", file, line, function, said.data(), error ? ": " : "",
                                 error ? snd_strerror(error) : ""));
}

}  // namespace

Mixer::Mixer() {
  // ReleaseUnused is called only through this list, whenever the registered releasers are run.
  ProcessState<Resources::Releasers>().each.emplace_back([this] { ReleaseUnused(); });
}

Mixer::~Mixer() {
  if (!isOpen) return;

  // Playback ends before the samples are freed, and those before the device closes. Without a
  // device nothing was decoded, hence the early return.
  StopMusic();
  Mix_HaltChannel(-1);
  for (const auto& [name, chunk] : chunks) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Open() {
  // Set before SDL starts, because the library may already write its lines while SDL looks for a
  // device.
  snd_lib_error_set_handler(LogSoundLibraryLine);
  const bool hasAudio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  isOpen = hasAudio && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
  if (isOpen) {
    // One channel for each entry of `voices`, so that a channel number is a valid index into it.
    Mix_AllocateChannels(voices.size());
    return;
  }
  // Else SDL would go on looking for a device every second.
  if (hasAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  platform::WriteLog(platform::Severity::Warning, "there is no sound device; playing silently");
}

SoundRef Mixer::Load(std::string_view path) {
  // Noted even when the clip is cached, so that the next ReleaseUnused spares a clip that was
  // asked for but is not held yet.
  askedClips.emplace(path);
  if (const auto found = clips.find(path); found != clips.end()) return found->second;

  const std::string name(path);
  const auto file = platform::FindAsset(name + ".ogg");
  const auto seconds = OggSeconds(file ? platform::ReadFile(*file).value_or("") : "");
  if (!seconds) Engine::Current().ReportMissing(name);
  // A failure is cached as null, so a missing path is searched for and reported by Load only once.
  return clips[name] = seconds ? std::make_shared<AudioClip>(name, *file, *seconds) : nullptr;
}

void Mixer::ReleaseUnused() {
  const auto isPlaying = [](const Mix_Chunk* chunk) {
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
      // A channel can still name its last chunk after that has finished, so the chunk alone does
      // not prove that it is sounding.
      if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) return true;
    }
    return false;
  };
  std::erase_if(clips, [&](const auto& clip) {
    // A use count of 1 is the cache's own reference. Null entries stay, as the memory of a failed
    // search.
    if (!clip.second || clip.second.use_count() > 1 || askedClips.contains(clip.first)) return false;
    const auto chunk = chunks.find(clip.first);
    if (chunk == chunks.end()) return true;
    // A sound may outlast the last holder of its clip. Its samples are kept for now and looked at
    // again in the next call.
    if (chunk->second && isPlaying(chunk->second)) return false;
    if (chunk->second) Mix_FreeChunk(chunk->second);
    chunks.erase(chunk);
    return true;
  });
  askedClips.clear();
}

Mix_Chunk* Mixer::Decoded(const AudioClip& clip) {
  if (!chunks.contains(clip.name)) chunks[clip.name] = Mix_LoadWAV(clip.file.c_str());
  if (!chunks[clip.name]) Engine::Current().ReportMissing(clip.name);
  return chunks[clip.name];
}

void Mixer::Play(const AudioSource& source, const AudioClip& clip, float volume, bool loops, bool isOneShot) {
  // Recorded ahead of the early returns, so the history also has sounds that are dropped below or
  // started without a device.
  if (history.size() == kHistoryLength) history.erase(history.begin());
  history.push_back(clip.name);
  if (source.silencesMusic && !isOneShot) {
    // Taking this branch keeps even a long looping clip off the music stream: it gets a channel,
    // while the music runs on at volume 0.
    SetMusicSilencer(&source);
  } else if (loops && clip.seconds > kLongestEffect) {
    PlayMusic(clip, volume);
    musicSource = &source;
    return;
  }

  const auto [lastStart, isFirst] = lastStarts.try_emplace(clip.name);
  // A one-shot 0.03 seconds after the last start of the same clip is dropped; after 0.06 it plays.
  // A dropped one does not renew the time, so rapid repeats still sound at intervals.
  if (!isOpen || (isOneShot && !isFirst && Time::RealNow() - lastStart->second < kRepeatSeconds)) return;
  lastStart->second = Time::RealNow();

  const int channel = Mix_GroupAvailable(-1);
  Mix_Chunk* chunk = Decoded(clip);
  // With all channels busy the new sound is dropped rather than cutting off another.
  if (channel < 0 || !chunk) return;
  voices[channel] = {&source, isOneShot};
  Mix_Volume(channel, Level(volume * kEffectHeadroom));
  Mix_PlayChannel(channel, chunk, loops ? -1 : 0);
}

void Mixer::PlayMusic(const AudioClip& clip, float volume) {
  // Comes first because it clears the name and source of the music; Play sets the new source after
  // this method returns.
  StopMusic();
  musicName = clip.name;
  musicVolume = volume;
  if (!isOpen) return;

  // Applies the new `musicVolume` before the first note, and keeps the music mute if a silencer is
  // active.
  SetMasterVolume(masterVolume);
  music = Mix_LoadMUS(clip.file.c_str());
  if (!music || Mix_PlayMusic(music, -1) != 0) Engine::Current().ReportMissing(clip.name);
}

void Mixer::StopMusic() {
  if (music) Mix_FreeMusic(std::exchange(music, nullptr));
  musicSource = nullptr;
  musicName.clear();
}

void Mixer::SetMusicSilencer(const AudioSource* source) {
  musicSilencer = source;
  SetMasterVolume(masterVolume);
}

void Mixer::Stop(const AudioSource& source, bool keepsOneShots) {
  if (musicSource == &source) StopMusic();
  if (musicSilencer == &source) SetMusicSilencer(nullptr);
  for (size_t channel = 0; channel < voices.size(); ++channel) {
    if (voices[channel].source != &source || (keepsOneShots && voices[channel].isOneShot)) continue;
    Mix_HaltChannel(channel);
    voices[channel] = {};
  }
}

void Mixer::SetMasterVolume(float volume) {
  masterVolume = volume;
  if (!isOpen) return;
  Mix_MasterVolume(Level(volume));
  // The master volume of SDL_mixer covers only the channels, so it is multiplied in here: 0.5 with
  // a music volume of 0.5 gives level 32.
  Mix_VolumeMusic(musicSilencer ? 0 : Level(volume * musicVolume));
}

void Mixer::SetPaused(bool paused) {
  if (!isOpen) return;
  paused ? Mix_Pause(-1) : Mix_Resume(-1);
  paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}
