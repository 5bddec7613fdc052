#pragma once

#include "engine/ui/rect.h"

class Camera;

enum class RenderMode {
  Overlay,  ///< over every camera; world positions are screen pixels
  Camera,   ///< fills `camera`'s view at `planeDistance`, behind nearer models; as Overlay while that does not run.
            ///< Its world positions are screen pixels too: Camera::ScreenToWorld puts a model before it
  World,    ///< lies in the world at its object, one world unit to a canvas unit before scaling; takes no input
};

/// The root of a tree of rectangles, drawn parents first and in sibling order. A screen canvas is scaled so that the
/// reference, turned as the screen is, always fits: it is at least that wide and that high, and a unit is as large on a
/// wide screen as on an upright one of the same short side. A disabled canvas neither draws nor takes input. A canvas
/// inside another is only a group with an `order` of its own.
class Canvas final : public Component {
 public:
  static constexpr Vec2 kReference{640, 1136};

  explicit Canvas(RenderMode mode = RenderMode::Overlay);
  ~Canvas() override;

  /// Higher canvases lie over lower ones.
  int order = 0;
  Ref<Camera> camera;
  float planeDistance = 100;
  /// World canvases: turns to face the drawing camera, whatever the object's rotation.
  bool facesCamera = false;

  RenderMode Mode() const { return mode; }
  /// A screen canvas then scales from the upright reference however the screen is turned, for a design that is laid
  /// out upright only: on a wide screen it is smaller.
  void KeepUpright();
  void SetMode(RenderMode newMode);
  /// Whether it is a group inside another canvas. A world canvas never is.
  bool IsNested() const { return isNested; }
  /// The reference turned as the screen is: 640 x 1136 upright, 1136 x 640 on a wide screen.
  static Vec2 Reference();
  /// Screen pixels to a canvas unit.
  static float ScaleFactor();
  /// The same for a canvas that keeps upright.
  static float UprightScaleFactor();
  /// Running or not, oldest first. Of two canvases of one order the younger lies on top.
  static const std::vector<Canvas*>& All();

 private:
  friend class CanvasSystem;

  void OnCreate() override { FitScreen(); }
  void OnParentChanged() override { FitScreen(); }
  void FitScreen();

  RenderMode mode;
  bool isNested = false;
  bool keepsUpright = false;
};

/// A screen canvas, already of its size.
Canvas& AddCanvas(Object* parent, std::string name, int order = 0);
/// A world canvas of `size` canvas units, each `unit` world units long. It is drawn over the world's meshes.
Canvas& AddWorldCanvas(Object& parent, std::string name, Vec2 size, float unit);

/// Fades or deadens everything at and below its object. At an alpha of 0 the finger passes through it.
class CanvasGroup final : public Component {
 public:
  float alpha = 1;
  bool isInteractable = true;
  bool blocksInput = true;
};

/// Clips everything below its object to its rectangle, for drawing and for input.
class Mask final : public Component {};
