/*
 * Runs the game frame by frame for tests and tools, with waiting, touching and looking built on
 * RunFrame. Touches go into Input and the next frame picks them up; questions about the screen
 * read the live scene and run no frame. Time is counted in frames rather than measured, so waits
 * do not depend on the machine's speed. Timings pile up until TakeStats empties them. Launch must
 * come before anything that runs a frame.
 */
#include "playtest/driver.h"

#include <GLES3/gl3.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "data/player/resources_data.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/inspection.h"

namespace {

template <class Work>
double MillisecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Driver::Timing Summarize(std::vector<double> times) {
  if (times.empty()) return {};
  std::ranges::sort(times);
  // Positions are rounded down: of 40 sorted times these are the 21st, the 39th and the last.
  return {times[times.size() / 2], times[times.size() * 95 / 100], times.back()};
}

double ResidentMb() {
  double size = 0, pages = 0;
  // The first two fields are the total and the resident size in pages: 25600 resident pages of
  // 4096 bytes make 100 MB.
  std::ifstream("/proc/self/statm") >> size >> pages;
  return pages * sysconf(_SC_PAGESIZE) / (1 << 20);
}

}  // namespace

void Driver::Launch() {
  // The old game has to be gone before the new one is made, so the two never overlap.
  Quit();
  game = std::make_unique<Game>(options);
  RunFrame();
}

void Driver::Quit() {
  // Carries the game's clock into the next launch. A start time of 0 is left at 0.
  if (game && options.device.now) options.device.now = game->device.Now();
  // The reverse of the order in Draw: the renderer goes before the window it draws in.
  renderer.reset();
  window.reset();
  game.reset();
}

Driver& Driver::Relaunch() {
  options.preferences.clear();
  Launch();
  return *this;
}

void Driver::RunFrame() {
  // No logic, drawing or timing happens here, yet waits still count the frame and come to an end.
  if (game->IsInBackground()) {
    game->device.Tick(Time::RealDelta());
    return;
  }

  logicTimes.push_back(MillisecondsOf([&] { game->RunFrame(); }));
  if (drawsEveryFrame) wholeTimes.push_back(logicTimes.back() + Draw());
}

void Driver::Wait(double seconds) {
  WaitUntil([] { return false; }, seconds);
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double timeoutSeconds) {
  for (double waited = 0; !condition(); RunFrame()) {
    // The condition is asked once more after the last frame, before giving up. The margin absorbs
    // rounding in the sum: at a rate of 60, one second is 60 frames and not 61.
    if (waited + 1e-4 >= timeoutSeconds) return false;
    waited += 1.0 / Time::TargetRate();
  }
  return true;
}

void Driver::Down(Vec2 position) {
  Input::Press(position);
  RunFrame();
}

void Driver::Move(Vec2 position) {
  Input::MoveTo(position);
  RunFrame();
}

void Driver::Up() {
  Input::Release();
  RunFrame();
}

void Driver::Drag(Vec2 from, Vec2 to, int frames) {
  Down(from);
  // Ten frames move to 0.1, 0.2 and so on up to the end point itself; with Down and Up that makes
  // 12. The float counter avoids integer division.
  for (float frame = 1; frame <= frames; ++frame) Move(Lerp(from, to, frame / frames));
  Up();
}

void Driver::Tap(std::string_view name) {
  Down(ui::FindPressableButton(name).center);
  Up();
}

bool Driver::CanTap(std::string_view name) const {
  // The slash on both sides matches whole path parts: "Next" does not find "Panel/btnNext", while
  // "Panel/btnNext" finds itself.
  const std::string ending = "/" + std::string(name);
  return std::ranges::any_of(ui::PressableButtons(),
                             [&](const auto& each) { return ("/" + each.path).ends_with(ending); });
}

bool Driver::TryTap(std::string_view name) {
  if (!CanTap(name)) return false;
  Tap(name);
  return true;
}

void Driver::TapWhenReady(std::string_view name, double timeoutSeconds) {
  constexpr double kGlanceSeconds = 0.2;
  // Running out of time is not reported here: the tap below then throws with the reason.
  for (double waited = 0; waited < timeoutSeconds && !CanTap(name); waited += kGlanceSeconds) Wait(kGlanceSeconds);

  // A panel that is still springing up would slip from under the finger.
  Wait(0.3);
  Tap(name);
}

std::string Driver::Text(std::string_view name) const {
  std::string topmost;
  for (const auto& each : ui::VisibleTexts()) {
    if (("/" + each.path).ends_with("/" + std::string(name))) topmost = each.text;
  }
  return topmost;
}

bool Driver::Sees(std::string_view words) const {
  return std::ranges::any_of(ui::VisibleTexts(),
                             [&](const auto& each) { return each.text.find(words) != std::string::npos; });
}

std::vector<Object*> Driver::Find(std::string_view word) const {
  std::vector<Object*> found;
  for (Object* root : Scene::Current().Roots()) {
    root->Visit([&](Object& each) {
      // The scene owns these objects, so the pointers should not be kept over frames that may
      // destroy them.
      if (each.IsActive() && (each.name == word || each.tag == word)) found.push_back(&each);
    });
  }
  return found;
}

int Driver::Coins() const { return ResourcesData::sharedManager().AmountOfResources(ResourceIndex::coinsIndex); }

double Driver::Draw() {
  // Made at the first drawing, so a run that draws nothing opens no window.
  if (!window) window.emplace(options.window, platform::Window::Kind::Offscreen);
  if (!renderer) renderer.emplace();

  return drawTimes.emplace_back(MillisecondsOf([&] {
    const DrawStats drawn = renderer->Draw(options.window.width, options.window.height);
    glFinish();
    // The two maxima are taken apart: frames of 100 calls with 5000 triangles and 80 with 9000
    // give 100 and 9000.
    mostDrawn = {std::max(mostDrawn.drawCalls, drawn.drawCalls), std::max(mostDrawn.triangles, drawn.triangles)};
  }));
}

void Driver::Shot(const std::filesystem::path& file) { platform::SavePng(file, Frame(), options.window); }

std::vector<uint8_t> Driver::Frame() {
  Draw();
  return renderer->ReadPixels(options.window.width, options.window.height);
}

Driver::Stats Driver::TakeStats() {
  // Braces evaluate from left to right, so the frames are counted before the next line empties the
  // list.
  return {.frames = static_cast<int>(logicTimes.size()),
          .logic = Summarize(std::exchange(logicTimes, {})),
          .draw = Summarize(std::exchange(drawTimes, {})),
          .whole = Summarize(std::exchange(wholeTimes, {})),
          .drawn = std::exchange(mostDrawn, {}),
          .objects = Scene::Current().ObjectCount(),
          .residentMb = ResidentMb()};
}
