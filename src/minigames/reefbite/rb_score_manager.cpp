/*
 * Keeps the running score of a match: PlayerController's OnScore signal brings the kind of catch,
 * its points go into `playerScore`, and the result panel later pays that sum.
 */
#include "minigames/reefbite/rb_score_manager.h"

#include "data/quests/quest_data.h"
#include "engine/scene/random.h"
#include "minigames/reefbite/player_controller.h"

namespace Reefbite2 {

void RB_ScoreManager::OnCreate() {
  if (!Instance) Instance = *this;
}

void RB_ScoreManager::Start() { Listen(PlayerController::OnScore, &RB_ScoreManager::UpdateScore); }

void RB_ScoreManager::UpdateScore(ScoreType type) {
  if (type == ScoreType::Fish) ++fischCount;
  if (type == ScoreType::Min) ++minCount;
  // Drawn before getPoint reads it, so this bot's own reward is added: a draw of 7 raises the
  // score by 7.
  if (type == ScoreType::Bot) botKillReward = Random::Range(5, 9);
  playerScore += getPoint(type);
  QuestData::CheckQuestCompletion(QuestType::Score, static_cast<int>(fishPoint));
}

float RB_ScoreManager::getPoint(ScoreType type) const {
  switch (type) {
    case ScoreType::Fish:
      return fishPoint;
    case ScoreType::Min:
      return minPoint;
    case ScoreType::Bot:
      return botKillReward;
  }
  return 0;
}

}  // namespace Reefbite2
