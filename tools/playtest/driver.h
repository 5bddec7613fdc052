#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/game.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"

/// Plays the whole game without a window, through the real input path and as fast as the machine allows.
class Driver {
 public:
  /// Milliseconds.
  struct Timing {
    double median = 0;
    double p95 = 0;
    double max = 0;
  };

  struct Stats {
    int frames = 0;
    Timing logic;
    Timing draw;
    /// Logic and drawing together, over the frames that were drawn.
    Timing whole;
    /// The most in a frame.
    DrawStats drawn;
    size_t objects = 0;
    double residentMb = 0;
  };

  ~Driver() { Quit(); }

  Game::Options options;
  /// Otherwise only Draw and Shot draw.
  bool drawsEveryFrame = false;

  /// Starts the game and runs its first frame. Throws when it cannot start.
  void Launch();
  void Quit();
  /// On the same data folder, with the clock going on and without `options.preferences`.
  Driver& Relaunch();
  bool IsRunning() const { return game != nullptr; }
  Game& TheGame() { return *game; }

  /// In the background only the wall clock moves.
  void RunFrame();
  void Wait(double seconds);
  /// Answers whether the condition came true in time.
  bool WaitUntil(const std::function<bool()>& condition, double timeoutSeconds = 30);

  // The finger, in screen pixels; one frame each.
  void Down(Vec2 position);
  void Move(Vec2 position);
  void Up();
  void Drag(Vec2 from, Vec2 to, int frames = 10);
  /// The topmost button whose path ends in that name. Throws, with the reason, when it cannot be pressed or the tap
  /// did not click it, as when the finger was already down.
  void Tap(std::string_view name);
  bool TryTap(std::string_view name);
  bool CanTap(std::string_view name) const;
  /// Waits until the button can be pressed, then taps it.
  void TapWhenReady(std::string_view name, double timeoutSeconds = 30);

  /// The topmost visible text whose path ends in that name; empty when there is none.
  std::string Text(std::string_view name) const;
  /// Whether a visible text contains these words.
  bool Sees(std::string_view words) const;
  /// The active objects with that name or tag.
  std::vector<Object*> Find(std::string_view word) const;
  int Coins() const;

  /// Answers the milliseconds that it took, waiting for the graphics driver to finish.
  double Draw();
  void Shot(const std::filesystem::path& file);
  /// Draws the frame and answers its pixels, RGBA, top row first.
  std::vector<uint8_t> Picture();
  /// Since the last call.
  Stats TakeStats();

 private:
  std::optional<platform::Window> window;
  std::unique_ptr<Game> game;
  std::optional<Renderer> renderer;
  std::vector<double> logicTimes;
  std::vector<double> drawTimes;
  std::vector<double> wholeTimes;
  DrawStats mostDrawn;
};
