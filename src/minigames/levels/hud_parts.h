#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/joystick.h"

/// A picture of Images/Minigames.
Sprite Picture(const std::string& name);

/// Answers the part, with its object hidden.
template <class Part>
Part& Hidden(Part& part) {
  part.object.SetActive(false);
  return part;
}

FloatingJoystick& AddSwimJoystick(Object& parent);
/// A hand that shows the drag, over a line of advice.
Object& AddDragLesson(Object& parent, std::string name, std::string advice);

// Clear until the shark is hurt.
Image& AddHitImage(Object& parent);
Image& AddScratchImage(Object& parent);

/// A text in the world that rises and fades within a second and a half.
Template PopTextTemplate(std::string name, std::string text, Color color);

/// The canvas for a result panel, and the claim animation that pays it.
Object& AddResultCanvas();
