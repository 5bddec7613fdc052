#pragma once

#include <string>
#include <vector>

#include "engine/ui/geometry.h"

struct Glyph;

/// Everything that decides where a text's glyphs go.
struct TextRequest {
  std::string text;
  Box bounds;
  float fontSize = 0;
  /// 0 left, 0.5 centred, 1 right.
  float alignment = 0;
  bool wraps = false;
  float outline = 0;

  bool operator==(const TextRequest&) const = default;
};

struct TextLayout {
  struct Letter {
    const Glyph* glyph;
    /// On the baseline.
    Vec2 pen;
  };

  std::vector<Letter> letters;
  /// After shrinking.
  float fontSize = 0;
  int lineCount = 0;
  /// Around the lines and their outline.
  Box extent;
};

/// Right-to-left writing must come shaped and in the order in which it is seen; its lines are filled from the right.
TextLayout LayOutText(const TextRequest& request);
