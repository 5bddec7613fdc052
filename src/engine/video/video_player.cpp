/*
 * Plays a clip by the clock: Update adds real time to `position`, and ShowFrame turns that into a
 * frame number, so a slow frame skips pictures and does not delay the clip. SetClip drops the
 * stream and Prepare opens the new one, which Length and ShowFrame need.
 */
#include "engine/video/video_player.h"

#include "engine/render/texture.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"
#include "engine/video/theora_stream.h"
#include "platform/files.h"

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetClip(std::string path) {
  clip = std::move(path);
  stream = nullptr;
  picture = nullptr;
  position = 0;
  isPlaying = false;
}

void VideoPlayer::Prepare() {
  if (stream || clip.empty()) return;

  const auto file = platform::FindAsset(clip + ".ogv");
  if (file) stream = TheoraStream::Open(platform::ReadFile(*file).value_or(""));
  if (!stream) {
    Engine::Current().ReportMissing(clip);
    return;
  }

  const glm::ivec2 size = stream->Size() / (isHalfSize ? 2 : 1);
  picture = std::make_shared<Texture>(clip, size.x, size.y);
  RenewPicture();
}

void VideoPlayer::Play() {
  if (!stream) return;

  if (position >= Length()) Rewind();
  isPlaying = true;
}

void VideoPlayer::Rewind() {
  position = 0;
  if (stream) ShowFrame();
}

void VideoPlayer::Stop() {
  Pause();
  Rewind();
}

void VideoPlayer::Update() {
  if (!isPlaying) return;

  position += Time::RealDelta();
  // Keeps the overshoot: 10.02 s into a clip of 10 s goes on at 0.02. It also keeps a looping clip
  // from reaching the end below.
  if (loops) position = std::fmod(position, Length());
  ShowFrame();
  if (position < Length()) return;

  // Cleared before the signal, so that a listener may call Play again.
  isPlaying = false;
  ended.emit();
}

double VideoPlayer::Length() const { return stream->FrameCount() / stream->FramesPerSecond(); }

void VideoPlayer::ShowFrame() {
  if (stream->Seek(static_cast<int>(position * stream->FramesPerSecond()))) RenewPicture();
}

// The closure shares ownership of the stream, so a texture still in use elsewhere can convert its
// picture after SetClip.
void VideoPlayer::RenewPicture() {
  // Converting the colours costs more than decoding, so a frame that is never drawn is spared it.
  picture->SetPixelsOnDemand([stream = stream, isHalfSize = isHalfSize] { return stream->Pixels(isHalfSize); });
}
