#include "shell/widgets/panel_loading.h"

void PanelLoading::OnCreate() {
  progressSequence = tween::Sequence(*this)
                         .Append(tween::RotateBy(innerProgressionCircle, endRotation, 1))
                         .Append(tween::RotateBy(innerProgressionCircle, endRotation, 1))
                         .Append(tween::RotateLocal(innerProgressionCircle, {}, 0.01f))
                         .SetLoops(kForever, Loop::Incremental);
}
