/*
 * Reads the command line, then runs the game in a window until the player quits or closes it. Each
 * pass of the loop takes the window's events, waits until a frame is due, runs as many game frames
 * as the clock calls for and draws once. A std::exception that leaves Play ends in the log, a
 * message box and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <chrono>
#include <random>
#include <thread>

#include "app/game.h"
#include "core/application.h"
#include "engine/audio/audio_source.h"
#include "engine/render/renderer.h"
#include "engine/scene/input.h"
#include "engine/scene/time.h"
#include "platform/data_folder.h"
#include "platform/log.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// After a longer stall the game goes on from where it stood instead of racing to catch up.
constexpr auto kLongestCatchUp = 250ms;

/// Answers false once the window is closed.
bool TakeEvents(platform::Window& window, Game& game) {
  using enum platform::WindowEvent::Kind;
  // Comes before the events, because their pointer positions are scaled by Screen::Size(), which
  // must already follow a resized window.
  const auto [width, height] = window.Size();
  Screen::SetWindowSize(width, height);

  while (const auto event = window.NextEvent()) {
    // Positions arrive as fractions of the window: with a screen size of 540 by 960, an event at
    // (0.5, 0.25) lands on (270, 240). The wheel uses the unscaled `y` instead.
    const Vec2 pointer = Vec2(event->x, event->y) * Screen::Size();
    switch (event->kind) {
      case Press:
        Input::Press(pointer);
        break;
      case Move:
        Input::MoveTo(pointer);
        break;
      case Release:
        Input::Release();
        break;
      case Wheel:
        Input::TurnWheel(event->y);
        break;
      case Hidden:
      case Shown:
        game.SetInBackground(event->kind == Hidden);
        break;
      case Closed:
        return false;
    }
  }
  return true;
}

void Play(const Game::Options& options) {
  // The order of these locals matters when they are destroyed in reverse: the renderer goes first,
  // then the game, whose destructor may still copy the save, and the window last.
  platform::Window window(options.window, platform::Window::Kind::OnScreen);
  Game game(options);
  Audio::OpenDevice();
  Renderer renderer;

  for (auto nextFrame = Clock::now(); !game.WantsToQuit() && TakeEvents(window, game);) {
    const auto now = Clock::now();
    // Pushed ahead on every pass, so no frame runs in the background while events are still taken
    // about 20 times a second. On return the next frame is at most 50 ms away, with nothing to
    // catch up.
    if (game.IsInBackground()) nextFrame = now + 50ms;
    if (nextFrame > now) {
      std::this_thread::sleep_until(nextFrame);
      // Back to the events first, so that input which came during the sleep reaches the frame
      // about to run.
      continue;
    }

    // At a target of 50 frames a second, a stall of one second is cut to 250 ms: 13 frames run, 20
    // ms apart from -250 to -10, and the next is due in 10 ms. `now` stays fixed, so slow frames
    // cannot keep this loop going.
    for (nextFrame = std::max(nextFrame, now - kLongestCatchUp); nextFrame <= now;) {
      game.RunFrame();
      nextFrame += Clock::duration(1s) / Time::TargetRate();
    }
    const auto [width, height] = window.Size();
    renderer.Draw(width, height);
    window.Present();
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string dataFolder = platform::DefaultDataFolder();
  std::string size = "540x960";
  CLI::App command("Tidecrown, a game about sharks. The mouse is your finger.", "tidecrown");
  command.set_version_flag("--version", fmt::format("{} {}", Application::productName, Application::Version()));
  command.add_option("--data-dir", dataFolder, "Where progress is kept")->type_name("DIR")->capture_default_str();
  command.add_option("--window", size, "The window's size")
      ->type_name("WIDTHxHEIGHT")
      ->capture_default_str()
      ->check([](const std::string& text) {
        // CLI11 takes an empty answer as valid. Because bad text is turned down here, main can
        // dereference the same parse further down without testing it.
        return platform::WindowSize::Parse(text) ? "" : "expected a size such as 540x960";
      });
  // Returns from main by itself on --help, --version or a bad argument, before a window opens or
  // the save is touched.
  CLI11_PARSE(command, argc, argv);

  try {
    Play({.device = {.dataFolder = dataFolder},
          .window = *platform::WindowSize::Parse(size),
          .seed = std::random_device()()});
  } catch (const std::exception& error) {
    platform::WriteLog(platform::Severity::Error, error.what());
    // Where no level could load, as when the save cannot be read or the disk is full before it is.
    platform::ShowMessageBox(std::string(Application::productName), error.what());
    return 1;
  }
}
