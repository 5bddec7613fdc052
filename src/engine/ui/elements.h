#pragma once

#include <span>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/touchable.h"

/// An object with a graphic, a control or both, and all that the objects above it do to it. Painting, the finger and
/// inspection read the canvases as lists of these, so that they agree. Valid until the scene next changes.
struct Element {
  const Graphic* graphic = nullptr;
  Touchable* control = nullptr;
  Box bounds;
  /// To screen pixels, or to the units of a world canvas; `clip` is measured there.
  Affine transform;
  Box clip;
  float alpha = 1;
  bool isInteractable = true;
  bool takesInput = true;
  /// Set in a canvas that a camera draws.
  const Canvas* cameraCanvas = nullptr;

  Object& GetObject() const { return graphic ? graphic->object : control->object; }
  /// Null for a plain fill, and for what is no Image.
  const Sprite& ShownSprite() const;
};

/// Of all screen canvases, from the bottom up: those of cameras, then the overlays.
std::vector<Element> ScreenElements();
/// The topmost of them that stops a finger there.
const Element* ElementUnder(std::span<const Element> elements, Vec2 finger);
/// The topmost of them that is opaque over the whole screen.
const Element* FindCover(std::span<const Element> elements);
bool IsOpaque(const Sprite& sprite);

/// A world canvas as a camera sees it.
struct SeenCanvas {
  const Canvas* canvas;
  /// From canvas units to clip space.
  Mat4 toClip;
};

/// Those in or near the camera's sight, from the bottom up.
std::vector<SeenCanvas> WorldCanvasesSeenBy(const Camera& camera, const Mat4& projection);
void AppendWorldElements(const Canvas& canvas, std::vector<Element>& elements);
