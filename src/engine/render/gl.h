#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <string_view>

/// Owners of OpenGL objects. They may be made and destroyed at any time, with or without a context.
namespace gl {

/// The time during which a context may be used. Its end deletes every object made in it, so an owner that lives longer
/// starts afresh in the next. The Renderer holds one, and only one exists at a time.
class Scope {
 public:
  Scope();
  ~Scope();
  Scope(const Scope&) = delete;
};

enum class Kind { Buffer, Texture, VertexArray, Framebuffer, Renderbuffer, Sampler, Program };

/// One object, made on first use.
class Name {
 public:
  explicit Name(Kind kind) : kind(kind) {}
  ~Name() { Release(); }
  Name(const Name&) = delete;
  Name& operator=(const Name&) = delete;

  /// False before the first Get in this scope: the object then needs its contents.
  bool Exists() const { return id != 0; }
  /// Throws outside a Scope.
  GLuint Get();
  void Release();

 private:
  Kind kind;
  GLuint id = 0;
};

class Buffer {
 public:
  explicit Buffer(GLenum target = GL_ARRAY_BUFFER) : target(target) {}

  void Bind() { glBindBuffer(target, name.Get()); }
  /// Binds the buffer and replaces its contents with those of a vector, array or span.
  template <class List>
  void Fill(const List& list, GLenum usage = GL_STREAM_DRAW) {
    Bind();
    glBufferData(target, list.size() * sizeof(list[0]), list.data(), usage);
  }
  GLuint Id() { return name.Get(); }

 private:
  GLenum target;
  Name name{Kind::Buffer};
};

class VertexArray {
 public:
  /// Answers true when it is new, and so needs its attributes.
  bool Bind();

 private:
  Name name{Kind::VertexArray};
};

/// Feeds an attribute of the bound vertex array from the bound buffer. Bytes are read as fractions of their range.
void SetAttribute(GLuint location, int components, GLenum type, size_t stride, size_t offset);

/// Two GLSL ES 3.00 shaders, given without the version and precision lines and compiled on first use.
class Program {
 public:
  Program(std::string_view vertexSource, std::string_view fragmentSource)
      : vertexSource(vertexSource), fragmentSource(fragmentSource) {}

  /// Answers true when it has just been compiled. Throws the compiler's message when that fails.
  bool Use();
  GLint Uniform(const char* uniformName) { return glGetUniformLocation(name.Get(), uniformName); }
  GLuint Id() { return name.Get(); }

 private:
  void Link();

  std::string vertexSource;
  std::string fragmentSource;
  Name name{Kind::Program};
};

}  // namespace gl
