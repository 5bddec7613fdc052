#pragma once

#include <optional>

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

/// Closes a mini-game match: it pays the coins at once, offers to make them twice as many for an advert, and leaves.
class MiniGameResultPanel : public Component {
 public:
  /// Starts the advert.
  Ref<Button> btnNext;
  /// Shown after three seconds.
  Ref<Button> btnNoThanks;
  Ref<Text> txtRewardValue;
  Ref<Text> txtRewardValueX2;
  /// The balance.
  Ref<Text> txtResource;
  /// Where Gulpfin's coins fly to.
  Ref<Object> coinPosition;
  /// The panel's board, with its title, reward and buttons.
  Ref<Object> dialog;
  int coin = 0;
  /// What the match pays in all with the advert: the figure of `txtRewardValueX2`.
  int coinX2 = 0;

  void OnClickNext();
  void OnClickNoThanks();
  void GiveAcquiredReward();
  /// A watched advert pays what makes the coins twice as many; a failed one pays nothing more.
  void GiverRewardDoubleAndClosePanel(bool rewardenabled);
  void InsterstatialCrossCallback(bool /*result*/) { Leave(); }
  /// Leaves the level.
  virtual void CrossCallBack() = 0;

 protected:
  explicit MiniGameResultPanel(bool isVictory) : isVictory(isVictory) {}

  /// None when there is nothing to pay from.
  virtual std::optional<float> Score() const = 0;
  virtual Object& CoinTarget() const = 0;
  virtual void PlayButtonSound() const {}
  virtual void PlayCoinSound() const {}
  virtual void OnCoinsLanded() {}
  void ShowBalance();

 private:
  void Start() override;
  Routine NothanksButtonAssign();
  Routine GiveRewardDoubleAndClosePanelSequence(bool rewardenabled);
  void TakeChoice();
  void Pay(int amount, int icons, Object& from, std::function<void()> landed);
  /// Through a curtain into the level that CrossCallBack loads.
  void Leave();

  const bool isVictory;
  TaskId declineDelay{};
  bool isLeaving = false;
};

namespace Gulpfin {

/// Pays a coin for each fish, and leaves to the start screen.
class ResultPanel : public MiniGameResultPanel {
 public:
  void CrossCallBack() override;

 protected:
  using MiniGameResultPanel::MiniGameResultPanel;

 private:
  std::optional<float> Score() const override;
  Object& CoinTarget() const override { return *coinPosition; }
};

class GF_PanelVictory : public ResultPanel {
 public:
  GF_PanelVictory() : ResultPanel(true) {}

  /// Opens the key board when three keys are held.
  void LoadPgBoard();

 private:
  void OnCoinsLanded() override { LoadPgBoard(); }
};

class GF_PanelLevelFailed : public ResultPanel {
 public:
  GF_PanelLevelFailed() : ResultPanel(false) {}
};

}  // namespace Gulpfin

namespace Reefbite2 {

/// Pays the score, and leaves to the start screen.
class ResultPanel : public MiniGameResultPanel {
 public:
  void CrossCallBack() override;

 protected:
  using MiniGameResultPanel::MiniGameResultPanel;

 private:
  std::optional<float> Score() const override;
  /// The balance itself.
  Object& CoinTarget() const override { return txtResource->object; }
  void PlayButtonSound() const override;
  void PlayCoinSound() const override;
};

class RB_PanelVictory : public ResultPanel {
 public:
  RB_PanelVictory() : ResultPanel(true) {}
};

class RB_PanelLevelFailed : public ResultPanel {
 public:
  RB_PanelLevelFailed() : ResultPanel(false) {}

  /// Also advances the score quests by one.
  void CrossCallBack() override;
};

}  // namespace Reefbite2

Template GulpfinVictoryTemplate();
Template GulpfinLevelFailedTemplate();
Template ReefbiteVictoryTemplate();
Template ReefbiteLevelFailedTemplate();
