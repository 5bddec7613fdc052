/*
 * Converts the window's size into game pixels and its pointer events into one finger state that
 * holds for a whole frame. Press, MoveTo, Release and TurnWheel only queue; BeginFrame, called
 * once a frame before the updates, turns the queue into the flags that the queries read. Capture
 * hides holding, presses and releases from the plain queries, but not the position or the wheel.
 */
#include "engine/scene/input.h"

#include <deque>

#include "engine/scene/component.h"
#include "engine/scene/engine.h"

namespace {

constexpr float kShortSide = 1080;

struct ScreenState {
  Vec2 size{1080, 1920};
};

struct Finger {
  enum class Change { Press, Move, Release };
  struct Event {
    Change change;
    Vec2 position;
  };

  std::deque<Event> queue;
  Vec2 position{0};
  bool isHeld = false;
  bool wasPressed = false;
  bool wasReleased = false;
  float wheel = 0;
  float queuedWheel = 0;
  Ref<Component> captor;
  bool isCaptured = false;
};

}  // namespace

Vec2 Screen::Size() { return ProcessState<ScreenState>().size; }

void Screen::SetWindowSize(int width, int height) {
  // An empty window keeps the last size, which also avoids a division by zero.
  if (width <= 0 || height <= 0) return;
  // A 540 by 1170 window is scaled by 1080 / 540 = 2 to 1080 by 2340.
  ProcessState<ScreenState>().size = glm::round(Vec2(width, height) * (kShortSide / std::min(width, height)));
}

namespace Input {

Vec2 Position() { return ProcessState<Finger>().position; }
bool IsHeld() { return ProcessState<Finger>().isHeld && !ProcessState<Finger>().isCaptured; }
bool WasPressed() { return WasReallyPressed() && !ProcessState<Finger>().isCaptured; }
bool WasReleased() { return WasReallyReleased() && !ProcessState<Finger>().isCaptured; }
float Wheel() { return ProcessState<Finger>().wheel; }

void Capture(Component& captor) { ProcessState<Finger>().captor = captor; }
bool WasReallyPressed() { return ProcessState<Finger>().wasPressed; }
bool WasReallyReleased() { return ProcessState<Finger>().wasReleased; }

void Press(Vec2 position) { ProcessState<Finger>().queue.push_back({Finger::Change::Press, position}); }
void MoveTo(Vec2 position) { ProcessState<Finger>().queue.push_back({Finger::Change::Move, position}); }
void Release() { ProcessState<Finger>().queue.push_back({Finger::Change::Release, {}}); }
void TurnWheel(float notches) { ProcessState<Finger>().queuedWheel += notches; }

void BeginFrame() {
  Finger& finger = ProcessState<Finger>();
  finger.wasPressed = finger.wasReleased = false;
  // Decided once a frame, so a capture made during a frame cannot change its answers halfway. It
  // lapses by itself when the captor is gone or stops running.
  finger.isCaptured = finger.captor && finger.captor->IsRunning();
  finger.wheel = std::exchange(finger.queuedWheel, 0);

  // Moves are merged up to the first press or release. Press, Move, Release, Press queued together
  // take three frames: the press, then the move with the release, then the second press.
  while (!finger.queue.empty() && !finger.wasPressed && !finger.wasReleased) {
    const auto [change, position] = finger.queue.front();
    finger.queue.pop_front();
    if (change == Finger::Change::Release) {
      // A release without a held finger sets no flag, and the loop goes on to the next event.
      finger.wasReleased = std::exchange(finger.isHeld, false);
      // A release carries no position of its own, so the last one stays.
      continue;
    }
    finger.position = position;
    if (change == Finger::Change::Press) finger.wasPressed = !std::exchange(finger.isHeld, true);
  }
}

}  // namespace Input
