#pragma once

#include "shell/kit/kit.h"

namespace campaign {

KitButton& AddFightButton(Object& parent, const Place& place);
/// Dims the button to grey and back, for ever.
Tween Blink(KitButton& button);

}  // namespace campaign
