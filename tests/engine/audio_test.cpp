/*
 * Plays effects and music on SDL's dummy driver, without an open device, and on a machine made to
 * look as if it had no sound card. What counts as playing follows the game's time in each case, so
 * the tests advance it with Wait.
 */
#include "engine/audio/audio_source.h"
#include "support/engine_test.h"

namespace {

using AudioTest = EngineTest;

TEST_F(AudioTest, AnEffectLastsItsLengthAndMusicEndsWithItsSourceOnADeviceToo) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Audio::OpenDevice();
  auto& source = Object::Create("source").Add<AudioSource>();
  source.PlayOneShot(Resources::LoadSound("Sounds/Main/PlayButton"));
  // The two waits enclose the end of the effect: it still plays after 0.8 seconds and is over
  // after 1.2.
  Wait(0.8f);
  EXPECT_TRUE(source.IsPlaying());
  Wait(0.4f);
  EXPECT_FALSE(source.IsPlaying());

  source.clip = Resources::LoadSound("Sounds/Main/menubgm");
  source.loops = true;
  source.Play();
  Wait(60);
  EXPECT_EQ(Audio::CurrentMusic(), "Sounds/Main/menubgm");
  source.object.Destroy();
  // Music stops once frames have run after the source is destroyed.
  RunFrames();
  EXPECT_EQ(Audio::CurrentMusic(), "");
}

TEST_F(AudioTest, AMissingSoundIsReportedOnceAndPlaysAsSilence) {
  auto& source = Object::Create("source").Add<AudioSource>();
  // Asked for twice, the missing sound is still listed only once.
  for (int attempt = 0; attempt < 2; ++attempt) source.PlayOneShot(Resources::LoadSound("Sounds/none"));
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_THAT(TakeMissing(), testing::ElementsAre("Sounds/none"));
}

TEST_F(AudioTest, WithoutASoundCardTheGameAloneSaysSoInOneLine) {
  // A card that no machine has, so that the sound library fails as it does on a machine without any.
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  setenv("ALSA_CARD", "TidecrownHasNoSuchCard", 1);
  unsetenv("TIDECROWN_DEBUG");
  testing::internal::CaptureStderr();
  Audio::OpenDevice();
  const std::string said = testing::internal::GetCapturedStderr();
  // The environment belongs to the whole process, so later tests would inherit these settings.
  unsetenv("ALSA_CARD");
  unsetenv("SDL_AUDIODRIVER");

  EXPECT_EQ(said, "warning: there is no sound device; playing silently\n");
  auto& source = Object::Create("source").Add<AudioSource>();
  source.PlayOneShot(Resources::LoadSound("Sounds/Main/PlayButton"));
  // Even without a device an effect counts as playing.
  EXPECT_TRUE(source.IsPlaying());
}

}  // namespace
