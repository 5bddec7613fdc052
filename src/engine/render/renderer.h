#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct DrawStats {
  int drawCalls = 0;
  int triangles = 0;

  /// One more call.
  void Count(int trianglesInCall) {
    ++drawCalls;
    triangles += trianglesInCall;
  }
};

/// Draws the current engine's scene into the current OpenGL context, which must outlive it. It only reads the scene.
/// One exists at a time.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  DrawStats Draw(int width, int height);
  /// The frame just drawn: RGBA, top row first.
  std::vector<uint8_t> ReadPixels(int width, int height) const;

 private:
  struct State;
  std::unique_ptr<State> state;
};
