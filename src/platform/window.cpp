/*
 * Opens an SDL window with an OpenGL ES 3 context, reports its input as events and presents its
 * frames. The constructor settles the video driver through hints before SDL starts, opens the
 * window hidden, looks at which renderer it got, and shows the window last. Open and Close can be
 * repeated on the same object, which the constructor uses to try several sample counts.
 */
#include "platform/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#include <malloc.h>

#include <cstdio>
#include <string_view>

#include "platform/files.h"

namespace platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Needs a current context, so it is asked only after Open has succeeded. A renderer that gives no
// name counts as software.
bool DrawsInSoftware() {
  constexpr unsigned kGlRenderer = 0x1F01;
  const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
  const std::string_view name = getString && getString(kGlRenderer) ? getString(kGlRenderer) : "llvmpipe";
  return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

/// A software renderer allocates and frees megabytes in every frame. Handed back to the system each time, they would
/// cost more in page faults than the drawing does.
void KeepFreedMemory() {
  // Blocks below 4 MiB now come from the heap instead of their own mappings, which would go back
  // to the system on every free. The heap's top is trimmed only once more than 64 MiB of it is
  // free.
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  mallopt(M_MMAP_THRESHOLD, 4 << 20);
}

// A variable that is set but empty counts as unset.
const char* Setting(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

bool HasDisplay() { return Setting("DISPLAY") || Setting("WAYLAND_DISPLAY") || Setting("SDL_VIDEODRIVER"); }

/// Only the displays that the environment names, X first as SDL prefers it, so that SDL neither probes others, with
/// their own complaints, nor falls back to an invisible driver.
std::string NamedDrivers() {
  // With both displays named this gives "x11,wayland", which SDL tries in that order.
  std::string drivers = Setting("DISPLAY") ? "x11" : "";
  if (Setting("WAYLAND_DISPLAY")) drivers += drivers.empty() ? "wayland" : ",wayland";
  return drivers;
}

// Called only when no driver was chosen and HasDisplay held, so at least one of the two variables
// is set and `named` is not empty.
std::string WhyNoDisplay() {
  std::string named;
  for (const char* setting : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    if (!Setting(setting)) continue;
    if (!named.empty()) named += " nor ";
    named += fmt::format("\"{}\" named in {}", Setting(setting), setting);
  }
  return "cannot open the display " + named;
}

}  // namespace

std::optional<WindowSize> WindowSize::Parse(const std::string& text) {
  WindowSize size;
  char rest = 0;
  // The trailing %c catches leftovers: "540x960" fills two fields, "540x960p" three, and is
  // refused. Five characters at most per number keep it within an int.
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.width, &size.height, &rest) != 2) return {};
  if (std::min(size.width, size.height) < 64 || std::max(size.width, size.height) > 8192) return {};
  return size;
}

Window::Window(WindowSize size, Kind kind) {
  const bool isOnScreen = kind == Kind::OnScreen;
  if (isOnScreen && !HasDisplay()) throw std::runtime_error("there is no display to open a window on");
  const bool isChosen = Setting("SDL_VIDEODRIVER") != nullptr;
  // The override priority beats an SDL_VIDEODRIVER in the environment, which a plain hint would
  // not.
  if (!isOnScreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (isOnScreen && !isChosen) SDL_SetHint(SDL_HINT_VIDEODRIVER, NamedDrivers().c_str());
  // On screen, SDL turns an interrupt or termination signal into a quit event, which NextEvent
  // reports as Closed. Offscreen, signals are left alone.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOnScreen ? "0" : "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // The click that gives the window focus also arrives as a press.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // SDL picks its driver here, so the driver hints have to be set by now.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (isOnScreen && !isChosen) throw std::runtime_error(WhyNoDisplay());
    throw std::runtime_error(std::string("there is no display: ") + SDL_GetError());
  }

  // Without a display that answers, SDL falls back to its invisible drivers.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // A window on such a driver would open without an error and nobody would see it. A driver named
  // in SDL_VIDEODRIVER is taken as wanted.
  const bool isBlind = isOnScreen && !isChosen && (driver == "offscreen" || driver == "dummy");
  bool isOpen = !isBlind && Open(size, 0);
  // The renderer's name is known only once a context exists, hence the first opening without
  // multisampling. Hardware then gets four samples; since each Open closes the window before it, a
  // failed attempt has to open the plain one again.
  if (isOpen && isOnScreen && !DrawsInSoftware()) isOpen = Open(size, 4) || Open(size, 0);
  if (!isOpen) {
    // Copied before Close, whose SDL calls may change the error text. The destructor does not run
    // for a constructor that throws, so the cleanup is done here.
    const std::string reason = isBlind ? "there is no display" : SDL_GetError();
    Close();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("cannot open an OpenGL ES 3 window: " + reason);
  }
  if (DrawsInSoftware()) KeepFreedMemory();
  // An offscreen window stays hidden and sets no swap interval.
  if (!isOnScreen) return;

  if (const auto file = FindAsset("Images/AppIcon.png")) {
    if (const Surface icon(IMG_Load(file->c_str()), SDL_FreeSurface); icon) SDL_SetWindowIcon(window, icon.get());
  }
  SDL_GL_SetSwapInterval(1);
  SDL_SetWindowMinimumSize(window, 180, 180);
  SDL_ShowWindow(window);
}

void ShowMessageBox(const std::string& title, const std::string& text) {
  if (HasDisplay()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

// The context and window go before the video subsystem that they belong to.
Window::~Window() {
  Close();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The attributes apply to windows and contexts created after them, so they are set first. Creating
// the context also makes it current. After a failure a window may remain without a context; the
// next Open or Close removes it.
bool Window::Open(WindowSize size, int samples) {
  Close();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

  window = SDL_CreateWindow("Tidecrown", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window) context = SDL_GL_CreateContext(window);
  return context != nullptr;
}

void Window::Close() {
  // The pointers are cleared as they are released, so a repeated Close does nothing. The context
  // goes before its window.
  if (context) SDL_GL_DeleteContext(std::exchange(context, nullptr));
  if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
}

WindowSize Window::Size() const {
  WindowSize size;
  // On a high-density display this is larger than the window's own size, in which SDL reports the
  // pointer.
  SDL_GL_GetDrawableSize(window, &size.width, &size.height);
  return size;
}

void Window::Present() { SDL_GL_SwapWindow(window); }

std::optional<WindowEvent> Window::NextEvent() {
  using enum WindowEvent::Kind;
  // Measures from the middle of a pointer position and turns y upwards: in a 540x960 window, (135,
  // 239) becomes about (0.251, 0.751).
  const auto at = [this](WindowEvent::Kind kind, int x, int y) {
    int width = 1, height = 1;
    SDL_GetWindowSize(window, &width, &height);
    return WindowEvent{kind, (x + 0.5f) / width, 1 - (y + 0.5f) / height};
  };

  // Events of no interest, such as other mouse buttons, are skipped within the call, so an empty
  // answer means that the queue is drained.
  for (SDL_Event event; SDL_PollEvent(&event);) {
    const bool isButton = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
    if (isButton && event.button.button == SDL_BUTTON_LEFT) {
      return at(event.type == SDL_MOUSEBUTTONDOWN ? Press : Release, event.button.x, event.button.y);
    }
    if (event.type == SDL_MOUSEMOTION) return at(Move, event.motion.x, event.motion.y);
    if (event.type == SDL_MOUSEWHEEL) return WindowEvent{Wheel, 0, event.wheel.preciseY};
    if (event.type == SDL_QUIT) return WindowEvent{Closed};
    if (event.type != SDL_WINDOWEVENT) continue;

    const int change = event.window.event;
    if (change == SDL_WINDOWEVENT_MINIMIZED) return WindowEvent{Hidden};
    // Maximizing a visible window reports Shown as well, so Shown may come without a Hidden before
    // it.
    if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED) return WindowEvent{Shown};
  }
  return {};
}

// The surface borrows the pixels, and freeing it leaves them alone. `rgba` must hold four bytes
// per pixel without padding between rows: 2,073,600 bytes for 540x960.
void SavePng(const std::filesystem::path& file, std::span<const uint8_t> rgba, WindowSize size) {
  // No alpha mask: a frame is opaque, whatever blending left in that channel.
  const Surface surface(SDL_CreateRGBSurfaceFrom(const_cast<uint8_t*>(rgba.data()), size.width, size.height, 32,
                                                 size.width * 4, 0xFF, 0xFF00, 0xFF0000, 0),
                        SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
    throw std::runtime_error("cannot write " + file.string());
}

}  // namespace platform
