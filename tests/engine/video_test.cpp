/*
 * Plays a two-second clip through the video player and compares the pictures it shows, byte for
 * byte, at its start, midway and after a loop. The fixture prepares the clip before each test and
 * counts the signal for its end. Unusable files are tried both through the player and directly on
 * the stream decoder.
 */
#include "engine/render/texture.h"
#include "engine/video/theora_stream.h"
#include "engine/video/video_player.h"
#include "platform/files.h"
#include "support/engine_test.h"

namespace {

constexpr const char* kTwoSecondClip = "Ads/ScoopTroop/endcard";

class Video : public EngineTest {
 protected:
  Video() {
    player.ended.connect([this] { ++ends; });
    player.SetClip(kTwoSecondClip);
    player.Prepare();
  }

  // Copies the pixels, so that a picture kept for comparison stays the same while the player moves
  // on.
  std::vector<uint8_t> Shown() const {
    const auto pixels = player.Picture()->Pixels();
    return {pixels.begin(), pixels.end()};
  }

  VideoPlayer& player = Object::Create("player").Add<VideoPlayer>();
  int ends = 0;
};

TEST_F(Video, AClipPlaysToItsEndOnceAndRewindsToItsFirstPicture) {
  const auto first = Shown();
  EXPECT_GT(first[0], first[2] + 20) << "the corner is pink";

  player.Play();
  Wait(0.5);
  EXPECT_FALSE(Shown() == first);
  // 1.9 seconds in, the clip is still running; at 2.9 it has ended once and has not started over.
  Wait(1.4);
  EXPECT_EQ(ends, 0);
  Wait(1);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(player.IsPlaying());

  player.Rewind();
  EXPECT_TRUE(Shown() == first);
}

TEST_F(Video, ALoopingClipComesRoundToTheSamePicture) {
  player.loops = true;
  player.Play();
  RunFrames(31);
  const auto firstTime = Shown();
  // 120 frames are one full turn of the two seconds at 60 a second, and looping does not count as
  // an end.
  RunFrames(120);
  EXPECT_TRUE(Shown() == firstTime);
  EXPECT_EQ(ends, 0);
}

TEST_F(Video, AMissingOrBrokenClipIsNotPrepared) {
  player.SetClip("Ads/none");
  player.Prepare();
  player.Play();
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_THAT(TakeMissing(), testing::ElementsAre("Ads/none"));

  const std::string bytes = *platform::ReadFile(*platform::FindAsset(fmt::format("{}.ogv", kTwoSecondClip)));
  const std::string sound = *platform::ReadFile(*platform::FindAsset("Ads/jingle.ogg"));
  // One stream is cut off after 200 bytes, one lacks the marker that opens its first Ogg page, and
  // one is a sound file.
  for (const std::string& broken : {bytes.substr(0, 200), bytes.substr(5), sound}) {
    EXPECT_FALSE(TheoraStream::Open(broken));
  }
}

}  // namespace
