/*
 * Creates OpenGL objects lazily and deletes them when their owner or the open Scope ends,
 * whichever comes first. Name::Get makes an object and enters its Name in `living`; Release takes
 * it out again and zeroes the id. An owner that outlives the Scope therefore finds its id at zero
 * and makes a new object in the next one. VertexArray::Bind and Program::Use report that moment,
 * so that callers can set up the new object.
 */
#include "engine/render/gl.h"

#include <optional>
#include <stdexcept>
#include <unordered_set>

namespace gl {
namespace {

constexpr const char* kPreamble = "#version 300 es\nprecision highp float;\n";

/// The objects of the open scope.
std::optional<std::unordered_set<Name*>> living;

GLuint Make(Kind kind) {
  GLuint id = 0;
  if (kind == Kind::Buffer) glGenBuffers(1, &id);
  if (kind == Kind::Texture) glGenTextures(1, &id);
  if (kind == Kind::VertexArray) glGenVertexArrays(1, &id);
  if (kind == Kind::Framebuffer) glGenFramebuffers(1, &id);
  if (kind == Kind::Renderbuffer) glGenRenderbuffers(1, &id);
  if (kind == Kind::Sampler) glGenSamplers(1, &id);
  if (kind == Kind::Program) id = glCreateProgram();
  return id;
}

void Delete(Kind kind, GLuint id) {
  if (kind == Kind::Buffer) glDeleteBuffers(1, &id);
  if (kind == Kind::Texture) glDeleteTextures(1, &id);
  if (kind == Kind::VertexArray) glDeleteVertexArrays(1, &id);
  if (kind == Kind::Framebuffer) glDeleteFramebuffers(1, &id);
  if (kind == Kind::Renderbuffer) glDeleteRenderbuffers(1, &id);
  if (kind == Kind::Sampler) glDeleteSamplers(1, &id);
  if (kind == Kind::Program) glDeleteProgram(id);
}

void AttachShader(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  // GL joins the parts in order, which puts the version line first, as GLSL requires.
  const char* parts[] = {kPreamble, source.c_str()};
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // This only marks the shader: it lives on while attached, so CompilerMessages can still read its
  // log, and goes with the program.
  glDeleteShader(shader);
}

std::string CompilerMessages(GLuint program) {
  char text[2048] = "";
  glGetProgramInfoLog(program, sizeof text, nullptr, text);
  std::string messages = text;

  GLuint shaders[2] = {};
  glGetAttachedShaders(program, 2, nullptr, shaders);
  for (GLuint shader : shaders) {
    glGetShaderInfoLog(shader, sizeof text, nullptr, text);
    messages += text;
  }
  return messages;
}

}  // namespace

Scope::Scope() {
  if (living) throw std::logic_error("there is already a renderer");
  living.emplace();
}

Scope::~Scope() {
  // Walks a copy, because Release erases from `living` and would invalidate the iterator.
  for (Name* name : std::unordered_set(*living)) name->Release();
  living.reset();
}

GLuint Name::Get() {
  if (id) return id;
  if (!living) throw std::logic_error("OpenGL was used without a renderer");

  id = Make(kind);
  if (!id) throw std::runtime_error("there is no OpenGL context");
  // Entered by address, so a Name must stay where it is; it cannot be copied.
  living->insert(this);
  return id;
}

void Name::Release() {
  // Also keeps a Name destroyed after its Scope away from the empty `living`.
  if (!id) return;

  Delete(kind, id);
  living->erase(this);
  id = 0;
}

bool VertexArray::Bind() {
  // Must be asked before Get, which makes the object.
  const bool isNew = !name.Exists();
  glBindVertexArray(name.Get());
  return isNew;
}

void SetAttribute(GLuint location, int components, GLenum type, size_t stride, size_t offset) {
  glEnableVertexAttribArray(location);
  // Types other than float are normalised, so an unsigned byte of 255 reads as 1. The offset
  // counts from the start of the bound buffer.
  glVertexAttribPointer(location, components, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
}

bool Program::Use() {
  const bool isNew = !name.Exists();
  if (isNew) Link();
  glUseProgram(name.Get());
  return isNew;
}

void Program::Link() {
  const GLuint program = name.Get();
  AttachShader(program, GL_VERTEX_SHADER, vertexSource);
  AttachShader(program, GL_FRAGMENT_SHADER, fragmentSource);
  // A shader that failed to compile also fails the link, so one check covers both stages.
  glLinkProgram(program);

  GLint isLinked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
  if (isLinked) return;

  const std::string messages = CompilerMessages(program);
  // The messages are read first, as this deletes the program. With the id back at zero, the next
  // Use compiles again instead of taking a broken program.
  name.Release();
  throw std::runtime_error("a shader does not compile: " + messages);
}

}  // namespace gl
