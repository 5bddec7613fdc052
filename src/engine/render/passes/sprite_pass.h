#pragma once

#include <vector>

#include "engine/render/decals.h"
#include "engine/render/particle_system.h"
#include "engine/render/passes/shaders.h"
#include "engine/render/passes/sprite_atlas.h"
#include "engine/render/passes/view.h"
#include "engine/render/renderer.h"

/// Draws shadows, trails, lines, sprites and particles, as a rule in one call on each side of the water.
class SpritePass {
 public:
  void Gather(const View& view);
  void Draw(Stage stage, Shaders& shaders, DrawStats& stats);

 private:
  using Region = SpriteAtlas::Region;

  /// Within a stage: shadows, then what lies flat, then the rest from far to near.
  enum class Layer { Shadows, Flat, Upright };

  struct Vertex {
    Vec3 position;
    Vec2 uv;
    /// Premultiplied; without alpha it adds.
    glm::u8vec4 color;
  };
  struct Quad {
    Stage stage;
    Layer layer;
    float depth;
    Texture* texture;
    std::array<Vertex, 4> corners;
  };
  struct Look {
    Region region;
    Blend blend;
    Layer layer;
  };
  /// A cut across a ribbon.
  struct Rib {
    Vec3 centre;
    float width;
    /// The share of the picture's width.
    float along;
    Color color;
  };

  void AddShadow(const BlobShadow& shadow, const View& view);
  void AddSprite(const SpriteRenderer& sprite, const View& view);
  void AddParticles(const ParticleSystem& system, const View& view);
  void AddTrail(const TrailRenderer& trail, const View& view);
  void AddLine(const LineRenderer& line, const View& view);
  void AddTiles(const LineRenderer& line, const Look& look, const View& view);
  /// `right` and `up` reach from the centre to the edges.
  void AddCard(Vec3 centre, Vec3 right, Vec3 up, Color color, const Look& look, const View& view);
  /// Joins `ribs`, and empties it.
  void AddRibbon(const Look& look, const View& view);
  Region RibbonRegion(const Sprite& sprite, Region plain);
  void Upload();

  SpriteAtlas atlas;
  std::vector<Quad> quads;
  std::vector<const Quad*> sorted;
  std::vector<Rib> ribs;
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  gl::VertexArray vertexArray;
  gl::Buffer vertexBuffer;
  gl::Buffer indexBuffer{GL_ELEMENT_ARRAY_BUFFER};
};
