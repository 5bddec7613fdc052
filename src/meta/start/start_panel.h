#pragma once

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

class SettingsLayer;

/// The first panel of level 0: the selected creature on its turntable, and the ways into every mode.
class StartPanel : public Component {
 public:
  static inline Ref<StartPanel> sharedInstance;

  Ref<Button> btnPlayMultiple;
  Ref<Button> btnPlayUnderWater;
  Ref<Button> btnPlayUpperWater;
  Ref<Button> btnBuyProduct;
  /// May be absent.
  Ref<Button> btnBookButton;
  /// The first serves the first two visits, the second all later ones.
  Ref<Button> btnQuest;
  Ref<Button> btnLoadQuest;
  Ref<Button> btnSettings;
  Ref<Button> btnBattle;
  Ref<Button> btnPGBoard;
  Ref<Button> btnSharkIsland;
  Ref<Button> btnReefbite;
  Ref<Button> btnHome;
  Ref<Image> imgBackground;
  Ref<SettingsLayer> settingslayer;
  Template ProductUpgrade2Prefab;
  Template EvolveFX;
  /// The model on show.
  Ref<Object> animProduct;

  /// Whether the next press of play leads to Gulpfin instead of the arena.
  static bool IsGulpfinDue();
  /// The play press: Gulpfin when it is due, else the arena in the mode not played last.
  void PlayCallBackMultiple();
  void PlayCallbackUnderWater();
  void PlayCallbackUpperWater();
  void playCallBack();
  /// Starts the match on that map, in the mode and type already set, and removes the start screen.
  void LoadGame(int mapIndex);
  void BattleCallBack();

  /// 0 shows the selected creature.
  void LoadProduct(int productId);
  /// Spins the model into its new age, if it has reached one.
  void EvolveFXMethod() { UpdateProduct(); }

  /// Hides the model and the backdrop for a full-screen panel, which calls ReturnFromPanel when it closes.
  void GoToPanel() { ShowStage(false); }
  void ReturnFromPanel() { ShowStage(true); }
  void hideAllItems();
  void showAllItems();
  void CrossCallBack();
  static void UpdateScoreBar();

  void ProductUnlockCallback();
  void bookCallback();
  void QuestCallBack();
  void LoadQuest();
  void PGBoardCallback();
  void btnSettingsCallBack();

 private:
  void OnCreate() override { sharedInstance = this; }
  void Start() override;
  void WireButtons();
  void ShowStage(bool shown);
  void UpdateProduct();

  /// The age of the model on show.
  int currentAgeLevel = -1;
  /// The entries to level 0 before this one.
  int gameCounter = 0;
};

Template StartPanelTemplate();
