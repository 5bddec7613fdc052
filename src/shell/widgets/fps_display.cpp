/*
 * Writes the frame time and rate over the screen on every update.
 */
#include "shell/widgets/fps_display.h"

#include <fmt/format.h>

#include "engine/scene/time.h"
#include "engine/ui/canvas.h"

void FPSDisplay::OnCreate() {
  constexpr int kOverEverything = 1000;
  Object& canvas = AddCanvas(&object, "FPSCanvas", kOverEverything).object;
  const float fontSize = canvas.Require<Rect>().Size().y * 0.04f;
  label = AddText(canvas, "label", Across(1, -fontSize / 2, fontSize), "", fontSize);
  label->color = Rgb(0xFFEB04);
}

void FPSDisplay::Update() {
  // Moves a tenth of the way to the newest frame: from 0, steady 20 ms frames give 2 ms, then 3.8
  // ms, so the first readings are too fast.
  deltaTime += (Time::RealDelta() - deltaTime) * 0.1f;
  label->text = fmt::format("{0:.1f} ms ({1:.0f} fps)", deltaTime * 1000, 1 / deltaTime);
}
