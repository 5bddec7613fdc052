#pragma once

#include "engine/ui/atlas.h"
#include "engine/ui/batch.h"
#include "engine/ui/elements.h"
#include "engine/ui/polygon.h"

/// The plane into which elements' transforms lead, as the frame shows it.
struct Surface {
  Mat4 toClip;
  float pixelsPerUnit;
  /// Set for the screen, where a unit is the same everywhere: text at rest then sits on whole pixels.
  bool isScreen = false;
};

/// Turns one element's graphic into clipped polygons.
class ElementPainter {
 public:
  ElementPainter(Batch& batch, Atlas& atlas, const Surface& surface, const Element& element);

  void Draw();

 private:
  /// What fills a rectangle.
  struct Source {
    Paint paint;
    Box uv;
    Color color = kWhite;
  };

  void DrawImage(const Image& image);
  void DrawSliced(const Image& image, const Sprite& sprite);
  void DrawFilled(const Image& image, const Box& box, Source source);
  Source SourceOf(const Sprite& sprite, float unitsPerSpritePixel);
  bool IsLarge(const Box& box) const;

  void DrawText(const Text& text);
  void DrawLetters(const TextLayout& layout, Vec2 offset, float outline, Color color);

  /// Without a paint, as a small fill.
  void Emit(Polygon polygon, const Paint* paint, Vec2 ramp);

  Batch& batch;
  Atlas& atlas;
  const Surface& surface;
  const Element& element;
  /// The frame's pixels to one of the element's units.
  const float pixelsPerUnit;
  bool needsClipping = true;
};
