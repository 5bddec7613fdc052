#pragma once

#include <functional>

#include "engine/motion/tween.h"
#include "engine/ui/canvas.h"

/// Keeps a loading mark turning.
class PanelLoading : public Component {
 public:
  Ref<Object> innerProgressionCircle;
  Tween progressSequence;
  Vec3 endRotation{0, 180, 0};

 private:
  void OnCreate() override;
};

/// Joins a level to the next, so that no level cuts to another: it fades in over the screen it is made on, is kept
/// through the load, and fades away over the new level's first frames. An asynchronous load needs about a quarter of a
/// second, so a curtain made with it hides the old level before the new one replaces it.
class Curtain : public Component {
 public:
  static constexpr float kCoverSeconds = 0.2f;
  static constexpr float kRevealSeconds = 0.3f;

  /// Raised once, when the screen is hidden.
  sigc::signal<void()> covered;
  /// Whether it also gives way when no level load follows its cover, as when the screen under it changed instead.
  bool revealsUnlessLoaded = false;

 private:
  void OnCreate() override;
  void Reveal();

  Ref<CanvasGroup> group;
  Tween cover;
  bool isRevealing = false;
};

/// Covers the screen while a level loads. It is a curtain.
Template LoadingPanelTemplate();
/// A bare sea as a curtain, for a level that loads at once. `whenCovered` runs when the screen is hidden, and is where
/// the level is loaded.
Curtain& DrawCurtain(std::function<void()> whenCovered = {});
