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
  return kit::ScreenTemplate(
      "PanelLoading",
      [](Object& root) {
        root.Add<Canvas>().order = CanvasOrder::LevelLoading;
        kit::Sea(root);
        kit::Mascot(root, "mascot", At({0, kit::IsWide() ? 100.0f : 150.0f}, {460, 360}), "crowned");
        root.Add<PanelLoading>().innerProgressionCircle =
            kit::Picture(root, "innerProgressionCircle", At({-120, -90}, {72, 72}), kit::Icon("coin")).object;
        kit::Heading(root, "label", At({46, -90}, {240, 64}), "Loading...", theme::kTitleSize);
      },
      kit::kArrangedForWide);
}
