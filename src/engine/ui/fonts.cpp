/*
 * Answers for metrics, kerning and distance fields of characters, in ems, working each out on
 * first request and keeping it. The constructor opens the fonts; Find then picks the font and
 * glyph index for a character, and Kerning and FieldOf rely on the Glyph it returns. FreeType
 * supplies metrics and outlines, HarfBuzz the spacing of pairs. DecodeUtf8 stands apart and turns
 * text into the codes that Find takes.
 */
#include "engine/ui/fonts.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb-ft.h>

#include <bit>

#include "engine/scene/engine.h"
#include "platform/files.h"

namespace {

// In order of preference: Find takes the first that has the character.
constexpr std::array kFontFiles{"Fonts/LeagueSpartan-Black.otf", "Fonts/DejaVuSans-Bold.ttf"};

// Makes a C library's free function the deleter of a unique_ptr.
template <auto Free>
struct FreedBy {
  void operator()(auto* resource) const { Free(resource); }
};

struct Font {
  std::unique_ptr<FT_FaceRec, FreedBy<FT_Done_Face>> face;
  /// The fonts keep their kerning in tables that FreeType does not read.
  std::unique_ptr<hb_font_t, FreedBy<hb_font_destroy>> shaper;

  // With 1000 units per em, 250 units are 0.25 ems.
  float Ems(float units) const { return units / face->units_per_EM; }
  /// In font units; null when it is broken.
  FT_GlyphSlot Load(unsigned index) const {
    // FreeType returns zero on success. The slot belongs to the face, and the next Load overwrites
    // it.
    return FT_Load_Glyph(face.get(), index, FT_LOAD_NO_SCALE) ? nullptr : face->glyph;
  }
};

/// Collects an outline as straight edges, in ems.
struct Tracer {
  float scale;
  Vec2 pen{0};
  std::vector<Edge> edges;

  Vec2 Point(const FT_Vector* point) const { return Vec2(point->x, point->y) * scale; }

  // Skips edges without length. Returns 0 because FreeType stops tracing at any other value.
  int LineTo(Vec2 end) {
    if (end != pen) edges.push_back({std::exchange(pen, end), end});
    return 0;
  }

  // Splits a cubic curve into enough chords to stay within the tolerance. The error of n chords is
  // at most 0.75 * bend / n², so a bend of 0.01 gives the root of 7.5, about 2.74, hence 3 steps.
  // A bend of 0 goes straight to the end.
  int CurveTo(Vec2 first, Vec2 second, Vec2 end) {
    constexpr float kTolerance = 0.001f;
    // Copied, since LineTo moves the pen while the formula still needs the start.
    const Vec2 start = pen;
    const float bend = std::max(glm::length(start - 2.0f * first + second), glm::length(first - 2.0f * second + end));
    const int steps = std::ceil(std::sqrt(0.75f * bend / kTolerance));
    for (int step = 1; step < steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      const float u = 1 - t;
      LineTo(u * u * u * start + 3 * u * t * (u * first + t * second) + t * t * t * end);
    }
    // The exact end rather than a computed one, so that the next edge joins without a gap.
    return LineTo(end);
  }
};

std::vector<Edge> Trace(FT_Outline& outline, float scale) {
  static constexpr auto Of = [](void* user) -> Tracer& { return *static_cast<Tracer*>(user); };
  const FT_Outline_Funcs steps{
      .move_to =
          [](const FT_Vector* to, void* user) {
            Of(user).pen = Of(user).Point(to);
            return 0;
          },
      .line_to = [](const FT_Vector* to, void* user) { return Of(user).LineTo(Of(user).Point(to)); },
      .conic_to =
          [](const FT_Vector* control, const FT_Vector* to, void* user) {
            Tracer& tracer = Of(user);
            const Vec2 middle = tracer.Point(control);
            const Vec2 end = tracer.Point(to);
            // The same quadratic curve as a cubic: each new control point lies two thirds of the
            // way from an end to the old one.
            return tracer.CurveTo(Lerp(middle, tracer.pen, 1 / 3.0f), Lerp(middle, end, 1 / 3.0f), end);
          },
      .cubic_to =
          [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
            Tracer& tracer = Of(user);
            return tracer.CurveTo(tracer.Point(first), tracer.Point(second), tracer.Point(to));
          },
  };
  Tracer tracer{scale};
  FT_Outline_Decompose(&outline, &steps, &tracer);
  return std::move(tracer.edges);
}

}  // namespace

// Members are destroyed last to first, so the fonts go before the library that their faces belong
// to.
struct Fonts::Files {
  std::unique_ptr<FT_LibraryRec_, FreedBy<FT_Done_FreeType>> library;
  std::vector<Font> fonts;
  std::unique_ptr<hb_buffer_t, FreedBy<hb_buffer_destroy>> buffer{hb_buffer_create()};
};

Fonts& Fonts::Get() { return ProcessState<Fonts>(); }

Fonts::Fonts() : files(std::make_unique<Files>()) {
  FT_Library library = nullptr;
  FT_Init_FreeType(&library);
  files->library.reset(library);

  for (const char* name : kFontFiles) {
    const auto file = platform::FindAsset(name);
    FT_Face face = nullptr;
    // A font that fails to open is skipped, so Glyph::font counts the opened fonts, not the names.
    if (!file || FT_New_Face(library, file->c_str(), 0, &face) != 0) {
      Engine::Current().ReportMissing(name);
      continue;
    }
    // Holds a reference of its own to the face, and the shaper holds one to these tables, so they
    // may be let go at the end of the pass.
    const std::unique_ptr<hb_face_t, FreedBy<hb_face_destroy>> tables(hb_ft_face_create_referenced(face));
    Font& font = files->fonts.emplace_back();
    font.face.reset(face);
    font.shaper.reset(hb_font_create(tables.get()));
  }
  // Must follow the loading, as Find caches its answer. Stays 0 without any font.
  capHeight = Find('H').bounds.max.y;
}

Fonts::~Fonts() = default;

const Glyph& Fonts::Find(char32_t code) {
  // The reference returned stays good as the map grows, since unordered_map does not move its
  // elements.
  const auto [entry, isNew] = glyphs.try_emplace(code, Glyph{.code = code});
  Glyph& glyph = entry->second;
  if (!isNew || files->fonts.empty()) return glyph;

  // If no font has the character, this ends with the last font and index 0, its mark for a missing
  // one.
  for (size_t i = 0; i < files->fonts.size() && glyph.index == 0; ++i) {
    glyph.font = i;
    glyph.index = FT_Get_Char_Index(files->fonts[i].face.get(), code);
  }
  const Font& font = files->fonts[glyph.font];
  if (const FT_GlyphSlot slot = font.Load(glyph.index)) {
    FT_BBox box;
    // The box around the control points, quick to get; it may exceed the outline but never cuts
    // it.
    FT_Outline_Get_CBox(&slot->outline, &box);
    glyph.advance = font.Ems(slot->metrics.horiAdvance);
    glyph.bounds = {{font.Ems(box.xMin), font.Ems(box.yMin)}, {font.Ems(box.xMax), font.Ems(box.yMax)}};
  }
  return glyph;
}

float Fonts::Kerning(const Glyph& left, const Glyph& right) {
  // Fonts are shaped one at a time, so a pair across two of them has no kerning.
  if (left.font != right.font || left.index == 0 || right.index == 0) return 0;
  // The left code fills the upper half: 0x41 and 0x56 make 0x4100000056, so the reversed pair has
  // its own entry.
  const auto [entry, isNew] = kernings.try_emplace(uint64_t{left.code} << 32 | right.code, 0.0f);
  if (!isNew) return entry->second;

  const Font& font = files->fonts[left.font];
  hb_buffer_t* buffer = files->buffer.get();
  const uint32_t pair[]{left.code, right.code};
  // The buffer is shared by all pairs, so the last one must go first.
  hb_buffer_clear_contents(buffer);
  hb_buffer_add_codepoints(buffer, pair, 2, 0, 2);
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
  hb_shape(font.shaper.get(), buffer, nullptr, 0);

  // A pair that became a ligature keeps its plain spacing.
  if (hb_buffer_get_length(buffer) == 2 && hb_buffer_get_glyph_infos(buffer, nullptr)->codepoint == left.index) {
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    // The shaped distance less the plain one: 0.55 against an advance of 0.60 gives -0.05.
    entry->second = font.Ems(places[0].x_advance + places[1].x_offset) - left.advance;
  }
  return entry->second;
}

const DistanceField& Fonts::FieldOf(const Glyph& glyph) {
  const auto [entry, isNew] = fields.try_emplace(glyph.code);
  if (isNew) {
    const Font& font = files->fonts.at(glyph.font);
    const FT_GlyphSlot slot = font.Load(glyph.index);
    // Ems(1) scales the outline to ems, the measure of the bounds. A broken glyph gets a field
    // without edges.
    entry->second = MakeDistanceField(slot ? Trace(slot->outline, font.Ems(1)) : std::vector<Edge>(), glyph.bounds);
  }
  return entry->second;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codes;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<uint8_t>(text[i++]);
    // Leading ones give the sequence's length: 0 for ASCII, 2 for 0xC3. The mask below then keeps
    // the payload, so C3 A9 becomes 3, then 3 << 6 | 0x29, which is 0xE9.
    const int length = std::countl_one(lead);
    char32_t code = lead & (0x7F >> length);
    int taken = 1;
    // Stops before a byte that continues nothing, which then starts the next character: E2 82 61
    // reads as U+FFFD and "a".
    for (; taken < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++taken)
      code = code << 6 | (text[i++] & 0x3F);
    codes += length == 0 || (length >= 2 && length <= 4 && taken == length) ? code : U'\uFFFD';
  }
  return codes;
}
