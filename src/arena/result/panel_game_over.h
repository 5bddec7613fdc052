#pragma once

#include <vector>

#include "engine/motion/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

class PlayerController;

/// The result of a match, with one advert for extra coins; the coins scored were paid during the match.
class PanelGameOver : public Component {
 public:
  static constexpr int kPlainReward = 30;
  static inline Ref<PanelGameOver> Instance;

  Ref<Text> txtTitle;
  Ref<Text> txtTotalReward;
  Ref<Object> imgCrown;
  /// The parent of the ranking's rows, or of the bonus block.
  Ref<Object> rows;
  Template leaderBoardEntryPrefabs;
  Template bonusLevelPrefabs;
  Ref<Object> mapProgressionPanel;
  Ref<Object> spinMeter;
  /// Leads to the free creature, for as long as one is left and the player has not chosen another way out.
  Ref<Button> btnGift;
  /// The coins of the player's row; none when the player is not among the rows.
  Ref<Text> txtPlayerCoinAmount;
  /// Everything but the screen's own background.
  Ref<Object> content;
  /// The key board is about to come in over the screen.
  bool isBoardDue = false;

  // Layout A, on the screen's own background.
  Ref<Object> A;
  Ref<Text> txtCoinsValue;
  Ref<Button> btnRewardMultiplier;
  Ref<Text> txtRewardValue;
  Ref<Image> imgRewardFillBar;
  Ref<Button> btnCrossCallBack;
  Ref<Object> btnCrossTextNoThanks;
  Ref<Object> btnCrossTextTapToContinue;

  // Layout B, on a panel.
  Ref<Object> B;
  Ref<Object> PanelB;
  Ref<Object> ScoreBarB;
  Ref<Text> txtPlayerCoinB;
  Ref<Button> btnRewardMultiplierB;
  Ref<Text> txtRewardedValueB;
  Ref<Button> btnNextB;

  /// Right after the screen is made, with a GameOverType.
  void AssignMyValues(int type);
  void RewardMultiplierCallBack();
  void NoThanksBtnCallback();
  void LoadBuyProductByPlayPanel();
  /// Makes the offer, unless the key board has just opened.
  void CheckRewardBtnFillAnim(bool isOpen);
  /// Pays `rewardValue`, or the plain reward for 0, and leaves.
  Routine GiveRewardDoubleAndClosePanelSequence(int rewardValue);
  void CrossCallBack();

 private:
  void OnCreate() override;
  void Start() override;
  void ShowOutcome();
  void ShowRanking();
  void ShowBalance();
  void StartFillAnimation();
  void HideButtons();
  /// Those on show give way, and take no further press.
  void LetButtonsGo();
  /// Leaves at the end of the closing time.
  void Close();

  /// A choice has been made, and the screen is on its way out.
  bool isLeaving = false;
  /// The offer's buttons are hidden until the key board has closed.
  bool isOfferHeld = false;

  int gameStatus = 0;
  /// The coins that the match paid.
  int coin = 0;
  /// The bonus block's coins, on a bonus win.
  Ref<Text> txtBonusReward;
  /// Layout B.
  bool TagGameOver = false;
  std::vector<Ref<PlayerController>> rankingList;
  Tween rewardRectSeq;
};

Template PanelGameOverTemplate();
