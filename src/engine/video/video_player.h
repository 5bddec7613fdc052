#pragma once

#include <memory>
#include <string>

#include "engine/resources/resources.h"
#include "engine/scene/component.h"

class TheoraStream;

/// Plays one silent clip into a texture, in real time. Decoding happens in Update, so a paused player costs nothing.
class VideoPlayer : public Component {
 public:
  VideoPlayer();
  ~VideoPlayer() override;

  bool loops = false;
  /// For a small surface: cheaper, and smoother there. Read by Prepare.
  bool isHalfSize = false;
  /// Raised after the last frame; never for a looping clip.
  sigc::signal<void()> ended;

  /// The resource path of an .ogv. Ends any playback, and leaves the player unprepared.
  void SetClip(std::string path);
  /// Opens the clip at its first picture. A missing or broken one is reported, and the player stays unprepared.
  void Prepare();
  bool IsPrepared() const { return stream != nullptr; }
  /// Null until prepared; a new texture for each clip.
  const TextureRef& Picture() const { return picture; }

  /// From where it stands, or from the start after the end. Nothing while unprepared.
  void Play();
  void Pause() { isPlaying = false; }
  void Rewind();
  /// Pauses and rewinds.
  void Stop();
  bool IsPlaying() const { return isPlaying; }

 private:
  void Update() override;
  double Length() const;
  void ShowFrame();
  void RenewPicture();

  std::string clip;
  std::shared_ptr<TheoraStream> stream;
  TextureRef picture;
  double position = 0;
  bool isPlaying = false;
};
