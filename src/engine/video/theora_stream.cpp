/*
 * Decodes a Theora file held in memory, one picture at a time. Open splits it into packets, feeds
 * the three headers to the decoder and then removes them, so that a packet's index is its frame
 * number. Seek runs the decoder forward, and Pixels converts whatever picture it decoded last. The
 * two share that one decoder, so the order of calls decides what Pixels returns.
 */
#include "engine/video/theora_stream.h"

#include <theora/theoradec.h>

#include <cstring>

namespace {

constexpr unsigned kLongestSide = 4096;

/// The packets of the file's first logical stream, which in a Theora file is the video.
std::vector<std::string> Demultiplex(std::string_view bytes) {
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  std::memcpy(ogg_sync_buffer(&sync, bytes.size()), bytes.data(), bytes.size());
  ogg_sync_wrote(&sync, bytes.size());

  std::vector<std::string> packets;
  ogg_page page;
  if (ogg_sync_pageout(&sync, &page) == 1) {
    ogg_stream_state stream;
    ogg_stream_init(&stream, ogg_page_serialno(&page));
    do {
      // Pages with another serial number are refused here, which leaves out a sound track, for
      // instance.
      ogg_stream_pagein(&stream, &page);
      for (ogg_packet packet; ogg_stream_packetout(&stream, &packet) == 1;) {
        // Copied, because the packet points into the stream's own storage, which later pages may
        // overwrite.
        packets.emplace_back(packet.packet, packet.packet + packet.bytes);
      }
    } while (ogg_sync_pageout(&sync, &page) == 1);
    ogg_stream_clear(&stream);
  }
  ogg_sync_clear(&sync);
  return packets;
}

// The packet only borrows the bytes, so the string must outlive its use. The decoder accepts the
// first header only with `b_o_s` set; a `granulepos` of -1 means unknown.
ogg_packet PacketOf(std::string& bytes, bool isFirst = false) {
  return {.packet = reinterpret_cast<unsigned char*>(bytes.data()),
          .bytes = static_cast<long>(bytes.size()),
          .b_o_s = isFirst,
          .granulepos = -1};
}

// Dividing comes before clamping, as strong colours overshoot: 70000 becomes 273, then 255.
uint8_t Channel(int times256) { return static_cast<uint8_t>(std::clamp(times256 >> 8, 0, 255)); }

}  // namespace

struct TheoraStream::Decoder {
  Decoder() {
    th_info_init(&info);
    th_comment_init(&comment);
  }
  ~Decoder() {
    // Context and setup are still null when Open gives up early; both functions accept that.
    th_decode_free(context);
    th_setup_free(setup);
    th_comment_clear(&comment);
    th_info_clear(&info);
  }

  th_info info;
  th_comment comment;
  th_setup_info* setup = nullptr;
  th_dec_ctx* context = nullptr;
};

TheoraStream::TheoraStream() : decoder(std::make_unique<Decoder>()) {}

TheoraStream::~TheoraStream() = default;

std::unique_ptr<TheoraStream> TheoraStream::Open(std::string_view bytes) {
  constexpr int kHeaders = 3;
  if (bytes.empty()) return nullptr;

  auto stream = std::make_unique<TheoraStream>();
  stream->packets = Demultiplex(bytes);
  // FrameCount still includes the headers here, so this asks for at least one picture after them.
  if (stream->FrameCount() <= kHeaders) return nullptr;

  Decoder& decoder = *stream->decoder;
  for (int i = 0; i < kHeaders; ++i) {
    ogg_packet header = PacketOf(stream->packets[i], i == 0);
    // Zero means that picture data came where a header was due, and a negative result is an error.
    if (th_decode_headerin(&decoder.info, &decoder.comment, &decoder.setup, &header) <= 0) return nullptr;
  }
  // Checked before th_decode_alloc, which sizes its buffers by these numbers.
  if (std::max(decoder.info.frame_width, decoder.info.frame_height) > kLongestSide) return nullptr;

  stream->packets.erase(stream->packets.begin(), stream->packets.begin() + kHeaders);
  decoder.context = th_decode_alloc(&decoder.info, decoder.setup);
  // Decodes the first picture, so Pixels has something to convert as soon as Open returns.
  if (!decoder.context || !stream->Seek(0)) return nullptr;
  return stream;
}

// The visible part only. The coded frame is padded to multiples of 16, and Pixels skips the
// padding through `pic_x` and `pic_y`.
glm::ivec2 TheoraStream::Size() const { return {decoder->info.pic_width, decoder->info.pic_height}; }

double TheoraStream::FramesPerSecond() const {
  return static_cast<double>(decoder->info.fps_numerator) / decoder->info.fps_denominator;
}

bool TheoraStream::Seek(int frame) {
  // The first frame is a key frame, which needs nothing of the decoder's past.
  if (frame < nextFrame - 1) nextFrame = 0;

  bool hasChanged = false;
  // `nextFrame - 1` is the picture now held. With `nextFrame` at 10, asking for 9 decodes nothing,
  // 12 decodes three packets, and 5 starts over from 0. A frame past the end stops at the last
  // one.
  for (; nextFrame <= frame && nextFrame < FrameCount(); ++nextFrame) {
    ogg_packet packet = PacketOf(packets[nextFrame]);
    // Only 0 means a new picture. A repeated frame or a packet that fails to decode does not count
    // as a change.
    hasChanged |= th_decode_packetin(decoder->context, &packet, nullptr) == 0;
  }
  return hasChanged;
}

std::vector<uint8_t> TheoraStream::Pixels(bool isHalfSize) const {
  const int reduction = isHalfSize ? 2 : 1;
  th_ycbcr_buffer planes;
  th_decode_ycbcr_out(decoder->context, planes);
  const th_info& info = decoder->info;
  // Colour planes are half as wide in 4:2:2 and 4:2:0, and half as high in 4:2:0 alone.
  const int chromaShiftX = info.pixel_fmt != TH_PF_444;
  const int chromaShiftY = info.pixel_fmt == TH_PF_420;
  // At half size four lumas are summed, so a quarter of the weight, 74, averages and scales them
  // in one step.
  const int lumaWeight = 298 / (reduction * reduction);
  const glm::ivec2 size = Size() / reduction;

  // Filling with 255 sets the alpha, which the loop steps over.
  std::vector<uint8_t> rgba(size_t{4} * size.x * size.y, 255);
  uint8_t* pixel = rgba.data();
  for (int row = 0; row < size.y; ++row) {
    const int y = info.pic_y + row * reduction;
    const uint8_t* lumas = planes[0].data + y * planes[0].stride;
    const uint8_t* blues = planes[1].data + (y >> chromaShiftY) * planes[1].stride;
    const uint8_t* reds = planes[2].data + (y >> chromaShiftY) * planes[2].stride;
    const int lumaStride = planes[0].stride;

    for (int column = 0, x = info.pic_x; column < size.x; ++column, x += reduction, pixel += 4) {
      int sum = lumas[x];
      if (isHalfSize) sum += lumas[x + 1] + lumas[x + lumaStride] + lumas[x + lumaStride + 1];

      // BT.601 from studio range, in 256ths.
      const int luma = lumaWeight * sum - 298 * 16 + 128;
      const int blue = blues[x >> chromaShiftX] - 128;
      const int red = reds[x >> chromaShiftX] - 128;
      pixel[0] = Channel(luma + 409 * red);
      pixel[1] = Channel(luma - 100 * blue - 208 * red);
      pixel[2] = Channel(luma + 516 * blue);
    }
  }
  return rgba;
}
