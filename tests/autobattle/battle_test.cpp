#include "autobattle/campaign_test.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"

namespace {

using campaign::Side;
using campaign::Turn;
using testing::ElementsAre;

using BattleRules = EngineTest;

TEST_F(BattleRules, TheFastestActFirstAndTiesGoToOpponentsAndLaterPlaces) {
  EXPECT_THAT(campaign::TurnOrder(std::array{50, 50, 90}, std::array{50, 10}),
              ElementsAre(Turn{Side::Owned, 2}, Turn{Side::Opponent, 0}, Turn{Side::Owned, 1}, Turn{Side::Owned, 0},
                          Turn{Side::Opponent, 1}));
}

TEST_F(BattleRules, TheFrontRowDrawsTheBlows) {
  using List = std::vector<int>;
  for (const auto& [healths, weights] : {std::pair<List, List>{{9}, {100}},
                                         {{9, 9, 9, 9, 9, 9}, {40, 40, 5, 5, 5, 5}},
                                         {{0, 9, 9}, {0, 80, 5}},
                                         {{9, 0, 0}, {80, 0, 0}}}) {
    EXPECT_EQ(campaign::TargetWeights(healths), weights);
  }
  EXPECT_EQ(campaign::ChooseTarget(List{}), -1);
  EXPECT_EQ(campaign::ChooseTarget(List{0, 0}), -1);

  // Weights of 5 and 5, less the last point: five draws in nine against four.
  std::array<int, 4> hits{};
  for (int draw = 0; draw < 9000; ++draw) ++hits.at(campaign::ChooseTarget(List{0, 0, 9, 9}));
  EXPECT_EQ(hits[0] + hits[1], 0);
  EXPECT_NEAR(hits[3], 4000, 200);
}

TEST_F(Campaign, ExchangesKeepTheirPaceAndANewPlayerWinsTheFirstBattle) {
  EnterBattle();
  const auto finn = Battle().ownedDragon.at(0), enemy = Battle().opponentDragon.at(0);
  const Ref<Object> model = finn->fighterNode->animFighter;
  const auto secondsUntil = [&](const std::function<bool()>& condition) {
    const double start = Time::Now();
    game.WaitUntil(condition);
    return Time::Now() - start;
  };
  EXPECT_EQ(Battle().imgBackground->sprite->name, "Images/Fight/Stage/fight-stage-background-1");
  EXPECT_EQ(enemy->fighterNode->lblHealth->text, fmt::format("{0}0/{0}0", enemy->maxHealth));

  EXPECT_NEAR(secondsUntil([&] { return finn->fightSequence == FightSequence::Approaching; }), 0.1, 0.02);
  EXPECT_NEAR(secondsUntil([&] { return enemy->health < enemy->maxHealth; }), 0.7, 0.02);
  EXPECT_EQ(game.Text("lblComentry"), "Finn went for a hit attack.");
  EXPECT_LT(glm::distance(model->Position(), enemy->nodeFighter->Position() + Vec3(-0.5f, 0, -0.25f)), 0.5f);
  EXPECT_EQ(enemy->maxHealth - enemy->health, Battle().fightAttributes.HpMinusForFight(1, 0));
  EXPECT_EQ(enemy->fighterNode->lblHealth->text, fmt::format("{}0/{}0", enemy->health, enemy->maxHealth));
  EXPECT_NEAR(secondsUntil([&] { return Battle().selectedSide == Side::Opponent; }), 0.3, 0.02);
  EXPECT_GT(model->Forward().x, 0.99f);

  game.WaitUntil([&] { return enemy->health == 0; });
  EXPECT_NEAR(secondsUntil([&] { return !enemy->nodeFighter->IsActive(); }), 0.6, 0.02);
  EXPECT_NEAR(secondsUntil([&] { return game.Sees("VICTORY!"); }), 0.1, 0.02);
  EXPECT_LT(finn->health, finn->maxHealth);
}

TEST_F(Campaign, EarlyChampionsLookGrownAndASlowDeviceGetsTheSmallStage) {
  SkipBattles(4);
  App().isLowDevice = true;
  EnterBattle();
  const FighterObjects& helper = *Battle().opponentDragon.at(1);
  ASSERT_LT(helper.productLevel, 11);
  EXPECT_EQ(helper.ageLevel, 4);
  EXPECT_FLOAT_EQ(helper.fighterNode->animFighter->LocalScale().x, 0.25f * 1.15f);
  EXPECT_EQ(Battle().ownedDragon.at(0)->ageLevel, 1);
  EXPECT_EQ(Battle().imgBackground->sprite->name, "Images/Fight/LowResulation/fight-stage-background-1");
}

TEST_F(Campaign, EveryStageHasBothPictures) {
  std::set<std::string> stages{"13"};
  for (const DBBattleInfo* battle : DBBattleInfo::GetAllBattleInfo()) stages.insert(battle->bgNo);
  for (const std::string& stage : stages) {
    for (const char* folder : {"Stage", "LowResulation"}) {
      EXPECT_TRUE(Resources::Exists(fmt::format("Images/Fight/{}/fight-stage-background-{}", folder, stage))) << stage;
    }
  }
}

TEST_F(Campaign, LeavingAFightPaysNothing) {
  const int coins = game.Coins();
  EnterBattle();
  game.Wait(2.5);
  LeaveBy("btnCross");
  EXPECT_EQ(game.Coins(), coins);
  EXPECT_EQ(MapData::GetCurrentMapData(true)->battleId, 1);
}

TEST_F(Campaign, AnEmptySideIsAResultAndAnEmptyFieldWaits) {
  App().allProductData.at(0)->myFighter.RemoveFighterFromTeam(1);
  EnterBattle();
  game.Wait(0.2);
  EXPECT_TRUE(game.Sees("DEFEAT"));
  LeaveBy("btnRetry");

  DBMyFighter::DeleteOpponentDatabase();
  Open(Panel::FightDragonAuto);
  game.Wait(2);
  EXPECT_TRUE(game.Find("FightWinLoose").empty());
  LeaveBy("btnCross");
}

}  // namespace
