#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/ui/distance_field.h"

/// A character as one of the fonts draws it. Lengths are ems, from the pen's place on the baseline.
struct Glyph {
  int font = 0;
  /// In that font; 0 is its mark for a missing character.
  unsigned index = 0;
  char32_t code = 0;
  float advance = 0;
  Box bounds;
};

/// The heading font and the fall-back behind it. All that they answer is cached for the run.
class Fonts {
 public:
  static Fonts& Get();
  Fonts();
  ~Fonts();

  float CapHeight() const { return capHeight; }
  const Glyph& Find(char32_t code);
  /// Added to the advance of `left`.
  float Kerning(const Glyph& left, const Glyph& right);
  const DistanceField& FieldOf(const Glyph& glyph);

 private:
  struct Files;

  std::unique_ptr<Files> files;
  float capHeight = 0;
  std::unordered_map<char32_t, Glyph> glyphs;
  std::unordered_map<uint64_t, float> kernings;
  std::unordered_map<char32_t, DistanceField> fields;
};

/// A byte that is not part of a well-formed sequence reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
