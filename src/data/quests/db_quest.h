#pragma once

#include <string>
#include <vector>

/// The values of `quest_type`: what advances a quest.
namespace QuestType {
enum : int {
  Unlockshark = 101,
  OpenChest = 102,
  BrawlModeKillBot = 103,
  Score = 104,
  SnipeModeKill = 105,
  BrawlLevelComplete = 106,
  SniperLevelComplete = 107,
  WatchAd = 108,
};
}

/// A quest: a row of the catalogue's `quest_info`.
struct DBQuestInfo {
  int quest_id = 0;
  std::string quest_name;
  /// A localisation key, in whose text "%d" stands for the step's target.
  std::string quest_description;
  std::string quest_end_decription;
  int quest_type = 0;
  /// The targets, joined by semicolons.
  std::string quest_step;
  std::string quest_product;
  int quest_level = 0;
  int quest_order = 0;
  /// The coins of each step, joined by semicolons.
  std::string quest_reward;
  int disable = 0;
  std::string c1, c2, c3, c4, c5, c6, c7, c8, c9;

  /// Every text is "0".
  static DBQuestInfo Create();
  /// The enabled quests, by level and then by order.
  static const std::vector<const DBQuestInfo*>& GetAllQuestInfo();
  /// The record of Create() for an unknown id.
  static const DBQuestInfo& GetQuestInfo(int quest_id);

  void showQuestInfo() const;
};

/// The player's progress in a quest: a row of `my_quest`.
struct DBMyQuest {
  int my_quest_id = 0;
  int quest_id = 0;
  /// The sum of all amounts reported.
  int quest_current_step = 0;
  /// The status of each step, joined by semicolons.
  std::string quest_status;
  std::string c1, c2, c3, c4, c5, c6, c7, c8, c9;

  /// An unstored row without progress.
  static DBMyQuest Begin(int questId);
  /// By my_quest_id, or else by quest_id.
  static DBMyQuest Create(int primarykey, bool isMyQuestId);
  static void DeleteDatabase(int primarykey);
  static void DeleteAllDatabase();

  /// Sets my_quest_id.
  void InsertIntoDatabase();
  void UpdateDatabase() const;
  void ShowDBMyQuest() const;
};
