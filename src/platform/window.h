#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

struct SDL_Window;

namespace platform {

struct WindowSize {
  int width = 540;
  int height = 960;

  /// From "540x960"; none for anything else, and for a side outside 64..8192.
  static std::optional<WindowSize> Parse(const std::string& text);
};

struct WindowEvent {
  enum class Kind { Press, Move, Release, Wheel, Hidden, Shown, Closed };

  Kind kind{};
  /// The pointer, as fractions of the window from its bottom left; for Wheel, `y` is the notches.
  float x = 0;
  float y = 0;
};

/// A window whose OpenGL ES 3 context is current for as long as it lives. An offscreen one needs no display.
class Window {
 public:
  enum class Kind { OnScreen, Offscreen };

  /// Throws, with a line fit for the player, when there is no display or no OpenGL ES 3.
  Window(WindowSize size, Kind kind);
  ~Window();
  Window(const Window&) = delete;

  /// In pixels.
  WindowSize Size() const;
  std::optional<WindowEvent> NextEvent();
  void Present();

 private:
  bool Open(WindowSize size, int samples);
  void Close();

  SDL_Window* window = nullptr;
  void* context = nullptr;
};

/// Tells the player in a window of the system's own, for a game started from a menu shows no terminal. Without a
/// display it does nothing.
void ShowMessageBox(const std::string& title, const std::string& text);

/// `rgba` is top row first. Throws when the file cannot be written.
void SavePng(const std::filesystem::path& file, std::span<const uint8_t> rgba, WindowSize size);

}  // namespace platform
