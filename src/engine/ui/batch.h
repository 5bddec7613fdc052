#pragma once

#include <span>
#include <vector>

#include "engine/render/gl.h"
#include "engine/render/renderer.h"
#include "engine/scene/math.h"

class Texture;

/// How polygons are filled; a change of it costs a draw call.
struct Paint {
  /// An OpenGL texture, or else a picture that binds itself. With neither, the vertices' colour alone.
  unsigned texture = 0;
  Texture* liveTexture = nullptr;
  /// Colours are premultiplied.
  bool blends = true;

  bool IsPlain() const { return !texture && !liveTexture; }
  bool operator==(const Paint&) const = default;
};

/// Convex polygons, drawn in the order in which they came and with as few calls as their paints allow.
class Batch {
 public:
  /// A pixel is clamp(sample * ramp.x + ramp.y) * color, which serves pictures, glyphs and fills alike.
  struct Vertex {
    Vec4 position;
    Vec2 uv;
    Vec2 ramp;
    glm::u8vec4 color;
  };
  static constexpr Vec2 kPictureRamp{1, 0};
  static constexpr Vec2 kFillRamp{0, 1};

  Batch();

  void Add(const Paint& paint, std::span<const Vertex> polygon);
  /// For a fill too small to be worth a call: it goes with whatever is drawn around it.
  void AddSmallFill(std::span<const Vertex> polygon);
  void Flush(DrawStats& stats);

 private:
  struct Run {
    Paint paint;
    int indexCount = 0;
    bool hasOnlySmallFills = false;
  };

  void Append(std::span<const Vertex> polygon);
  void Use(const Paint& paint);

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Run> runs;
  gl::Program plainProgram;
  gl::Program sampledProgram;
  gl::VertexArray vertexArray;
  gl::Buffer vertexBuffer;
  gl::Buffer indexBuffer{GL_ELEMENT_ARRAY_BUFFER};
};
