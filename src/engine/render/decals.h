#pragma once

#include <optional>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

/// A picture in the world, centred on its object and scaled with it.
class SpriteRenderer : public Component {
 public:
  enum class Facing {
    Camera,
    Object,  ///< upright in the object's x-y plane, seen from both sides
    Up,      ///< flat in the object's x-z plane
  };

  Sprite sprite;
  Vec2 size{1};
  Color color = kWhite;
  Blend blend = Blend::Alpha;
  Facing facing = Facing::Camera;
};

/// A soft dark ellipse on the level ground under its object, turned and scaled with it.
class BlobShadow : public Component {
 public:
  Vec2 size{2};
  float groundHeight = 0;
  float opacity = 0.3f;
};

/// A fading ribbon behind its moving object: a wake or a streak.
class TrailRenderer : public Component {
 public:
  Sprite sprite;
  float seconds = 0.6f;
  float startWidth = 1;
  float endWidth = 2;
  Color startColor = kWhite;
  Color endColor = kClear;
  Blend blend = Blend::Alpha;
  /// Lies on the water instead of facing the camera.
  bool isFlat = true;
  /// When set, the ribbon lies at this world height wherever the object is.
  std::optional<float> height;
  bool isEmitting = true;

  void Clear();
};

/// A ribbon through world points, facing the camera.
class LineRenderer : public Component {
 public:
  std::vector<Vec3> points;
  float width = 0.1f;
  Color color = kWhite;
  Sprite sprite;
};
