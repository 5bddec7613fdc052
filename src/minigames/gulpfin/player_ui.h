#pragma once

#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

class GameUI;

/// Crumbles the picture of its object's Image away from the moment that it is enabled.
class Dissolve : public Component {
 public:
  float seconds = 1.5f;

 private:
  void Start() override { StartRoutine(Crumble()); }
  Routine Crumble();
};

/// Pretends to look for opponents for three seconds.
class FakeMatchMaking : public Component {
 public:
  Ref<Text> matchTxt;

 private:
  void Start() override { StartRoutine(Search()); }
  Routine Search();
};

namespace Gulpfin {

/// Says for a moment who killed whom. It stands beside a CanvasGroup.
class KillFeed : public Component {
 public:
  Ref<Text> killerTxt;
  Ref<Text> killedTxt;

  void UpdateKillFeed(std::string killer, std::string killed);
};

/// Gulpfin's HUD. It stands on the player's shark.
class PlayerUI : public Component {
 public:
  Ref<GameUI> gameUI;
  Ref<Object> playButton;
  Ref<Object> coinBar;
  Ref<Object> tutorial;
  Ref<Text> titleText;
  Ref<Text> coinText;
  Ref<Text> levelTxt;
  Ref<Text> killCountTxt;
  Ref<Text> completeText;
  Template popScorePrefab;
  Template popTextPrefab;
  Ref<Object> evolvedComplatePopUp;
  Ref<KillFeed> killFeed;
  Ref<Image> hitImage;
  Ref<Image> scratchImage;
  /// It stands beside a disabled Dissolve.
  Ref<Image> killedInActionImage;

  /// Also starts the clock.
  void StartGame();
  void PopScoreText(Vec3 position);
  void PopText(Vec3 position, std::string text, Color color);
  void UpdateCoinText(int fish) { coinText->text = std::to_string(fish); }
  void UpdateLevelTxt(int level) { levelTxt->text = std::to_string(level); }
  void UpdateKillTxt(int kills) { killCountTxt->text = std::to_string(kills); }
  void UpdateKillFeed(std::string killer, std::string killed);
  Routine EvolvePopRoutine() { return ShowFor(evolvedComplatePopUp, 1); }
  void ShowCompleteTxt() { StartRoutine(Proclaim(completeText, 2)); }
  void DamageUI();
  void KIA();

 private:
  static Routine ShowFor(Ref<Object> widget, float seconds);
  static Routine Proclaim(Ref<Text> words, float seconds);
};

}  // namespace Gulpfin
