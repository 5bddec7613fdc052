#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/math.h"

/// The pictures of an Ogg Theora file, one after another.
class TheoraStream {
 public:
  /// Null when the bytes hold no Theora picture.
  static std::unique_ptr<TheoraStream> Open(std::string_view bytes);
  TheoraStream();
  ~TheoraStream();

  glm::ivec2 Size() const;
  double FramesPerSecond() const;
  int FrameCount() const { return static_cast<int>(packets.size()); }

  /// Decodes up to that frame, from the first when it lies behind. Answers whether the picture has changed.
  bool Seek(int frame);
  /// Opaque RGBA, top row first, of Size() or of half that.
  std::vector<uint8_t> Pixels(bool isHalfSize) const;

 private:
  struct Decoder;

  std::unique_ptr<Decoder> decoder;
  /// An empty one repeats the picture before it.
  std::vector<std::string> packets;
  int nextFrame = 0;
};
