#include "engine/ui/batch.h"

#include <GLES3/gl3.h>

#include <stdexcept>

#include "engine/render/texture.h"

namespace {

constexpr const char* kVertexShader = R"(#version 300 es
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

constexpr const char* kPlainShader = R"(#version 300 es
precision highp float;
in vec4 vColor;
out vec4 pixel;
void main() { pixel = vColor; })";

constexpr const char* kSampledShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 vUv;
flat in vec2 vRamp;
in vec4 vColor;
out vec4 pixel;
void main() { pixel = clamp(texture(picture, vUv) * vRamp.x + vRamp.y, 0.0, 1.0) * vColor; })";

GLuint MakeProgram(const char* fragmentShader) {
  const GLuint program = glCreateProgram();
  for (const auto& [kind, source] :
       {std::pair(GL_VERTEX_SHADER, kVertexShader), {GL_FRAGMENT_SHADER, fragmentShader}}) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  GLint isLinked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
  if (!isLinked) throw std::runtime_error("the interface's shaders do not compile");
  return program;
}

void Describe(GLuint attribute, GLenum type, size_t offset) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, 4, type, type != GL_FLOAT, sizeof(Batch::Vertex), reinterpret_cast<void*>(offset));
}

}  // namespace

Batch::Batch() : plainProgram(MakeProgram(kPlainShader)), sampledProgram(MakeProgram(kSampledShader)) {
  glGenVertexArrays(1, &vertexArray);
  glGenBuffers(1, &vertexBuffer);
  glGenBuffers(1, &indexBuffer);
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  Describe(0, GL_FLOAT, offsetof(Vertex, position));
  Describe(1, GL_FLOAT, offsetof(Vertex, uv));
  Describe(2, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  glBindVertexArray(0);
}

Batch::~Batch() {
  glDeleteProgram(plainProgram);
  glDeleteProgram(sampledProgram);
  glDeleteVertexArrays(1, &vertexArray);
  glDeleteBuffers(1, &vertexBuffer);
  glDeleteBuffers(1, &indexBuffer);
}

void Batch::Add(const Paint& paint, std::span<const Vertex> polygon) {
  const bool adoptsFills = !runs.empty() && runs.back().hasOnlySmallFills && paint.blend == Paint::Blend::Premultiplied;
  if (adoptsFills) {
    runs.back() = {paint, runs.back().indexCount};
  } else if (runs.empty() || runs.back().paint != paint) {
    runs.push_back({paint});
  }
  Append(polygon);
}

void Batch::AddSmallFill(std::span<const Vertex> polygon) {
  if (runs.empty() || runs.back().paint.blend != Paint::Blend::Premultiplied)
    runs.push_back({.hasOnlySmallFills = true});
  Append(polygon);
}

void Batch::Append(std::span<const Vertex> polygon) {
  const uint32_t first = vertices.size();
  vertices.insert(vertices.end(), polygon.begin(), polygon.end());
  for (uint32_t corner = first + 2; corner < vertices.size(); ++corner) {
    indices.insert(indices.end(), {first, corner - 1, corner});
    runs.back().indexCount += 3;
  }
}

void Batch::Use(const Paint& paint) const {
  glUseProgram(paint.IsPlain() ? plainProgram : sampledProgram);
  if (paint.texture) glBindTexture(GL_TEXTURE_2D, paint.texture);
  if (paint.liveTexture) paint.liveTexture->Bind();

  if (paint.blend == Paint::Blend::None) return glDisable(GL_BLEND);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(paint.blend == Paint::Blend::Straight ? GL_SRC_ALPHA : GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                      GL_ONE_MINUS_SRC_ALPHA);
}

void Batch::Flush(DrawStats& stats) {
  if (runs.empty()) return;

  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STREAM_DRAW);
  size_t offset = 0;
  for (const Run& run : runs) {
    Use(run.paint);
    glDrawElements(GL_TRIANGLES, run.indexCount, GL_UNSIGNED_INT, reinterpret_cast<void*>(offset));
    offset += run.indexCount * sizeof(uint32_t);
  }
  glBindVertexArray(0);

  stats.drawCalls += runs.size();
  stats.triangles += indices.size() / 3;
  vertices.clear();
  indices.clear();
  runs.clear();
}
