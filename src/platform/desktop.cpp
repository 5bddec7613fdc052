/*
 * Passes rumble, links and the screen saver setting on to SDL, provided that IsPresent finds a
 * real display.
 */
#include "platform/desktop.h"

#include <SDL.h>

#include "platform/log.h"

namespace platform::desktop {
namespace {

// SDL names no driver until its video has started, and that counts as no desktop, just like the
// offscreen driver.
bool IsPresent() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::string_view(driver) != "offscreen";
}

}  // namespace

void Rumble(int milliseconds) {
  constexpr Uint16 kStrength = 0xB000;
  if (!IsPresent()) return;
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;

  for (int index = 0; index < SDL_NumJoysticks(); ++index) {
    // Looks for a controller that is already open, since each opening adds to SDL's reference
    // count. One opened here stays open for later calls to find.
    SDL_GameController* controller = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    if (!controller) controller = SDL_GameControllerOpen(index);
    if (controller) SDL_GameControllerRumble(controller, kStrength, kStrength, milliseconds);
  }
}

void OpenLink(const std::string& url) {
  if (IsPresent() && SDL_OpenURL(url.c_str()) != 0) {
    WriteLog(Severity::Warning, fmt::format("cannot open {}: {}", url, SDL_GetError()));
  }
}

void AllowScreenSaver(bool isAllowed) {
  if (IsPresent()) isAllowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

}  // namespace platform::desktop
