/*
 * Turns a string into placed glyphs that fit a box. Parse measures the words, BreakLines spreads
 * them over lines, and LayOutText repeats the breaking at smaller sizes until the block fits.
 * Widths and pens stay in ems until the final pass, so one parse serves every size. Lines point to
 * words inside the paragraphs, which must therefore outlive them unchanged.
 */
#include "engine/ui/text_layout.h"

#include <limits>
#include <ranges>

#include "engine/ui/fonts.h"

namespace {

// In ems.
constexpr float kLineHeight = 1.12f;
/// The heading font is set so tightly that small letters run together. The fall-back's may have to join.
constexpr float kHeadingTracking = 0.02f;
constexpr float kBlank = 0.26f;
/// Room above the first line's capitals and below the last baseline.
constexpr float kOverhang = 0.15f;

constexpr float kShrinkStep = 0.96f;

struct Word {
  std::vector<TextLayout::Letter> letters;
  float width = 0;
};

struct Line {
  std::vector<const Word*> words;
  // Cancels the blank that is added with the first word: words of 2 and 3 ems make -0.26 + 2.26 +
  // 3.26 = 5.26.
  float width = -kBlank;
};

struct Paragraph {
  /// From left to right. Two blanks have an empty word between them.
  std::vector<Word> words{Word{}};
  bool isRightToLeft = false;
};

bool IsRightToLeft(char32_t code) {
  return (code >= 0x590 && code <= 0x8FF) || (code >= 0xFB1D && code <= 0xFDFF) || (code >= 0xFE70 && code <= 0xFEFC);
}

std::vector<Paragraph> Parse(std::string_view text) {
  Fonts& fonts = Fonts::Get();
  std::vector<Paragraph> paragraphs(1);
  for (const char32_t code : DecodeUtf8(text)) {
    Paragraph& paragraph = paragraphs.back();
    if (code == '\n') {
      paragraphs.emplace_back();
    } else if (code == ' ' || code == '\t') {
      paragraph.words.emplace_back();
    } else if (code > ' ') {
      // Carriage returns and other control codes below the space match no branch and are dropped.
      const Glyph& glyph = fonts.Find(code);
      Word& word = paragraph.words.back();
      if (!word.letters.empty()) {
        word.width += fonts.Kerning(*word.letters.back().glyph, glyph) + (glyph.font == 0 ? kHeadingTracking : 0);
      }
      word.letters.push_back({&glyph, {word.width, 0}});
      word.width += glyph.advance;
      // A single right-to-left letter turns the whole paragraph.
      paragraph.isRightToLeft |= IsRightToLeft(code);
    }
  }
  return paragraphs;
}

// `room` is in ems, so it grows as the font size shrinks.
std::vector<Line> BreakLines(const std::vector<Paragraph>& paragraphs, float room) {
  std::vector<Line> lines;
  for (const auto& [words, isRightToLeft] : paragraphs) {
    lines.emplace_back();
    for (size_t i = 0; i < words.size(); ++i) {
      // Right-to-left words come in the order seen, so reading starts at the last one. Taken from
      // the back and inserted in front, "c b a" with room for two words becomes "b a", then "c".
      const Word& word = words[isRightToLeft ? words.size() - 1 - i : i];
      // The first word of a line is accepted however wide it is; LayOutText then shrinks the text
      // to fit it.
      if (!lines.back().words.empty() && lines.back().width + kBlank + word.width > room) {
        // A surplus blank at the break is dropped and does not open a new line.
        if (word.letters.empty()) continue;
        lines.emplace_back();
      }
      Line& line = lines.back();
      line.words.insert(isRightToLeft ? line.words.begin() : line.words.end(), &word);
      line.width += kBlank + word.width;
    }
  }
  return lines;
}

/// From the top of the first line's capitals to the last baseline.
Vec2 BlockSize(const std::vector<Line>& lines) {
  // The maximum needs at least one line. Parse returns at least one paragraph, and each paragraph
  // opens a line even when it is empty.
  return {std::ranges::max(lines | std::views::transform(&Line::width)),
          Fonts::Get().CapHeight() + kLineHeight * (lines.size() - 1)};
}

}  // namespace

TextLayout LayOutText(const TextRequest& request) {
  if (request.text.empty() || !(request.fontSize > 0)) return {};

  constexpr float kNoLimit = std::numeric_limits<float>::infinity();
  const Box& bounds = request.bounds;
  // A side of the box without length sets no limit.
  const Vec2 room{bounds.Size().x > 0 ? bounds.Size().x : kNoLimit, bounds.Size().y > 0 ? bounds.Size().y : kNoLimit};
  const Vec2 margin{request.outline, kOverhang};
  const auto paragraphs = Parse(request.text);

  float size = request.fontSize;
  std::vector<Line> lines;
  while (true) {
    lines = BreakLines(paragraphs, request.wraps ? room.x / size - 2 * margin.x : kNoLimit);
    // The largest font size that each side allows for these line breaks.
    const Vec2 fitting = room / (BlockSize(lines) + 2.0f * margin);
    const float largest = std::min(fitting.x, fitting.y);
    // A slightly smaller size may break into fewer lines.
    if (request.wraps && largest < size * kShrinkStep) {
      size *= kShrinkStep;
      continue;
    }
    // Lines broken at the larger size still fit, since a smaller one only adds room in ems. From
    // size 40, a largest of 39 is taken directly, while 30 first leads to a new try at 38.4.
    size = std::min(size, largest);
    break;
  }

  const Vec2 block = (BlockSize(lines) + 2.0f * margin) * size;
  const Vec2 corner = bounds.min + (bounds.Size() - block) * Vec2(request.alignment, 0.5f);
  TextLayout layout{.fontSize = size, .lineCount = static_cast<int>(lines.size()), .extent = {corner, corner + block}};

  float baseline = layout.extent.max.y - (margin.y + Fonts::Get().CapHeight()) * size;
  for (const Line& line : lines) {
    // Shares out the line's own slack within the block: a line of 6 ems beside one of 10, centred
    // at size 20, moves in by 40.
    float x = corner.x + margin.x * size + (block.x - (line.width + 2 * margin.x) * size) * request.alignment;
    for (const Word* word : line.words) {
      for (const auto& [glyph, pen] : word->letters) {
        // Glyphs without a shape yield no letter, but their advance is already in the later pens.
        if (!glyph->bounds.IsEmpty()) layout.letters.push_back({glyph, {x + pen.x * size, baseline}});
      }
      x += (word->width + kBlank) * size;
    }
    baseline -= kLineHeight * size;
  }
  return layout;
}
