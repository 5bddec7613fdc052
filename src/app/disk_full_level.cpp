/*
 * Builds the level shown once saving is no longer possible: a dialog over the sea backdrop, whose
 * single button runs the `quit` handed in. Game passes a callback that raises the flag its main
 * loop polls.
 */
#include "app/disk_full_level.h"

#include "shell/canvas_order.h"
#include "shell/kit/kit.h"

void BuildDiskFullLevel(std::function<void()> quit) {
  Canvas& canvas = AddCanvas(nullptr, "DiskFull", CanvasOrder::DiskFull);
  kit::Sea(canvas.object);

  Object& panel = kit::Dialog(canvas.object, "Disk Full", {560, 470}, theme::kDanger);
  kit::Picture(panel, "mark", At(Anchor::Left, {96, 28}, {104, 104}), kit::Icon("info"));
  kit::Body(panel, "txtDescription", Fill(164, 70, 36, 130), kDiskFullMessage, 32);
  kit::PushButton(panel, "btnQuit", At(Anchor::Bottom, {0, 80}, {220, 88}), {.label = "Quit"})
      .OnClick(canvas, std::move(quit));
}
