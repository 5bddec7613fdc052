#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

/// What the player can see and press right now. None of it needs OpenGL. Positions are screen pixels.
namespace ui {

struct ButtonOnScreen {
  Ref<Button> button;
  std::string path;
  Vec2 center{0};
};

struct TextOnScreen {
  Ref<Text> label;
  std::string path;
  std::string text;
  /// Where its letters are drawn in screen pixels; for a text in the world, what shows of it.
  Box box;
  /// How high its capitals are drawn, in screen pixels; for a text in the world, through the camera's projection.
  float capHeight = 0;
  /// How far before the camera a text in the world stands; nothing for a text on the screen.
  float depth = 0;
};

/// The buttons that a tap on their centre presses, topmost first.
std::vector<ButtonOnScreen> PressableButtons();
/// "hidden", "off screen", "not interactive" or "covered by PATH"; none when a tap on its centre presses it.
std::optional<std::string> WhyNotPressable(const Button& button);
/// The topmost pressable button whose path ends in those whole names. Throws std::runtime_error with the reason.
ButtonOnScreen FindPressableButton(std::string_view pathEnd);

/// From the bottom up, beginning with the world's as the main camera sees them. Leaves out those that are empty,
/// hidden, transparent, clipped away, off screen or under an opaque picture that fills the screen.
std::vector<TextOnScreen> VisibleTexts();
/// Whether the UTF-8 text has a character that neither font can draw.
bool HasMissingGlyphs(std::string_view text);

/// Whether a control or a blocking graphic lies under the finger.
bool IsFingerOverInterface();

}  // namespace ui
