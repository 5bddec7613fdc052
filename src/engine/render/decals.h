#pragma once

#include <optional>
#include <vector>

#include "engine/render/listed.h"
#include "engine/render/material.h"

/// A picture in the world, centred on its object and scaled with it.
class SpriteRenderer : public Listed<SpriteRenderer> {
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
class BlobShadow : public Listed<BlobShadow> {
 public:
  Vec2 size{2};
  float groundHeight = 0;
  float opacity = 0.3f;
};

/// A fading ribbon behind its moving object: a wake or a streak.
class TrailRenderer : public Listed<TrailRenderer> {
 public:
  struct Point {
    Vec3 position;
    float age = 0;
    /// Not joined to the point before it.
    bool startsRibbon = false;
  };

  /// Its left edge is at the object and its right edge at the tail. Without one the ribbon is plain, with soft edges.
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

  void Clear() { points.clear(); }
  /// Oldest first.
  const std::vector<Point>& Points() const { return points; }

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void Extend();

  std::vector<Point> points;
  bool wasEmitting = false;
};

/// A ribbon through world points, facing the camera.
class LineRenderer : public Listed<LineRenderer> {
 public:
  std::vector<Vec3> points;
  float width = 0.1f;
  Color color = kWhite;
  Sprite sprite;
  /// Above 0, the sprite's x runs along the line and repeats at this distance, shifted by `textureOffset` widths.
  float tileLength = 0;
  float textureOffset = 0;
};
