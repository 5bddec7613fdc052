/*
 * Steps a projector's shadow texture through frames, wrapping after the last; frames must be
 * filled before OnCreate, which shows the first one at once.
 */
#include "shell/widgets/animate_projector.h"

#include "engine/scene/object.h"

void AnimateProjector::OnCreate() {
  projector = object.Get<Projector>();
  NextFrame();
  CallRepeating(1 / fps, 1 / fps, [this] { NextFrame(); });
}

void AnimateProjector::NextFrame() {
  projector->material.SetTexture("_ShadowTex", frames.at(FrameIndex));
  FrameIndex = (FrameIndex + 1) % static_cast<int>(frames.size());
}
