/*
 * Hides a level change behind a Curtain, which fades in, signals covered, and later fades out and
 * destroys its object. The reveal starts when a level is unloaded or, if revealsUnlessLoaded is
 * set, shortly after covering. The fades run in real time, apart from the game's clock.
 * DrawCurtain puts up a plain curtain, while LoadingPanelTemplate adds a mascot and a turning
 * coin.
 */
#include "shell/widgets/panel_loading.h"

#include "engine/scene/levels.h"
#include "shell/canvas_order.h"
#include "shell/kit/kit.h"

void PanelLoading::OnCreate() {
  progressSequence = tween::Sequence(*this)
                         .Append(tween::RotateBy(innerProgressionCircle, endRotation, 1))
                         .Append(tween::RotateBy(innerProgressionCircle, endRotation, 1))
                         .Append(tween::RotateLocal(innerProgressionCircle, {}, 0.01f))
                         .SetLoops(kForever, Loop::Incremental);
}

void Curtain::OnCreate() {
  object.KeepAcrossLevels();
  // Reuses a group the object already has, so that a single alpha governs the whole screen.
  group = object.Get<CanvasGroup>() ? *object.Get<CanvasGroup>() : object.Add<CanvasGroup>();
  group->alpha = 0;
  cover = tween::Fade(group, 1, kCoverSeconds).SetEase(Ease::Linear).InRealTime().OnComplete(*this, [this] {
    if (isRevealing) return;
    // Listeners act here, with the screen fully hidden, and may ask for a level load.
    covered();
    // A load asked for now takes effect at the end of this frame.
    if (revealsUnlessLoaded) CallAfter(0.05f, [this] { Reveal(); });
  });
  Listen(Levels::Unloaded(), [this] { Reveal(); });
}

void Curtain::Reveal() {
  // The unload signal and the delayed call can both arrive; only the first starts the fade and the
  // destruction.
  if (std::exchange(isRevealing, true)) return;
  // The new level takes the finger at once; the curtain only fades from over it.
  group->blocksInput = false;
  group->isInteractable = false;
  // An unload can come while the curtain is still closing, and two fades would then pull at the
  // same alpha.
  cover.Kill();
  tween::Fade(group, 0, kRevealSeconds).SetEase(Ease::InQuad).InRealTime().OnComplete(*this, [this] {
    object.Destroy();
  });
}

namespace {

/// Under whatever a screen over a loading level shows: its canvas and the sea.
void LayUnderCurtain(Object& root) {
  root.Add<Canvas>().order = CanvasOrder::LevelLoading;
  kit::Sea(root);
}

Template CurtainTemplate() {
  return kit::ScreenTemplate(
      "Curtain",
      [](Object& root) {
        LayUnderCurtain(root);
        root.Add<Curtain>();
      },
      kit::kArrangedForWide);
}

}  // namespace

Template LoadingPanelTemplate() {
  return kit::ScreenTemplate(
      "PanelLoading",
      [](Object& root) {
        LayUnderCurtain(root);
        kit::Mascot(root, "mascot", At({0, kit::IsWide() ? 100.0f : 150.0f}, {460, 360}), "crowned");
        root.Add<PanelLoading>().innerProgressionCircle =
            kit::Picture(root, "innerProgressionCircle", At({-120, -90}, {72, 72}), kit::Icon("coin")).object;
        kit::Heading(root, "label", At({46, -90}, {240, 64}), "Loading...", theme::kTitleSize);
        root.Add<Curtain>();
      },
      kit::kArrangedForWide);
}

Curtain& DrawCurtain(std::function<void()> whenCovered) {
  // The flag and the listener are set after creation but still in time, because covered is
  // signalled only when the fade in has finished.
  Curtain& curtain = Instantiate(CurtainTemplate()).Require<Curtain>();
  curtain.revealsUnlessLoaded = true;
  // Without a function the curtain just closes and opens again.
  if (whenCovered) curtain.Listen(curtain.covered, std::move(whenCovered));
  // The curtain destroys itself after revealing, so callers must not hold on to this reference.
  return curtain;
}
