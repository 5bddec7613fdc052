/*
 * Tracks the player's progress through quests made of several steps. A report from the game raises
 * the counter of every listed quest of its type, and steps whose targets are reached go from open
 * to done, then to claimed one at a time. Targets and rewards come from the shared quest
 * definition, counter and statuses from the player's row. Reload() must run before the other
 * methods, since it sets the definition and gives the three lists equal length.
 */
#include "data/quests/quest_data.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/delimited_text.h"
#include "core/log.h"
#include "data/app_delegate.h"
#include "data/database/transaction.h"
#include "data/player/resource_list.h"
#include "engine/scene/engine.h"

namespace {

constexpr int kDefaultReward = 10;

std::vector<int> Numbers(std::string_view list) {
  std::vector<int> numbers;
  for (const std::string& piece : SplitNonEmpty(list, ";")) numbers.push_back(ParseInt(piece));
  return numbers;
}

void LogReport(int questType) {
  if (questType == QuestType::BrawlModeKillBot) DebugLog("brawl mode kill bot");
  if (questType == QuestType::Score) DebugLog("brawl mode score");
  if (questType == QuestType::BrawlLevelComplete) DebugLog("brawl mode level done");
}

}  // namespace

QuestRef QuestData::Create(int my_quest_id) {
  auto quest = std::make_shared<QuestData>();
  quest->myQuest.my_quest_id = my_quest_id;
  quest->Reload();
  // Writes the statuses back once they fit the steps: a stored "0" for a quest of three steps
  // becomes "0;0;0".
  quest->StoreStatus();
  return quest;
}

bool QuestData::Reload() {
  myQuest = DBMyQuest::Create(myQuest.my_quest_id, true);
  questInfo = &DBQuestInfo::GetQuestInfo(myQuest.quest_id);

  questSteps = Numbers(questInfo->quest_step);
  currentStatus = Numbers(myQuest.quest_status);
  // Steps without a stored status start open, and surplus statuses are cut off, so one index
  // serves all three lists.
  currentStatus.resize(questSteps.size(), kOpen);
  questRewards = Numbers(questInfo->quest_reward);
  const int lastReward = questRewards.empty() ? kDefaultReward : questRewards.back();
  // Missing rewards repeat the last one: "50;100" over four steps pays 50, 100, 100 and 100. With
  // no rewards at all, each step pays 10.
  questRewards.resize(questSteps.size(), lastReward);
  currentIndex = FirstStep(kOpen);
  return myQuest.my_quest_id != 0;
}

void QuestData::ReloadQuestData() {
  const Transaction transaction;
  AppDelegate::sharedManager().allQuestData.clear();
  for (const DBQuestInfo* quest : DBQuestInfo::GetAllQuestInfo()) {
    DBMyQuest progress = DBMyQuest::Create(quest->quest_id, false);
    // A key of 0 means that the player has no row for this quest yet.
    if (progress.my_quest_id == 0) progress = CreateQuestInDatabase(quest->quest_id);
    AddQuestData(progress.my_quest_id);
  }
}

DBMyQuest QuestData::CreateQuestInDatabase(int questId) {
  DBMyQuest progress = DBMyQuest::Begin(questId);
  progress.InsertIntoDatabase();
  return progress;
}

void QuestData::AddQuestData(int my_questid) {
  AppDelegate::sharedManager().allQuestData.push_back(Create(my_questid));
}

void QuestData::CheckQuestCompletion(int questType, int amount, std::string_view /*productId*/) {
  if (questType < QuestType::BrawlModeKillBot || questType > QuestType::SniperLevelComplete) return;

  const Transaction transaction;
  for (const QuestRef& quest : AppDelegate::sharedManager().allQuestData) {
    if (quest->questInfo->quest_type != questType) continue;

    LogReport(questType);
    int& counter = quest->myQuest.quest_current_step;
    counter = SaturatingAdd(counter, amount);
    Log::F("Before :{}", counter);
    // The counter is stored here because StoreStatus() writes nothing when no status has changed.
    quest->myQuest.UpdateDatabase();
    quest->UpdateQuestStatus();
  }
}

void QuestData::UpdateQuestStatus() {
  for (size_t step = 0; step < questSteps.size(); ++step) {
    // The counter runs on across steps, so targets are totals: with "5;10;20" and a counter of 12,
    // the first two steps are done. Only open steps are touched, so a claimed one can't become
    // claimable again.
    if (currentStatus[step] == kOpen && myQuest.quest_current_step >= questSteps[step]) currentStatus[step] = kDone;
  }
  StoreStatus();
}

void QuestData::UpdateQuestStatusFinal() {
  // With no step waiting to be claimed, the statuses stay as they are.
  if (const int step = GetCurrentClaimIndex(); step != -1) currentStatus[step] = kClaimed;
  StoreStatus();
}

int QuestData::GetCurrentClaimIndex() const { return FirstStep(kDone); }

int QuestData::FirstStep(int status) const {
  const auto found = std::ranges::find(currentStatus, status);
  return found == currentStatus.end() ? -1 : static_cast<int>(found - currentStatus.begin());
}

void QuestData::StoreStatus() {
  // Refreshed before the early return, so the index is right even when nothing is written.
  currentIndex = FirstStep(kOpen);
  const std::string status = fmt::to_string(fmt::join(currentStatus, ";"));
  if (status == myQuest.quest_status) return;

  myQuest.quest_status = status;
  myQuest.UpdateDatabase();
}
