#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "engine/scene/math.h"

/// A picture: from a file, from pixels given by the game, or drawn by a camera. It touches OpenGL only when drawn.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  /// Reads the size at once and the pixels on first use. Null when the file is no picture.
  static TextureRef FromFile(std::string name, const std::filesystem::path& file);
  /// Transparent until SetPixels, or until a camera draws into it.
  Texture(std::string name, int width, int height);
  ~Texture();

  /// The resource path.
  const std::string name;
  const int width;
  const int height;

  /// Straight-alpha RGBA, top row first. A picture from a file decodes them when asked, and forgets them again when
  /// nothing has asked for a while, since what is drawn of it has its own copy (see ForgetIdlePixels).
  std::span<const uint8_t> Pixels();
  /// Whether every pixel is opaque; worked out once for its pixels.
  bool IsOpaque();
  /// Throws unless there are width x height of them.
  void SetPixels(std::vector<uint8_t> rgba);
  /// The same, but `paint` is only asked once somebody needs the pixels.
  void SetPixelsOnDemand(std::function<std::vector<uint8_t>()> paint);
  /// Whether the picture came from a file and so never changes.
  bool IsFromFile() const { return !file.empty(); }

  /// For drawing: binds it to the active unit, uploading it first when it has changed. v = 0 is the top row,
  /// the edges are clamped, and the colours are premultiplied by their alpha.
  void Bind();
  /// For drawing: makes it the framebuffer, with a depth buffer.
  void BindAsTarget();
  /// For drawing, once a drawn frame: the pictures from files whose pixels nothing asked for in the last couple of
  /// seconds forget them.
  static void ForgetIdlePixels();

 private:
  struct Uploaded;

  std::unique_ptr<Uploaded> uploaded;
  bool hasChanged = false;
  std::filesystem::path file;
  std::vector<uint8_t> pixels;
  /// When a file's pixels were last asked for, in seconds of the real clock.
  double pixelsAskedAt = 0;
  /// The pixels are the file's, and so can be decoded again.
  bool isDecoded = false;
  std::optional<bool> isOpaque;
  std::function<std::vector<uint8_t>()> painter;
};
