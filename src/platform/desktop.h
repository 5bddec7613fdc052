#pragma once

#include <string>

/// What the player's desktop does for the game. None of it happens without a window on a real display.
namespace platform::desktop {

void Rumble(int milliseconds);
/// Hands the address to the system's handler, never to a shell.
void OpenLink(const std::string& url);
void AllowScreenSaver(bool isAllowed);

}  // namespace platform::desktop
