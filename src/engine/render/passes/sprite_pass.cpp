/*
 * Turns shadows, trails, lines, sprites and particles into textured quads and draws them in sorted
 * order. Gather runs once for a view: the Add methods test visibility and append to `quads`, which
 * are then sorted by stage, layer and depth and uploaded in that order. Draw then takes the part
 * of the sorted list that belongs to one stage and makes one call for each run of quads with the
 * same texture. Ribbons pass through `ribs`, which AddRibbon turns into quads and empties.
 */
#include "engine/render/passes/sprite_pass.h"

#include "engine/render/mesh_buffers.h"

namespace {

constexpr Color kShadowColor = Rgb(0x0A2450);
/// Keeps a shadow clear of the ground that it lies on.
constexpr float kShadowLift = 0.03f;
/// The dot's soft edge makes it look smaller than it is.
constexpr float kShadowSpread = 1.25f;
/// How much longer a particle that follows its motion is for each unit a second, up to a limit.
constexpr float kStretchPerSpeed = 0.12f;
constexpr float kMostStretch = 4;

glm::u8vec4 Packed(Color color, Blend blend, float fog) {
  color = glm::clamp(color, 0.0f, 1.0f);
  const float opacity = color.a * (1 - fog);
  // Additive quads get an alpha of 0 but keep their scaled colour. The 0.5 rounds to the nearest
  // byte: an opacity of 0.5 under a fog of 0.2 leaves 0.4, which is stored as 102.
  return Vec4(Vec3(color), blend != Blend::Additive) * (opacity * 255) + 0.5f;
}

float Opacity(const ParticleSettings& settings, float shareOfLife) {
  // A fade of zero length counts as complete, which also avoids dividing by zero. With a fadeIn of
  // 0.25, a particle at 0.1 of its life has an opacity of 0.4.
  const float rising = settings.fadeIn > 0 ? shareOfLife / settings.fadeIn : 1;
  const float falling = settings.fadeOut > 0 ? (1 - shareOfLife) / settings.fadeOut : 1;
  return Clamp01(std::min(rising, falling));
}

}  // namespace

void SpritePass::Gather(const View& view) {
  quads.clear();
  const auto addAll = [&]<class T>(void (SpritePass::*add)(const T&, const View&)) {
    for (const T* each : T::Running()) {
      if (view.Shows(each->object)) (this->*add)(*each, view);
    }
  };
  addAll(&SpritePass::AddShadow);
  addAll(&SpritePass::AddTrail);
  addAll(&SpritePass::AddLine);
  addAll(&SpritePass::AddSprite);
  addAll(&SpritePass::AddParticles);

  sorted.clear();
  // Pointers are taken only now, since a growing `quads` would move its elements.
  for (const Quad& quad : quads) sorted.push_back(&quad);
  // Stage has to be the first key, because Draw finds its part by binary search. Depth counts only
  // for upright quads; the others keep the order in which they were gathered, so flat trails lie
  // under flat sprites.
  std::ranges::stable_sort(sorted, {}, [](const Quad* quad) {
    return std::tuple(quad->stage, quad->layer, quad->layer == Layer::Upright ? -quad->depth : 0);
  });
  if (!sorted.empty()) Upload();
}

void SpritePass::AddShadow(const BlobShadow& shadow, const View& view) {
  const Mat4& world = shadow.object.WorldMatrix();
  const Vec3 heading = Normalized(Vec3(world[2].x, 0, world[2].z));
  // An object that points straight up or down has no heading on the ground.
  const Vec3 along = heading == Vec3(0) ? kForward : heading;
  const Vec2 half = shadow.size * Vec2(glm::length(world[0]), glm::length(world[2])) * (kShadowSpread / 2);
  AddCard({world[3].x, shadow.groundHeight + kShadowLift, world[3].z}, glm::cross(kUp, along) * half.x, along * half.y,
          WithAlpha(kShadowColor, shadow.opacity), {atlas.Dot(), Blend::Alpha, Layer::Shadows}, view);
}

void SpritePass::AddSprite(const SpriteRenderer& sprite, const View& view) {
  if (!sprite.sprite) return;

  const Mat4& world = sprite.object.WorldMatrix();
  const bool isFlat = sprite.facing == SpriteRenderer::Facing::Up;
  // The matrix's columns carry the object's scale. Facing the camera replaces their directions but
  // keeps their lengths.
  Vec3 right = world[0];
  Vec3 up = world[isFlat ? 2 : 1];
  if (sprite.facing == SpriteRenderer::Facing::Camera) {
    right = view.right * glm::length(right);
    up = view.up * glm::length(up);
  }
  AddCard(world[3], right * (sprite.size.x / 2), up * (sprite.size.y / 2), sprite.color,
          {atlas.Find(sprite.sprite), sprite.blend, isFlat ? Layer::Flat : Layer::Upright}, view);
}

void SpritePass::AddParticles(const ParticleSystem& system, const View& view) {
  if (system.Particles().empty()) return;

  using Facing = ParticleSettings::Facing;
  const ParticleSettings& settings = system.settings;
  const bool isFlat = settings.facing == Facing::Up;
  const Look look{atlas.Find(settings.sprite), settings.blend, isFlat ? Layer::Flat : Layer::Upright};
  const Mat4 toWorld = settings.isLocal ? system.object.WorldMatrix() : Mat4(1);
  const float scale = glm::length(toWorld[0]);
  // For particles that lie flat, the ground's axes take the place of the camera's.
  const Vec3 right = isFlat ? kRight : view.right;
  const Vec3 up = isFlat ? kForward : view.up;

  for (const ParticleSystem::Particle& particle : system.Particles()) {
    const float shareOfLife = particle.age / particle.life;
    const float half = particle.size * scale * glm::mix(1.0f, settings.growth, shareOfLife) / 2;

    // Where the picture's top points, in the plane of `right` and `up`.
    Vec2 top(std::sin(glm::radians(particle.degrees)), std::cos(glm::radians(particle.degrees)));
    float stretch = 1;
    if (settings.facing == Facing::AlongMotion) {
      // The 0 leaves out the system's position, which must not affect a direction.
      const Vec3 velocity = toWorld * Vec4(particle.velocity, 0);
      const Vec2 seen(glm::dot(velocity, right), glm::dot(velocity, up));
      // Motion straight towards or away from the eye has no direction in the picture, so the
      // particle keeps its own angle.
      if (Normalized(seen) != Vec2(0)) top = Normalized(seen);
      // At 10 units a second the particle is 2.2 times as long; from 25 on it stays at 4.
      stretch = std::min(1 + glm::length(seen) * kStretchPerSpeed, kMostStretch);
    }

    // `top` turned by a quarter gives the picture's right side. Only the axis along `top` is
    // stretched.
    AddCard(toWorld * Vec4(particle.position, 1), (right * top.y - up * top.x) * half,
            (right * top.x + up * top.y) * (half * stretch),
            WithAlpha(particle.color, particle.color.a * Opacity(settings, shareOfLife)), look, view);
  }
}

void SpritePass::AddTrail(const TrailRenderer& trail, const View& view) {
  const auto& points = trail.Points();
  if (points.size() < 2) return;

  const Look look{RibbonRegion(trail.sprite, atlas.Dot().Column(0.5f)), trail.blend,
                  trail.isFlat ? Layer::Flat : Layer::Upright};
  for (size_t i = 0; i < points.size(); ++i) {
    // Closes the ribbon gathered so far; for the first point there is none, and AddRibbon does
    // nothing.
    if (points[i].startsRibbon) AddRibbon(look, view);

    Vec3 position = points[i].position;
    const float overdue = points[i].age - trail.seconds;
    // A point past its time slides towards the next, so the tail shrinks smoothly instead of
    // losing whole segments. With 2 seconds allowed and ages of 2.3 and 1.8, it moves 0.3 / 0.5 =
    // 0.6 of the way.
    if (overdue > 0 && i + 1 < points.size() && !points[i + 1].startsRibbon) {
      position = Lerp(position, points[i + 1].position, overdue / std::max(points[i].age - points[i + 1].age, 1e-5f));
    }
    const float along = Clamp01(points[i].age / trail.seconds);
    ribs.push_back({position, Lerp(trail.startWidth, trail.endWidth, along), along,
                    Lerp(trail.startColor, trail.endColor, along)});
  }
  AddRibbon(look, view);
}

void SpritePass::AddLine(const LineRenderer& line, const View& view) {
  if (line.points.size() < 2) return;

  const Look look{RibbonRegion(line.sprite, atlas.White()), Blend::Alpha, Layer::Upright};
  if (line.tileLength > 0) {
    AddTiles(line, look, view);
    return;
  }

  for (size_t i = 0; i < line.points.size(); ++i) {
    // The picture is spread by the number of points, not by distance: three points get 0, 0.5 and
    // 1.
    ribs.push_back({line.points[i], line.width, i / (line.points.size() - 1.0f), line.color});
  }
  AddRibbon(look, view);
}

// A picture in the atlas cannot wrap, so each repeat is a ribbon of its own.
void SpritePass::AddTiles(const LineRenderer& line, const Look& look, const View& view) {
  float start = line.textureOffset;
  for (size_t i = 1; i < line.points.size(); ++i) {
    const Vec3 from = line.points[i - 1], stretch = line.points[i] - from;
    const Vec3 tileStep = Normalized(stretch) * line.tileLength;
    const float end = start + glm::length(stretch) / line.tileLength;
    // Positions are counted in tiles. From an offset of 0.25, a stretch two tiles long ends at
    // 2.25 and gives the pieces 0.25 to 1, 1 to 2 and 2 to 2.25. The next stretch goes on from
    // there, so the pattern runs on around corners.
    for (float tile = std::floor(start); tile < end; ++tile) {
      for (float at : {std::max(tile, start), std::min(tile + 1, end)}) {
        ribs.push_back({from + tileStep * (at - start), line.width, at - tile, line.color});
      }
      AddRibbon(look, view);
    }
    start = end;
  }
}

SpritePass::Region SpritePass::RibbonRegion(const Sprite& sprite, Region plain) {
  return sprite ? atlas.Find(sprite) : plain;
}

void SpritePass::AddCard(Vec3 centre, Vec3 right, Vec3 up, Color color, const Look& look, const View& view) {
  if (color.a <= 0 || !view.Contains(centre, glm::length(right + up))) return;

  const glm::u8vec4 packed = Packed(color, look.blend, view.FogAt(centre));
  const auto corner = [&](float x, float y) {
    // y grows downwards in the picture, hence the minus before `up`.
    return Vertex{centre + right * (2 * x - 1) - up * (2 * y - 1), look.region.topLeft + look.region.size * Vec2(x, y),
                  packed};
  };
  // Top left, bottom left, top right, bottom right: the order that the indices in Upload expect.
  quads.push_back({view.StageOf(centre),
                   look.layer,
                   view.DepthOf(centre),
                   look.region.texture,
                   {corner(0, 0), corner(0, 1), corner(1, 0), corner(1, 1)}});
}

void SpritePass::AddRibbon(const Look& look, const View& view) {
  std::array<Vertex, 4> corners{};
  for (size_t i = 0; i < ribs.size(); ++i) {
    const Rib& rib = ribs[i];
    const Vec3 before = ribs[i > 0 ? i - 1 : i].centre;
    const Vec3 heading = ribs[std::min(i + 1, ribs.size() - 1)].centre - before;
    // An upright ribbon turns its width towards the eye at each rib, while a flat one keeps it
    // level.
    const Vec3 normal = look.layer == Layer::Flat ? kUp : view.eye - rib.centre;
    const Vec3 side = Normalized(glm::cross(normal, heading)) * (rib.width / 2);
    const Region column = look.region.Column(rib.along);
    const glm::u8vec4 color = Packed(rib.color, look.blend, view.FogAt(rib.centre));
    // The last rib's pair moves to the front, so neighbouring quads share an edge without a gap.
    corners = {corners[2], corners[3], Vertex{rib.centre + side, column.topLeft, color},
               Vertex{rib.centre - side, column.topLeft + column.size, color}};

    const Vec3 middle = (before + rib.centre) * 0.5f;
    // The first rib only supplies an edge, so a lone rib draws nothing.
    if (i == 0 || !view.Contains(middle, glm::distance(before, middle) + rib.width)) continue;
    quads.push_back({view.StageOf(middle), look.layer, view.DepthOf(middle), look.region.texture, corners});
  }
  ribs.clear();
}

void SpritePass::Upload() {
  vertices.clear();
  for (const Quad* quad : sorted) vertices.insert(vertices.end(), quad->corners.begin(), quad->corners.end());

  // The vertex array records the attributes and the index buffer, so it has to be bound before
  // they are set.
  const bool isNew = vertexArray.Bind();
  vertexBuffer.Fill(vertices);
  if (isNew) {
    gl::SetAttribute(kPositionAttribute, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::SetAttribute(kUvAttribute, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    gl::SetAttribute(kColorAttribute, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
  }

  if (indices.size() >= sorted.size() * 6) return;
  // The indices depend only on the number of quads, so they are kept between frames and extended
  // to twice the present need. With 10 quads they cover 20, and the buffer stays as it is until a
  // view has more.
  for (uint32_t first = indices.size() / 6 * 4; first < vertices.size() * 2; first += 4) {
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
  }
  indexBuffer.Fill(indices, GL_STATIC_DRAW);
}

void SpritePass::Draw(Stage stage, Shaders& shaders, DrawStats& stats) {
  const auto inStage = std::ranges::equal_range(sorted, stage, {}, &Quad::stage);
  if (inStage.empty()) return;

  shaders.Use(Shader::Sprite, 0);
  vertexArray.Bind();
  glEnable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  for (auto first = inStage.begin(); first != inStage.end();) {
    Texture* texture = (*first)->texture;
    const auto last = std::find_if(first, inStage.end(), [&](const Quad* quad) { return quad->texture != texture; });
    // Vertices were uploaded in sorted order, so a quad's place in `sorted` gives its indices: a
    // run that starts at quad 3 begins 72 bytes in.
    const size_t offset = (first - sorted.begin()) * 6 * sizeof(uint32_t);
    atlas.Bind(texture);
    glDrawElements(GL_TRIANGLES, (last - first) * 6, GL_UNSIGNED_INT, reinterpret_cast<const void*>(offset));
    stats.Count((last - first) * 2);
    first = last;
  }
}
