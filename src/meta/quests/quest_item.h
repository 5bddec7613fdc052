#pragma once

#include "data/quests/quest_data.h"
#include "shell/kit/kit_button.h"

/// A row of the quest list. It is recycled, so each filling sets every widget and the buttons act on `questData`.
class QuestItem : public Component {
 public:
  static constexpr Vec2 kSize{556, 164};

  Ref<Image> imgQuestIcon;
  Ref<Image> imgFill;
  Ref<Text> txtQuestName;
  Ref<Text> txtQuestDescription;
  Ref<Text> TxtQuestCompletion;
  Ref<Text> txtReward;
  Ref<Text> txtCoinAmount;
  Ref<Object> imgCoin;
  Ref<KitButton> btnClaimActive;
  Ref<KitButton> btnClaimInactive;
  Ref<Button> btnGuide;
  Ref<Object> btnMax;
  Sprite btnWatchAdEnabled;
  Sprite btnWatchAdDisabled;

  /// `dataIndex` is a position in AppDelegate::allQuestData.
  void AssignValues(int dataIndex);
  void ClaimCallBack();
  void WatchAd();
  void GuideCallback(int questType);

 private:
  void OnEnable() override { guideOn = false; }
  void Start() override;
  int Type() const { return questData->questInfo->quest_type; }
  /// The quest's counter, or the creatures owned for the quest that asks for them.
  int Progress() const;
  void Refresh();
  void ShowStep(int step);
  void ShowCompleted();
  void DressClaimButtons();
  void ShowClaim(bool isActive);
  /// Counts the panel's balance up from `coinsBefore` by `paid` as they land.
  void FlyCoins(int count, int coinsBefore, int paid);
  void GiveRewardandClosePanel(bool isRewarded);

  QuestRef questData;
  /// The target and the coins of the step on show.
  int quest_step = 0;
  int quest_reward = 0;
  /// The guide takes no tap: it has honoured one, or a claim has only just been paid.
  bool guideOn = false;
  TaskId advertPause{};
};
