/*
 * Checks the automatic battles of the campaign on two levels: turn order and choice of target as
 * plain functions over lists, and whole fights in the running game, with their pace, texts, layout
 * and ends. Fights play by themselves, so the tests wait for a state and then look. For the
 * layout, corners in the world are projected to pixels through the main camera and gathered into
 * boxes, which are compared with the screen and with each other. Such a box holds only for the
 * moment at which it was taken, since the models and the camera may move on.
 */
#include "autobattle/campaign.h"
#include "autobattle/campaign_test.h"
#include "core/tag_manager.h"
#include "data/fighters/db_my_fighter.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/input.h"
#include "engine/scene/time.h"
#include "engine/ui/geometry.h"
#include "engine/ui/inspection.h"
#include "engine/ui/rect.h"
#include "shell/kit/kit.h"

namespace {

using campaign::Side;
using campaign::Turn;
using testing::ElementsAre;

using BattleRules = EngineTest;

/// Where a thing of the field is seen, in screen pixels.
Box Seen(const std::vector<Vec3>& corners) {
  // The box starts inside out, so the first corner sets both of its ends. Without corners it would
  // stay that way.
  Box box{Vec2(1e9f), Vec2(-1e9f)};
  for (const Vec3& corner : corners) {
    const Vec2 point = Camera::Main()->WorldToScreen(corner);
    box = {glm::min(box.min, point), glm::max(box.max, point)};
  }
  return box;
}

// Takes the bounds of each mesh below the model, places them in the world and projects all their
// corners, so parts that stick out count as well.
Box SeenModel(Object& model) {
  std::vector<Vec3> corners;
  for (const MeshRenderer* part : model.GetAllInChildren<MeshRenderer>()) {
    const Bounds box = part->mesh->GetBounds().Transformed(part->object.WorldMatrix());
    // The three bits of i choose between the two ends on x, y and z: 5 is 101 in binary and gives
    // the largest x, the smallest y and the largest z.
    for (int i = 0; i < 8; ++i) {
      corners.emplace_back(i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y, i & 4 ? box.max.z : box.min.z);
    }
  }
  // The box of a posed, turned model is larger than what is seen of it.
  const Box box = Seen(corners);
  // Takes 6 percent off each side: a box from 100 to 200 pixels becomes one from 106 to 194.
  return {box.PointAt(Vec2(0.06f)), box.PointAt(Vec2(0.94f))};
}

/// A picture that faces the camera: around its middle, of that size in world units.
Box SeenFacing(Vec3 middle, Vec2 size) {
  // Two opposite corners are enough, because the picture's sides run along the camera's own right
  // and up.
  const Vec3 right = Camera::Main()->object.Right() * size.x / 2.0f, up = Camera::Main()->object.Up() * size.y / 2.0f;
  return Seen({middle - right - up, middle + right + up});
}

bool Overlap(const Box& a, const Box& b) { return !a.Within(b).IsEmpty(); }

TEST_F(BattleRules, TheFastestActFirstAndTiesGoToOpponentsAndLaterPlaces) {
  // The owned fighter with 90 leads. Three share a speed of 50: the opponent goes first, then
  // owned place 1, then place 0. The opponent with 10 comes last.
  EXPECT_THAT(campaign::TurnOrder(std::array{50, 50, 90}, std::array{50, 10}),
              ElementsAre(Turn{Side::Owned, 2}, Turn{Side::Opponent, 0}, Turn{Side::Owned, 1}, Turn{Side::Owned, 0},
                          Turn{Side::Opponent, 1}));
}

TEST_F(BattleRules, TheFrontRowDrawsTheBlows) {
  using List = std::vector<int>;
  // Places 0 and 1 are the front row and share 80, each place behind gets 5, and the fallen get 0.
  // When one of the front has fallen, the other takes the whole 80. A team of one gets 100, but
  // the last one standing of a larger team keeps 80.
  for (const auto& [healths, weights] : {std::pair<List, List>{{9}, {100}},
                                         {{9, 9, 9, 9, 9, 9}, {40, 40, 5, 5, 5, 5}},
                                         {{0, 9, 9}, {0, 80, 5}},
                                         {{9, 0, 0}, {80, 0, 0}}}) {
    EXPECT_EQ(campaign::TargetWeights(healths), weights);
  }
  // With nobody there, or nobody alive, there is no target, and the answer is -1.
  EXPECT_EQ(campaign::ChooseTarget(List{}), -1);
  EXPECT_EQ(campaign::ChooseTarget(List{0, 0}), -1);

  // Weights of 5 and 5, less the last point: five draws in nine against four.
  std::array<int, 4> hits{};
  // Of 9000 draws, 4000 are expected at place 3 and 5000 at place 2. The standard deviation is
  // about 47, so a margin of 200 leaves chance little room. An answer of -1 would make at() throw.
  for (int draw = 0; draw < 9000; ++draw) ++hits.at(campaign::ChooseTarget(List{0, 0, 9, 9}));
  EXPECT_EQ(hits[0] + hits[1], 0);
  EXPECT_NEAR(hits[3], 4000, 200);
}

TEST_F(Campaign, ExchangesKeepTheirPaceAndANewPlayerWinsTheFirstBattle) {
  EnterBattle();
  const auto finn = Battle().ownedDragon.at(0), enemy = Battle().opponentDragon.at(0);
  const Ref<Object> model = finn->fighterNode->animFighter;
  // Returns the game time that passed until the condition held. The measurements below form a
  // chain, each starting where the one before it ended, so none can be moved or left out alone.
  const auto secondsUntil = [&](const std::function<bool()>& condition) {
    const double start = Time::Now();
    game.WaitUntil(condition);
    return Time::Now() - start;
  };
  EXPECT_EQ(Battle().imgBackground->sprite->name, "Images/Fight/Stage/fight-stage-background-1");
  // The label puts a 0 behind the health, so a health of 25 reads as 250.
  EXPECT_EQ(enemy->fighterNode->lblHealth->text, fmt::format("{0}0/{0}0", enemy->maxHealth));

  EXPECT_NEAR(secondsUntil([&] { return finn->fightSequence == FightSequence::Approaching; }), 0.1, 0.02);
  EXPECT_NEAR(secondsUntil([&] { return enemy->health < enemy->maxHealth; }), 0.7, 0.02);
  EXPECT_EQ(game.Text("lblComentry"), "Finn went for a hit attack.");
  // It struck beside the enemy, and has just begun to swim home.
  const Vec3 strike = enemy->fighterNode->fighterHolder->Position() + Vec3(-0.5f, 0, -0.25f);
  const float way = glm::distance(finn->fighterNode->fighterHolder->Position(), strike);
  EXPECT_LT(glm::distance(model->Position(), strike), 0.2f * way);
  EXPECT_EQ(enemy->maxHealth - enemy->health, Battle().fightAttributes.HpMinusForFight(1, 0));
  EXPECT_EQ(enemy->fighterNode->lblHealth->text, fmt::format("{}0/{}0", enemy->health, enemy->maxHealth));
  EXPECT_NEAR(secondsUntil([&] { return Battle().selectedSide == Side::Opponent; }), 0.3, 0.02);
  // Forward has a length of 1, so an x above 0.99 means that the model is within about 8 degrees
  // of facing along x again.
  EXPECT_GT(model->Forward().x, 0.99f);

  game.WaitUntil([&] { return enemy->health == 0; });
  EXPECT_NEAR(secondsUntil([&] { return !enemy->nodeFighter->IsActive(); }), 0.6, 0.02);
  EXPECT_NEAR(secondsUntil([&] { return game.Sees("VICTORY!"); }), 0.1, 0.02);
  // The enemy must have struck back, or the win would say little about the exchange.
  EXPECT_LT(finn->health, finn->maxHealth);
}

TEST_F(Campaign, EarlyChampionsLookGrownAndASlowDeviceGetsTheSmallStage) {
  SkipBattles(4);
  // Set before the battle is entered, since the picture of the stage has been chosen by the time
  // the test looks at it.
  App().isLowDevice = true;
  EnterBattle();
  const FighterObjects& helper = *Battle().opponentDragon.at(1);
  // The age of 4 is only remarkable at a low level, so the test insists on one below 11.
  ASSERT_LT(helper.productLevel, 11);
  EXPECT_EQ(helper.ageLevel, 4);
  EXPECT_FLOAT_EQ(helper.fighterNode->animFighter->LocalScale().x, 0.25f * 1.15f);
  EXPECT_EQ(Battle().ownedDragon.at(0)->ageLevel, 1);
  EXPECT_EQ(Battle().imgBackground->sprite->name, "Images/Fight/LowResulation/fight-stage-background-1");
}

TEST_F(Campaign, EveryStageHasBothPictures) {
  // Stage 13 is checked even if no battle names it; the set drops the repeats among the others.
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
  // Long enough for blows to fall, the first of which lands about 0.8 seconds into a fight.
  game.Wait(2.5);
  LeaveBy("btnCross");
  EXPECT_EQ(game.Coins(), coins);
  EXPECT_EQ(MapData::GetCurrentMapData(true)->battleId, 1);
}

TEST_F(Campaign, EveryModelPlateAndNumberReadsForEveryTeamSize) {
  const std::pair<int, int> sides[]{{1, 1}, {2, 2}, {3, 4}, {5, 5}, {6, 6}};
  for (const char* window : {"540x960", "486x1080", "960x540"}) {
    for (const auto& [owned, opponents] : sides) {
      SCOPED_TRACE(fmt::format("{} against {} in {}", owned, opponents, window));
      game.Quit();
      // Each combination starts from a new player. The game has quit by then, so it is not using
      // the files that are removed.
      for (const auto& entry : std::filesystem::directory_iterator(dataFolder.path)) remove_all(entry.path());
      game.options.window = *platform::WindowSize::Parse(window);
      LaunchToStartScreen();
      // Five creatures join Finn, which makes the six of the largest team. Those from place owned
      // onwards are then taken out of the team again.
      Give({2375, 2317, 2864, 2338, 2347}, 30);
      const auto team = ProductData::GetFighterList(BattleType::Campaign);
      for (size_t place = owned; place < team.size(); ++place) team[place]->myFighter.RemoveFighterFromTeam(1);
      SkipBattles(21);
      campaign::CurrentBattle()->PrepareFight();
      // The battle's own opponents go, so that the loop below can put in exactly the number
      // wanted.
      DBMyFighter::DeleteOpponentDatabase();
      for (const int id : std::vector{2301, 2317, 2375, 2338, 2347, 2864}) {
        // The list is counted again before each addition, so the loop stops adding at the right
        // size: for 4 opponents the first four ids are used.
        if (static_cast<int>(ProductData::GetOpponentFighterList(App().selectedBattle).size()) < opponents)
          ProductData::CreateOpponentFighterInDatabase(id, 30, App().selectedBattle);
      }
      Open(Panel::FightDragonAuto);
      ASSERT_EQ(Battle().ownedDragon.size(), owned);
      ASSERT_EQ(Battle().opponentDragon.size(), opponents);

      std::vector<std::pair<std::string, Box>> seen;
      for (const auto* side : {&Battle().ownedDragon, &Battle().opponentDragon}) {
        for (const auto& fighter : *side) {
          const FighterNode& node = *fighter->fighterNode;
          const Object& plate = *node.imgProgressBarBack->object.Parent();
          seen.emplace_back(node.bodyFighter->name + " model", SeenModel(*node.animFighter));
          // The plate's size is in its own units and is brought to world units by its scale.
          seen.emplace_back(node.bodyFighter->name + " plate",
                            SeenFacing(plate.Position(), plate.Require<Rect>().Size() * plate.WorldScale().x));
        }
      }
      const Box screen{Vec2(0), Screen::Size()};
      for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_TRUE(screen.Contains(seen[i].second)) << seen[i].first;
        // Starting at i + 1 compares each pair once. Six against six gives 24 boxes, a model and a
        // plate for each fighter, and so 276 pairs.
        for (size_t j = i + 1; j < seen.size(); ++j) {
          EXPECT_FALSE(Overlap(seen[i].second, seen[j].second)) << seen[i].first << " and " << seen[j].first;
        }
      }

      // Each plate's words stand clear of the title's band and number and of the commentary, and read at arm's length.
      std::vector<std::pair<std::string, Box>> interface;
      for (const char* name : {"band", "number", "lblComentry"}) {
        for (const Object* object : game.Find(name)) {
          const Rect& rect = object->Require<Rect>();
          const Vec2 half = rect.Size() * Vec2(object->WorldScale()) / 2.0f;
          interface.emplace_back(name, Box{Vec2(rect.Center()) - half, Vec2(rect.Center()) + half});
        }
      }
      // If one of the names were no longer found, the checks for overlap would pass without having
      // compared anything.
      ASSERT_EQ(interface.size(), 3);
      // Turns heights on the game's screen into pixels of the window: with a screen 1920 high and
      // a window of 960, the factor is 0.5 and capitals of 40 count as 20.
      const float toWindow = static_cast<float>(game.options.window.height) / Screen::Height();
      for (const ui::TextOnScreen& text : ui::VisibleTexts()) {
        if (text.path.find("FighterNode/plate") == std::string::npos) continue;
        EXPECT_GE(text.capHeight * toWindow, SmallestCapitals(game.options.window) - 0.05f)
            << text.path << " \"" << text.text << "\"";
        for (const auto& [name, box] : interface) EXPECT_FALSE(Overlap(text.box, box)) << text.text << " and " << name;
      }

      // The first blow's number stands beside the fighter that it hurts, once that one is home again.
      ASSERT_TRUE(game.WaitUntil([&] { return !game.Find("txtDamage").empty(); }, 3));
      game.Wait(0.15);
      // The selected side is the one that strikes, so the fighter that is hurt is the selected one
      // of the other side.
      const auto& hurt = Battle().selectedSide == Side::Owned ? Battle().opponentDragon[Battle().selectedOpponentDragon]
                                                              : Battle().ownedDragon[Battle().selectedOwnedDragon];
      const Text& number = game.Find("txtDamage").front()->Require<Text>();
      const Box numberBox =
          SeenFacing(number.object.Position(), number.Layout().extent.Size() * number.object.WorldScale().x);
      EXPECT_TRUE(screen.Contains(numberBox));
      EXPECT_FALSE(Overlap(numberBox, SeenModel(*hurt->fighterNode->animFighter)));
    }
  }
}

TEST_F(Campaign, TwoAloneFillTheStageAndTheKnockOutIsSeenBeforeTheResultComesInOverIt) {
  EnterBattle();
  const auto finn = Battle().ownedDragon.at(0), enemy = Battle().opponentDragon.at(0);
  // Both models have to be wide, as a camera drawn back for larger teams would leave a pair
  // looking small.
  for (const auto* fighter : {&finn, &enemy}) {
    const Box seen = SeenModel(*(*fighter)->fighterNode->animFighter);
    EXPECT_GT(seen.Size().x, 0.4f * Screen::Width()) << (*fighter)->fighterNode->bodyFighter->name;
  }

  ASSERT_TRUE(game.WaitUntil([&] { return enemy->health == 0; }, 30));
  game.Wait(0.2);
  EXPECT_TRUE(game.Sees("K.O.!"));
  // This look comes 0.55 seconds after the knock-out, shortly before the 0.6 at which the beaten
  // fighter is taken off the field.
  game.Wait(0.35);
  EXPECT_LT(enemy->fighterNode->animFighter->Up().y, 0) << "it rolls belly up";
  int framesShown = 0;
  const double sharpest =
      SharpestChange(3 * 60, [&] { return !game.Find("FightWinLoose").empty() && ++framesShown > 30; });
  ASSERT_GT(framesShown, 30);
  EXPECT_LT(sharpest, 0.2) << "the result cuts in";

  game.TapWhenReady("btnCollect");
  EXPECT_LT(SharpestChange(90, [] { return Levels::Current() == "0"; }), 0.2) << "the loading panel cuts in";
}

TEST_F(Campaign, AnEmptySideIsAResultAndAnEmptyFieldWaits) {
  // Finn is the only fighter, so the player's side is now empty and the battle is lost without a
  // blow.
  App().allProductData.at(0)->myFighter.RemoveFighterFromTeam(1);
  EnterBattle();
  game.Wait(0.2);
  EXPECT_TRUE(game.Sees("DEFEAT"));
  LeaveBy("btnRetry");

  // Finn is still out of the team, so both sides are empty now. No winner can be named, and the
  // fight must stay open until the player leaves it.
  DBMyFighter::DeleteOpponentDatabase();
  Open(Panel::FightDragonAuto);
  game.Wait(2);
  EXPECT_TRUE(game.Find("FightWinLoose").empty());
  LeaveBy("btnCross");
}

}  // namespace
