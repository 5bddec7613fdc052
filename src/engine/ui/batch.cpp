/*
 * Collects polygons as triangles in one vertex and one index list, cut into runs of equal paint,
 * and draws them all in Flush. A run's indices follow directly on those of the run before, so a
 * count per run is enough to find them. Small fills carry a ramp that ignores the sample, which
 * lets them join a textured run without changing its picture.
 */
#include "engine/ui/batch.h"

#include "engine/render/texture.h"

namespace {

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 uvAndRamp;
layout(location = 2) in vec4 color;
out vec2 vUv;
flat out vec2 vRamp;
out vec4 vColor;
void main() {
  gl_Position = position;
  vUv = uvAndRamp.xy;
  vRamp = uvAndRamp.zw;
  vColor = color;
})";

constexpr const char* kPlainShader = R"(
in vec4 vColor;
out vec4 pixel;
void main() { pixel = vColor; })";

constexpr const char* kSampledShader = R"(
uniform sampler2D picture;
in vec2 vUv;
flat in vec2 vRamp;
in vec4 vColor;
out vec4 pixel;
void main() { pixel = clamp(texture(picture, vUv) * vRamp.x + vRamp.y, 0.0, 1.0) * vColor; })";

}  // namespace

Batch::Batch() : plainProgram(kVertexShader, kPlainShader), sampledProgram(kVertexShader, kSampledShader) {}

void Batch::Add(const Paint& paint, std::span<const Vertex> polygon) {
  // Fills that came first take on the paint that follows, saving a call. An unblended paint may
  // not adopt them, as a translucent fill would turn solid.
  const bool adoptsFills = !runs.empty() && runs.back().hasOnlySmallFills && paint.blends;
  if (adoptsFills) {
    runs.back() = {paint, runs.back().indexCount};
  } else if (runs.empty() || runs.back().paint != paint) {
    runs.push_back({paint});
  }
  Append(polygon);
}

void Batch::AddSmallFill(std::span<const Vertex> polygon) {
  if (runs.empty() || !runs.back().paint.blends) runs.push_back({.hasOnlySmallFills = true});
  Append(polygon);
}

void Batch::Append(std::span<const Vertex> polygon) {
  const uint32_t first = vertices.size();
  vertices.insert(vertices.end(), polygon.begin(), polygon.end());
  // A fan around the first corner, which is why polygons must be convex: four corners give (0, 1,
  // 2) and (0, 2, 3). Fewer than three add no index.
  for (uint32_t corner = first + 2; corner < vertices.size(); ++corner) {
    indices.insert(indices.end(), {first, corner - 1, corner});
    runs.back().indexCount += 3;
  }
}

void Batch::Use(const Paint& paint) {
  (paint.IsPlain() ? plainProgram : sampledProgram).Use();
  if (paint.texture) glBindTexture(GL_TEXTURE_2D, paint.texture);
  if (paint.liveTexture) paint.liveTexture->Bind();
  paint.blends ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
}

void Batch::Flush(DrawStats& stats) {
  if (runs.empty()) return;

  const bool isNew = vertexArray.Bind();
  vertexBuffer.Fill(vertices);
  indexBuffer.Fill(indices);
  // Set once, after the vertex buffer is bound, because the vertex array records the buffer with
  // each attribute.
  if (isNew) {
    gl::SetAttribute(0, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::SetAttribute(1, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
  }

  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  size_t offset = 0;
  for (const Run& run : runs) {
    Use(run.paint);
    glDrawElements(GL_TRIANGLES, run.indexCount, GL_UNSIGNED_INT, reinterpret_cast<void*>(offset));
    // OpenGL takes the offset in bytes, not in indices.
    offset += run.indexCount * sizeof(uint32_t);
  }
  glBindVertexArray(0);

  stats.drawCalls += runs.size();
  stats.triangles += indices.size() / 3;
  vertices.clear();
  indices.clear();
  runs.clear();
}
