/*
 * Breaks one element of a canvas into coloured polygons and adds them to the batch. Draw rejects
 * what cannot be seen and picks the image or the text path. Images find their texture in SourceOf
 * and pass through DrawFilled, text goes through DrawLetters once per layer, and both end in Emit,
 * which transforms, clips and converts to clip space. Sizes are in the element's own units until
 * Emit, and the order of the calls is the order of drawing.
 */
#include "engine/ui/element_painter.h"

#include <numbers>

#include "engine/render/texture.h"
#include "engine/ui/fonts.h"

namespace {

/// In pixels of the frame. A plain area this large is worth the two draw calls that spare it sampling and blending.
constexpr float kLargeArea = 50'000;
// In ems, and below the field's outer reach of 0.21, which leaves 0.05 for the soft edge of the
// thickest outline.
constexpr float kThickestOutline = 0.16f;

Color Premultiplied(Color color) { return {Vec3(color) * color.a, color.a}; }

Box Part(const Box& whole, const Box& fractions) {
  return {whole.PointAt(fractions.min), whole.PointAt(fractions.max)};
}

/// The image of `part` when `whole` is laid on `uv`.
Box Mapped(const Box& part, const Box& whole, const Box& uv) {
  // If `part` is the left half of `whole` and u runs from 0.2 to 0.6, the result runs from 0.2 to
  // 0.4. A flipped v keeps its direction.
  return Part(uv, {(part.min - whole.min) / whole.Size(), (part.max - whole.min) / whole.Size()});
}

/// The fractions of the rectangle that a straight fill shows.
Box FilledFractions(Image::Fill fill, float amount) {
  switch (fill) {
    case Image::Fill::FromLeft:
      return {{0, 0}, {amount, 1}};
    case Image::Fill::FromBottom:
      return {{0, 0}, {1, amount}};
    // Clockwise also gets the whole rectangle here; DrawFilled cuts its sector afterwards.
    default:
      return {{0, 0}, {1, 1}};
  }
}

Vec2 SizeOf(const Sprite& sprite) { return Vec2(sprite->width, sprite->height); }

}  // namespace

// The member `pixelsPerUnit` counts frame pixels to a unit of the element, while the surface's
// counts them to a unit after the element's transform. The longer axis decides, so that a
// stretched element is given enough detail.
ElementPainter::ElementPainter(Batch& batch, Atlas& atlas, const Surface& surface, const Element& element)
    : batch(batch),
      atlas(atlas),
      surface(surface),
      element(element),
      pixelsPerUnit(surface.pixelsPerUnit *
                    std::max(glm::length(element.transform.x), glm::length(element.transform.y))) {}

void ElementPainter::Draw() {
  // The negated comparison also rejects an area scale that is not a number.
  if (!element.graphic || element.graphic->color.a <= 0 || !(element.transform.AreaScale() > 0)) return;

  const auto* image = dynamic_cast<const Image*>(element.graphic);
  const auto* text = image ? nullptr : dynamic_cast<const Text*>(element.graphic);
  // Outline and shadow reach past the layout's extent, hence the margin of half a font size.
  const Box reach = element.transform(text ? text->Layout().extent.Grown(Vec2(text->fontSize / 2)) : element.bounds);
  if (reach.Within(element.clip).IsEmpty()) return;

  needsClipping = !element.clip.Contains(reach);
  if (image) DrawImage(*image);
  if (text) DrawText(*text);
}

void ElementPainter::DrawImage(const Image& image) {
  const Box& bounds = element.bounds;
  const Sprite& sprite = element.ShownSprite();
  if (bounds.IsEmpty()) return;
  if (!sprite) return DrawFilled(image, bounds, {});
  if (image.slice > 0) return DrawSliced(image, sprite);

  const Vec2 scales = bounds.Size() / SizeOf(sprite);
  // A 100 x 50 sprite in 200 x 200 has scales 2 and 4. Inside takes 2 and shows 200 x 100;
  // covering takes 4, and the 400 x 200 picture is cropped to its middle half. Stretch uses the
  // scale only to choose the stored resolution.
  const float scale = image.fit == Image::Fit::Inside ? std::min(scales.x, scales.y) : std::max(scales.x, scales.y);
  const Box whole = image.fit == Image::Fit::Stretch
                        ? bounds
                        : Box{bounds.Center(), bounds.Center()}.Grown(SizeOf(sprite) * scale / 2.0f);
  const Box shown = whole.Within(bounds);

  Source source = SourceOf(sprite, scale);
  source.uv = Mapped(shown, whole, source.uv);
  // Every factor of the alpha must be solid, the bottom tint included, before blending can be left
  // out.
  const bool isSolid = element.alpha * image.color.a * image.bottomTint.a >= 1 && IsLarge(shown) && IsOpaque(sprite);
  if (isSolid) source.paint.blends = false;
  DrawFilled(image, shown, source);
}

void ElementPainter::DrawSliced(const Image& image, const Sprite& sprite) {
  const Box& bounds = element.bounds;
  // At most half of either side, so that opposite corners never overlap: a border of 40 in a box
  // 60 wide becomes 30.
  const float border =
      std::min({image.border > 0 ? image.border : image.slice, bounds.Size().x / 2, bounds.Size().y / 2});
  const Vec2 inset = glm::min(image.slice / SizeOf(sprite), 0.5f);
  // `lines` and `fractions` run in parallel from the bottom left, so one pair of indices cuts the
  // same cell out of the box and out of the sprite.
  const std::array lines{bounds.min, bounds.min + border, bounds.max - border, bounds.max};
  const std::array fractions{Vec2(0), inset, 1.0f - inset, Vec2(1)};
  // DrawImage has made sure that the slice is above 0, so this division is finite.
  const Source whole = SourceOf(sprite, border / image.slice);

  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto cellOf = [&](const auto& grid) {
        return Box{{grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y}};
      };
      if (row != 1 || column != 1) DrawFilled(image, cellOf(lines), {whole.paint, Part(whole.uv, cellOf(fractions))});
    }
  }

  const Box middle{lines[1], lines[2]};
  // A large middle of one colour is drawn without its texture, and without blending if it is
  // solid.
  const auto plain = sprite->IsFromFile() && IsLarge(middle) ? atlas.PlainMiddle(sprite, image.slice) : std::nullopt;
  DrawFilled(image, middle,
             plain ? Source{.color = *plain} : Source{whole.paint, Part(whole.uv, {inset, 1.0f - inset})});
}

ElementPainter::Source ElementPainter::SourceOf(const Sprite& sprite, float unitsPerSpritePixel) {
  if (!sprite->IsFromFile()) return {{.liveTexture = sprite.get()}, {{0, 1}, {1, 0}}};

  // Sprite pixels to one frame pixel: at 0.5 units per sprite pixel and 1 pixel per unit it is 2,
  // and the atlas halves the sprite once.
  const AtlasRegion region = atlas.Find(sprite, 1 / (unitsPerSpritePixel * pixelsPerUnit));
  return {{region.texture}, region.uv};
}

bool ElementPainter::IsLarge(const Box& box) const {
  // Only the part inside the clip counts. Boxes that miss each other have negative sizes, whose
  // product could pass for a large area without the floor at 0. The box is already transformed, so
  // the surface's scale applies.
  const Vec2 pixels = glm::max(element.transform(box).Within(element.clip).Size(), 0.0f) * surface.pixelsPerUnit;
  return pixels.x * pixels.y >= kLargeArea;
}

void ElementPainter::DrawFilled(const Image& image, const Box& box, Source source) {
  const Box& bounds = element.bounds;
  const float amount = image.fill == Image::Fill::Whole ? 1 : Clamp01(image.fillAmount);
  const Box shown = amount < 1 ? box.Within(Part(bounds, FilledFractions(image.fill, amount))) : box;
  if (shown.IsEmpty() || amount == 0 || source.color.a == 0) return;

  const auto colorAt = [&](float y) {
    // The tint runs over the element's whole bounds, not over `box`, so that the nine cells of a
    // sliced image share one gradient.
    Color color = source.color * image.color * Lerp(image.bottomTint, kWhite, (y - bounds.min.y) / bounds.Size().y);
    color.a *= element.alpha;
    return Premultiplied(color);
  };
  const Color bottom = colorAt(shown.min.y);
  const Color top = colorAt(shown.max.y);
  const bool isPlain = source.paint.IsPlain();
  // Colours between two solid ends are solid too.
  if (isPlain && bottom.a >= 1 && top.a >= 1) source.paint.blends = false;

  // Null marks a small fill, which Emit lets join a neighbouring run.
  const Paint* paint = isPlain && !IsLarge(shown) ? nullptr : &source.paint;
  const Vec2 ramp = isPlain ? Batch::kFillRamp : Batch::kPictureRamp;
  const Polygon polygon(shown, Mapped(shown, box, source.uv), bottom, top);
  if (image.fill != Image::Fill::Clockwise || amount == 1) return Emit(polygon, paint, ramp);

  // Half by half, since each part must be convex.
  const float angle = 2 * std::numbers::pi_v<float> * amount;
  // Points from the centre to where the sweep ends: straight right at 0.25. Scaling by the bounds
  // makes 0.125 point at the top right corner even when the box is not square.
  const Vec2 hand = Vec2(std::sin(angle), std::cos(angle)) * bounds.Size();
  const auto half = [&](float side) {
    Polygon part = polygon;
    part.Cut(bounds.Center(), {side, 0});
    return part;
  };
  if (amount > 0.5f) Emit(half(1), paint, ramp);
  // At 0.75 the right half has been emitted whole, and the left half is cut down to its lower
  // quarter. Up to 0.5 only the right half is cut.
  Polygon swept = half(amount > 0.5f ? -1 : 1);
  swept.Cut(bounds.Center(), {-hand.y, hand.x});
  Emit(swept, paint, ramp);
}

void ElementPainter::DrawText(const Text& text) {
  const TextLayout& layout = text.Layout();
  if (layout.letters.empty()) return;

  Vec2 offset{0};
  const Affine& transform = element.transform;
  // Only upright text at the canvas's plain scale is moved to whole pixels; snapping text that is
  // being scaled would make it jump.
  if (surface.isScreen && transform.IsUpright() && std::abs(transform.y.y - Canvas::ScaleFactor()) < 1e-4f) {
    const float baseline = transform(layout.letters.front().pen).y * surface.pixelsPerUnit;
    // Back from frame pixels to text units: a baseline at 100.3 with 2 pixels to a unit moves by
    // -0.15.
    offset.y = (std::round(baseline) - baseline) / pixelsPerUnit;
  }

  // The layers behind fade sooner than the letters, or they would show through and muddy a fading text.
  const float alpha = text.color.a * element.alpha;
  const auto rim = [&](float haste) {
    // At an alpha of 0.5 the outline's factor is 0.125 and the shadow's about 0.004.
    return WithAlpha(text.outlineColor, text.outlineColor.a * std::pow(alpha, haste));
  };
  const float outline = std::clamp(text.outline, 0.0f, kThickestOutline);
  // Back to front: shadow, outline, letters. The shadow has the outline's thickness, so that it
  // matches the shape above it.
  if (text.shadow != 0) DrawLetters(layout, offset - Vec2(0, text.shadow * layout.fontSize), outline, rim(8));
  if (outline > 0) DrawLetters(layout, offset, outline, rim(3));
  DrawLetters(layout, offset, 0, WithAlpha(text.color, alpha));
}

void ElementPainter::DrawLetters(const TextLayout& layout, Vec2 offset, float outline, Color color) {
  // The edge goes from clear to solid over one pixel, or faster where the field would not reach so far.
  constexpr float kLeastSharpness = 0.5f / (DistanceField::kOutside - kThickestOutline);
  const float sharpness = std::max(layout.fontSize * pixelsPerUnit, kLeastSharpness);
  // The first factor turns a sample into ems and then pixels, and the second moves the edge out by
  // the outline and adds half a pixel. Without an outline, a sample of 0.75 on the edge gives 0.21
  // - 0.21 = 0 and so a coverage of 0.5.
  const Vec2 ramp{(DistanceField::kOutside + DistanceField::kInside) * sharpness,
                  (outline - DistanceField::kOutside) * sharpness + 0.5f};
  const Color premultiplied = Premultiplied(color);

  for (const auto& [glyph, pen] : layout.letters) {
    // Grown by the outline and half the soft edge, or the box would cut both off. At most this is
    // 0.16 + 0.05 ems, just what the field covers.
    const Box ink = glyph->bounds.Grown(Vec2(outline + 0.5f / sharpness));
    const AtlasRegion region = atlas.Find(*glyph);
    const Box box{pen + offset + ink.min * layout.fontSize, pen + offset + ink.max * layout.fontSize};
    const Paint paint{region.texture};
    Emit(Polygon(box, Mapped(ink, DistanceField::AreaAround(glyph->bounds), region.uv), premultiplied, premultiplied),
         &paint, ramp);
  }
}

void ElementPainter::Emit(Polygon polygon, const Paint* paint, Vec2 ramp) {
  polygon.Transform(element.transform);
  // After the transform, because the clip box is given in the space that it leads to.
  if (needsClipping) polygon.CutTo(element.clip);
  if (polygon.IsEmpty()) return;

  const Mat4& toClip = surface.toClip;
  std::array<Batch::Vertex, Polygon::kMostCorners> vertices;
  size_t count = 0;
  for (const auto& [at, uv, color] : polygon) {
    // The z column is left out, since every corner lies in the canvas's plane at z = 0.
    vertices[count++] = {toClip[0] * at.x + toClip[1] * at.y + toClip[3], uv, ramp,
                         glm::u8vec4(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f)};
  }
  const std::span used(vertices.data(), count);
  paint ? batch.Add(*paint, used) : batch.AddSmallFill(used);
}
