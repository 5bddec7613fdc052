/*
 * Makes the FIGHT button and its blinking. Blink copies the button's colour when called, so each
 * round ends on that colour, and hands the tween to the caller to stop.
 */
#include "autobattle/fight_button.h"

namespace campaign {

KitButton& AddFightButton(Object& parent, const Place& place) {
  return kit::PushButton(parent, "btnFight", place, {.label = "FIGHT", .icon = "battle", .color = theme::kGo});
}

Tween Blink(KitButton& button) {
  const auto dim = [&button, own = button.color](float share) { button.color = Lerp(own, Rgb(0x646464), share); };
  return tween::Sequence(button)
      .Insert(0.2f, tween::Value(button, 0, 1, 0.4f, dim))
      .Append(tween::Value(button, 1, 0, 0.4f, dim))
      .SetLoops(kForever);
}

}  // namespace campaign
