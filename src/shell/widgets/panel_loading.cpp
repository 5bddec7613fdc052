#include "shell/widgets/panel_loading.h"

#include "shell/canvas_order.h"
#include "shell/kit/kit.h"

void PanelLoading::OnCreate() {
  progressSequence = tween::Sequence(*this)
                         .Append(tween::RotateBy(innerProgressionCircle, endRotation, 1))
                         .Append(tween::RotateBy(innerProgressionCircle, endRotation, 1))
                         .Append(tween::RotateLocal(innerProgressionCircle, {}, 0.01f))
                         .SetLoops(kForever, Loop::Incremental);
}

Template LoadingPanelTemplate() {
  return kit::ScreenTemplate("PanelLoading", [](Object& root) {
    root.Add<Canvas>().order = CanvasOrder::LevelLoading;
    kit::Sea(root);
    root.Add<PanelLoading>().innerProgressionCircle =
        kit::Picture(root, "innerProgressionCircle", At({0, 40}, {160, 160}), kit::Icon("fin")).object;
    kit::Heading(root, "label", At({0, -80}, {400, 56}), "Loading...");
  });
}
