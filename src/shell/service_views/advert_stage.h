#pragma once

#include <string>

#include "shell/kit/kit.h"

/// The parts that every full-screen advert is laid out from, in the middle of a parent that fills the screen. They are
/// laid out upright only: give them a canvas that keeps upright.
namespace advert {

/// Where the way out stands, and the countdown until there is one.
inline constexpr Place kClosePlace = At({262, 516}, {76, 80});
inline constexpr Place kTimerPlace = At({170, 518}, {260, 54});
inline constexpr Place kVideoPlace = At({0, 30}, {477, 848});
/// The video and the card under it.
inline constexpr Place kTapPlace = At({0, -45}, {580, 1000});

/// An opaque stage with a frame for the video. While it is active it alone takes the finger, and its jingle plays
/// instead of the game's sound.
Object& AddStage(Object& parent, std::string name);
/// Dark while it has no picture.
Image& AddSurface(Object& parent, std::string name, const Place& place = kVideoPlace);
/// A capsule named `timeIndicator`; answers its `timerText`.
Text& AddTimer(Object& parent, const Place& place = kTimerPlace);

/// A wide screen leaves the video's sides free, and draws the upright design small: there a piece that stands above
/// or below the video stands beside it instead, on `side` (-1 left, 1 right) at the height `y`, and larger, so that
/// its words read as on an upright screen. On an upright screen it stays where it is.
void Beside(Object& piece, float side, float y);

/// The card that names the promoted game; on a wide screen it stands beside the video, its name over its badge.
struct InfoCard {
  Object& info;
  Image& iconImage;
  Text& gameName;
};
InfoCard AddInfoCard(Object& parent);

}  // namespace advert
