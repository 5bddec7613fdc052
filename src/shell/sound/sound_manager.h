#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

/// The music and the effects of level 0. The first of a level counts.
class SoundManager : public Component {
 public:
  static inline Ref<SoundManager> sharedInstance;
  static Ref<SoundManager> SharedManager() { return sharedInstance; }

  Ref<AudioSource> sfxAuidoSource;
  Ref<AudioSource> backgroundAudioSource;

  SoundRef menubgm = Clip("menubgm");
  SoundRef bg = Clip("bg");
  SoundRef SharkAttackbg = Clip("SharkAttackbg");
  SoundRef endSceneBgMusic = Clip("endSceneBgMusic");
  SoundRef PlayButton = Clip("PlayButton");
  SoundRef TapButton = Clip("TapButton");
  SoundRef CoinFlyFX = Clip("CoinFlyFX");
  SoundRef SharkUpgrade = Clip("SharkUpgrade");
  SoundRef GillForge = Clip("GillForge");
  SoundRef ProductBuyButton = Clip("ProductBuyButton");
  SoundRef LevelUpSFX = Clip("LevelUpSFX");
  SoundRef SpeedUpSound = Clip("SpeedUpSound");
  SoundRef SharkJumpSFX = Clip("SharkJumpSFX");
  SoundRef CountdownSFX = Clip("CountdownSFX");
  SoundRef DeathSFX = Clip("DeathSFX");
  SoundRef VictorySFX = Clip("VictorySFX");
  SoundRef DefeatSFX = Clip("DefeatSFX");
  SoundRef upperWaterWinningAnimSound = Clip("upperWaterWinningAnimSound");
  SoundRef upperWaterLosingAnimSound = Clip("upperWaterLosingAnimSound");
  SoundRef underWaterWinningAnimSound = Clip("underWaterWinningAnimSound");
  SoundRef underWaterLosingAnimSound = Clip("underWaterLosingAnimSound");
  SoundRef rewardProgress = Clip("rewardProgress");
  SoundRef rewardProgressDone = Clip("rewardProgressDone");
  SoundRef tapBoostSFX = Clip("tapBoostSFX");
  std::vector<SoundRef> AttackSFX = Clips("AttackSFX", 4);
  std::vector<SoundRef> SharkBiteSFX = Clips("SharkBiteSFX", 3);
  std::vector<SoundRef> PanicSFX = Clips("PanicSFX", 4);
  std::vector<SoundRef> femalePanicSFX = Clips("femalePanicSFX", 4);
  std::vector<SoundRef> upperWatrerLooseSfx = Clips("upperWatrerLooseSfx", 3);

  /// A clip of Sounds/Main.
  static SoundRef Clip(const std::string& name);

  void PlayMainMenuAudio() { PlayMusic(menubgm); }
  void PlayBackGroundAudio() { PlayMusic(bg); }
  void PlaySharkAttackBackGroundAudio() { PlayMusic(SharkAttackbg); }

  /// Over whatever is playing.
  void PlaySFX(const SoundRef& audioClip);
  /// Only when the effects source is silent.
  void PlayBiteSound(const SoundRef& audioClip);
  void PlayPlayerDeathSFX() { PlaySFX(DeathSFX); }
  void PlayVictorySFX() { PlaySFX(VictorySFX); }
  void PlayDefeatSFX() { PlaySFX(DefeatSFX); }

  SoundRef GetRandomAttackSFX() const;
  SoundRef GetRandomSharkBiteSFX() const;
  SoundRef GetRandomPanicSFX() const;
  SoundRef GetRandomFemalePanicSFX() const;

 private:
  static std::vector<SoundRef> Clips(const std::string& stem, int count);
  void OnCreate() override;
  void PlayMusic(const SoundRef& music);
};

/// Gives the level its sound manager.
SoundManager& AddSoundManager();

// For any level: these play on a source that outlives it, so a button that loads a level is still heard to its end.
void PlayTapSound();
void PlaySound(const SoundRef& clip);
