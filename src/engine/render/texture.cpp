/*
 * Holds a picture's pixels in memory and uploads them when it is first bound or has changed. The
 * pixels come from SetPixels, from a painter that runs on demand, or from the file, and Pixels
 * settles which. Pictures decoded from files are also listed for the whole process, which is how
 * ForgetIdlePixels finds them. A camera's target is the same OpenGL texture, attached to a
 * framebuffer of its own.
 */
#include "engine/render/texture.h"

#include <SDL_image.h>

#include <fstream>
#include <stdexcept>

#include "engine/render/bitmap.h"
#include "engine/render/gl.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"

namespace {

constexpr int kLongestSide = 8192;
/// Long enough for a picture that grows into view to be shrunk from one decoding.
constexpr double kIdleSeconds = 2;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Past the end, get() gives -1, which adds a byte of 255. The value is then meaningless, so
// callers must check the stream.
int64_t ReadBigEndian(std::istream& stream, int bytes) {
  int64_t value = 0;
  while (bytes-- > 0) value = value << 8 | (stream.get() & 255);
  return value;
}

glm::ivec2 ReadPngSize(std::istream& stream) {
  // A PNG has 8 bytes of signature and 8 of chunk length and type before the width and height.
  stream.seekg(16);
  const int width = ReadBigEndian(stream, 4);
  return {width, ReadBigEndian(stream, 4)};
}

glm::ivec2 ReadJpegSize(std::istream& stream) {
  while (stream) {
    const int marker = ReadBigEndian(stream, 2);
    const int length = ReadBigEndian(stream, 2);
    const bool startsFrame = marker >= 0xFFC0 && marker <= 0xFFC2;
    // A segment's length counts its own two bytes, so a length of 16 leaves 14 to skip. In a frame
    // header just the byte of sample precision is skipped, and the height follows before the
    // width.
    stream.ignore(startsFrame ? 1 : std::max(length - 2, 0));
    if (!startsFrame) continue;

    const int height = ReadBigEndian(stream, 2);
    return {ReadBigEndian(stream, 2), height};
  }
  return {};
}

/// From the header alone; zero for a file that is no picture.
glm::ivec2 ReadSize(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  const int signature = ReadBigEndian(stream, 2);
  glm::ivec2 size{0};
  if (signature == 0x8950) size = ReadPngSize(stream);
  if (signature == 0xFFD8) size = ReadJpegSize(stream);
  // A header that is cut short leaves the stream failed, and whatever size was read from it is
  // dropped.
  return stream ? size : glm::ivec2(0);
}

bool Decode(const std::filesystem::path& file, int width, int height, std::span<uint8_t> rgba) {
  const Surface stored(IMG_Load(file.c_str()), SDL_FreeSurface);
  // The caller's buffer was sized from the header, so a picture that decodes to another size must
  // not be copied into it.
  if (!stored || stored->w != width || stored->h != height) return false;
  const Surface picture(SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!picture) return false;

  for (int y = 0; y < height; ++y) {
    // Row by row, since SDL may pad its rows: `pitch` can be more than width * 4.
    std::copy_n(static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch, width * 4, &rgba[y * width * 4]);
  }
  return true;
}

/// The pictures from files that hold their decoded pixels.
struct DecodedPictures {
  // Weak, so that the list keeps no texture alive.
  std::vector<std::weak_ptr<Texture>> pictures;
};

}  // namespace

struct Texture::Uploaded {
  gl::Name texture{gl::Kind::Texture};
  gl::Name framebuffer{gl::Kind::Framebuffer};
  gl::Name depth{gl::Kind::Renderbuffer};
};

TextureRef Texture::FromFile(std::string name, const std::filesystem::path& file) {
  const glm::ivec2 size = ReadSize(file);
  if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLongestSide) return nullptr;

  auto texture = std::make_shared<Texture>(std::move(name), size.x, size.y);
  texture->file = file;
  return texture;
}

Texture::Texture(std::string name, int width, int height)
    : name(std::move(name)),
      width(std::max(width, 1)),
      height(std::max(height, 1)),
      uploaded(std::make_unique<Uploaded>()) {}

Texture::~Texture() = default;

std::span<const uint8_t> Texture::Pixels() {
  // SetPixels drops the painter, so it runs once for each SetPixelsOnDemand. If its pixels have
  // the wrong size, SetPixels throws and the painter stays.
  if (painter) SetPixels(painter());
  if (IsFromFile()) pixelsAskedAt = Time::RealNow();
  if (!pixels.empty()) return pixels;

  pixels.resize(width * height * 4);
  if (!IsFromFile()) return pixels;
  // When decoding fails, the zeros from resize remain: the picture is transparent, and its name is
  // reported.
  if (!Decode(file, width, height, pixels)) Engine::Current().ReportMissing(name);
  isDecoded = true;
  ProcessState<DecodedPictures>().pictures.push_back(weak_from_this());
  return pixels;
}

bool Texture::IsOpaque() {
  if (!isOpaque) {
    const auto rgba = Pixels();
    isOpaque = true;
    for (size_t i = 3; i < rgba.size() && *isOpaque; i += 4) isOpaque = rgba[i] == 255;
  }
  return *isOpaque;
}

void Texture::ForgetIdlePixels() {
  const double now = Time::RealNow();
  std::erase_if(ProcessState<DecodedPictures>().pictures, [&](const std::weak_ptr<Texture>& each) {
    const TextureRef texture = each.lock();
    // Keeps a picture on the list while it was asked for within kIdleSeconds. One that is gone, or
    // whose pixels SetPixels has replaced, leaves the list with nothing else done to it.
    if (texture && texture->isDecoded && now - texture->pixelsAskedAt <= kIdleSeconds) return false;
    if (texture && std::exchange(texture->isDecoded, false)) texture->pixels = {};
    return true;
  });
}

void Texture::SetPixels(std::vector<uint8_t> rgba) {
  if (std::ssize(rgba) != width * height * 4) throw std::invalid_argument("the pixels do not fit the texture " + name);

  pixels = std::move(rgba);
  // These pixels cannot be read from the file again, so ForgetIdlePixels must leave them alone.
  isDecoded = false;
  isOpaque.reset();
  painter = nullptr;
  hasChanged = true;
}

void Texture::SetPixelsOnDemand(std::function<std::vector<uint8_t>()> paint) {
  painter = std::move(paint);
  hasChanged = true;
}

void Texture::Bind() {
  const bool isCurrent = uploaded->texture.Exists() && !hasChanged;
  glBindTexture(GL_TEXTURE_2D, uploaded->texture.Get());
  if (isCurrent) return;

  SetSampling(IsFromFile(), false);
  Bitmap bitmap = Bitmap::Premultiplied(width, height, Pixels());
  // Cleared only after Pixels, because a painter that runs there goes through SetPixels, which
  // sets it again; cleared earlier, the next Bind would upload the same picture once more.
  hasChanged = false;
  bitmap.Upload();
  for (int level = 1; IsFromFile() && bitmap.pixels.size() > 1; ++level) {
    bitmap = bitmap.Halved();
    bitmap.Upload(level);
  }
}

void Texture::BindAsTarget() {
  const bool isComplete = uploaded->framebuffer.Exists();
  glBindFramebuffer(GL_FRAMEBUFFER, uploaded->framebuffer.Get());
  // The attachments stay with the framebuffer, and the size never changes, so they are made just
  // once.
  if (isComplete) return;

  // Uploading gives the texture its storage, which it needs before it can be attached. It is then
  // unbound, so that it is not left on the active unit while being drawn into.
  Bind();
  glBindTexture(GL_TEXTURE_2D, 0);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, uploaded->texture.Get(), 0);
  glBindRenderbuffer(GL_RENDERBUFFER, uploaded->depth.Get());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, uploaded->depth.Get());
}
