#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/resources/resources.h"

struct Mix_Chunk;
struct _Mix_Music;
class AudioSource;

class AudioClip {
 public:
  std::string name;
  std::filesystem::path file;
  float seconds = 0;
};

/// The sound device's channels, and which source each is playing for.
class Mixer {
 public:
  Mixer();
  ~Mixer();

  void Open();
  SoundRef Load(std::string_view path);
  void Play(const AudioSource& source, const AudioClip& clip, float volume, bool loops, bool isOneShot);
  void Stop(const AudioSource& source, bool keepsOneShots);
  void SetMasterVolume(float volume);
  void SetPaused(bool paused);

  float masterVolume = 1;
  std::vector<std::string> history;
  std::string musicName;

 private:
  struct Voice {
    const AudioSource* source = nullptr;
    bool isOneShot = false;
  };

  void PlayMusic(const AudioClip& clip, float volume);
  void StopMusic();
  void SetMusicSilencer(const AudioSource* source);
  Mix_Chunk* Decoded(const AudioClip& clip);
  /// Forgets the clips that no source holds and nobody asked for since the last call, with their samples.
  void ReleaseUnused();

  bool isOpen = false;
  std::map<std::string, SoundRef, std::less<>> clips;
  std::set<std::string, std::less<>> askedClips;
  std::map<std::string, Mix_Chunk*> chunks;
  std::map<std::string, double> lastStarts;
  std::array<Voice, 16> voices;
  const AudioSource* musicSource = nullptr;
  const AudioSource* musicSilencer = nullptr;
  _Mix_Music* music = nullptr;
  float musicVolume = 1;
};
