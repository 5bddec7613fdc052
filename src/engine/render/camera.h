#pragma once

#include <cstdint>

#include "engine/render/listed.h"
#include "engine/resources/resources.h"
#include "engine/scene/math.h"
#include "engine/scene/object.h"

/// Looks along its object's forward. Every running camera draws, in order of `depth`.
class Camera : public Listed<Camera> {
 public:
  enum class Clear { Sky, SolidColor, DepthOnly };

  /// Vertical, in degrees. A picture narrower than 9:16 keeps that one's width and shows more above and below.
  float fieldOfView = 60;
  /// Half the visible height; above 0 the camera is orthographic.
  float orthographicSize = 0;
  float nearPlane = 0.5f;
  float farPlane = 1000;
  Clear clear = Clear::Sky;
  Color background = kBlack;
  /// Bit n: draws layer n.
  uint32_t layerMask = ~0u;
  int depth = 0;
  /// When set, the camera draws into it, before the screen's cameras, and an Image can show it.
  TextureRef target;
  bool drawsFog = true;

  /// The first running camera whose object is tagged "MainCamera".
  static Camera* Main();

  /// x and y in screen pixels; z is the distance ahead of the camera, negative behind it.
  Vec3 WorldToScreen(Vec3 world) const;
  Vec3 ScreenToWorld(Vec3 screen) const;
  Ray ScreenToRay(Vec2 screen) const;
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;

 private:
  /// The target's size, or else the screen's.
  Vec2 PictureSize() const;
  /// Half the width and height of what is seen at that distance.
  Vec2 HalfExtent(float distance) const;
  /// The object's world matrix without its scale.
  Mat4 Pose() const;
};
