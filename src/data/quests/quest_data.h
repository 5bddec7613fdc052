#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "data/quests/db_quest.h"

class QuestData;
using QuestRef = std::shared_ptr<QuestData>;

/// One quest with the player's progress in it. The three lists have an entry for each step.
class QuestData {
 public:
  // The values of `currentStatus`.
  static constexpr int kOpen = 0;
  static constexpr int kDone = 1;
  static constexpr int kClaimed = 2;

  /// Never null.
  const DBQuestInfo* questInfo = nullptr;
  DBMyQuest myQuest;
  /// The first open step, or -1.
  int currentIndex = -1;
  std::vector<int> questSteps;
  std::vector<int> currentStatus;
  std::vector<int> questRewards;

  static QuestRef Create(int my_quest_id);
  /// Rebuilds AppDelegate::allQuestData, and stores a progress row for each quest that has none.
  static void ReloadQuestData();
  static DBMyQuest CreateQuestInDatabase(int questId);
  static void AddQuestData(int my_questid);
  /// Advances every quest of the type. Only the types 103 to 107 are counted here.
  static void CheckQuestCompletion(int questType, int amount, std::string_view productId = "");

  /// Marks the steps that the counter has reached as done.
  void UpdateQuestStatus();
  /// Marks the first done step as claimed. The caller pays its reward, inside the same Transaction.
  void UpdateQuestStatusFinal();
  /// The first done step, or -1.
  int GetCurrentClaimIndex() const;
  /// Reads the progress row again. Answers whether there still is one.
  bool Reload();
  /// Puts `currentStatus` into the progress row, and writes the row when that changed it.
  void StoreStatus();

 private:
  int FirstStep(int status) const;
};
