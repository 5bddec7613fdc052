#pragma once

#include "engine/scene/math.h"

class Component;

/// The game's screen: 1080 pixels on its short side whatever the window's size, origin bottom left.
namespace Screen {

Vec2 Size();
inline float Width() { return Size().x; }
inline float Height() { return Size().y; }
/// For the window's owner.
void SetWindowSize(int width, int height);

}  // namespace Screen

/// The one finger, in screen pixels. It is seen here whether or not it is over a button, unless captured.
namespace Input {

Vec2 Position();
bool IsHeld();
/// In this frame only.
bool WasPressed();
bool WasReleased();
/// Notches turned in this frame, positive away from the player.
float Wheel();

/// From the next frame on, and for as long as `captor` runs, only the interface's controls see the finger go down or
/// up.
void Capture(Component& captor);
// For the interface: the same as above, captured or not.
bool WasReallyPressed();
bool WasReallyReleased();

// For the window's owner. Events are queued, and a frame takes at most one press or release, so none is lost.
void Press(Vec2 position);
void MoveTo(Vec2 position);
void Release();
void TurnWheel(float notches);

/// For the engine: takes this frame's events from the queue.
void BeginFrame();

}  // namespace Input
