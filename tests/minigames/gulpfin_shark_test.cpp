/*
 * Covers the player's shark in Gulpfin: steering, leaping, growth, damage and the hunter. Tests
 * put the shark or a bot in place, let the contacts happen over a few frames, and then read the
 * shark, its hearts and the screen. Time matters throughout, because growth, slowdowns and the
 * protection after a bite run on delays, so the waits between steps are part of what is tested.
 */
#include "engine/render/camera.h"
#include "minigame_test.h"
#include "minigames/gulpfin/player.h"
#include "minigames/gulpfin/progress_bars.h"
#include "minigames/gulpfin/time_counter.h"
#include "minigames/rivals/rb_bot_health_bar.h"

class GulpfinSharkTest : public MiniGameTest {
 protected:
  static Player& Hearts() { return Shark().Require<Player>(); }
};

TEST_F(GulpfinSharkTest, RestsUntouchedCruisesOnAShortDragAndSteersOnALongOne) {
  StartGulpfin();
  // Gives the distance covered in one second, so its parts can be compared directly with speeds.
  const auto travel = [&] {
    const Vec3 from = Shark().Position();
    game.Wait(1);
    return Shark().Position() - from;
  };
  EXPECT_EQ(travel(), Vec3(0));

  game.Down(kFinger);
  // 149 to the left is still a short drag: the shark cruises towards positive z at 3.5 a second,
  // whatever the direction. At 150 it follows the finger and turns towards negative z.
  game.Move(kFinger - Vec2(149, 0));
  EXPECT_NEAR(travel().z, 3.5f, 0.1f);
  game.Move(kFinger - Vec2(150, 0));
  EXPECT_NEAR(travel().z, -GulpfinShark().joySpeed, 0.5f);
  EXPECT_GT(GulpfinShark().visual->Up().y, 0.99f) << "it swims left upside down";

  game.Move(kFinger - Vec2(0, 300));
  game.Wait(3);
  // The sea floor is at -45, and steering on downwards must not push the shark through it.
  EXPECT_NEAR(Shark().Position().y, -45, 0.5f);
}

TEST_F(GulpfinSharkTest, LeapsOnceADiveAndFallsBackIn) {
  StartGulpfin();
  // The second round fails if the first leap leaves its state behind, for example by not giving
  // control back.
  for (int leap = 0; leap < 2; ++leap) {
    Shark().SetPosition({0, 22, 0});
    Swim({0.4f, 1}, 0.35f);
    game.Up();
    ASSERT_TRUE(GulpfinShark().jumping);

    float top = 0;
    // The wait also measures: each check raises the highest point seen, until control returns
    // after the fall.
    ASSERT_TRUE(game.WaitUntil(
        [&] {
          top = std::max(top, Shark().Position().y);
          return GulpfinShark().controlActive;
        },
        4));
    EXPECT_NEAR(top, 39.5f, 1);
    game.Wait(0.5);
    EXPECT_NEAR(Shark().Position().y, SideView::kUnderWater, 1);
    EXPECT_FLOAT_EQ(Shark().Position().x, 0);
  }
}

TEST_F(GulpfinSharkTest, SteeringAndLeapingPileUpNoTweens) {
  StartGulpfin();
  // Steering is repeated on every frame, so a tween started each time without ending the last
  // would soon go far beyond five.
  EXPECT_LE(MostTweensAddedBySwimming(), 5);
  EXPECT_TRUE(GulpfinShark().played);
}

TEST_F(GulpfinSharkTest, GrowsAndEvolvesFiveTimesAndThenWins) {
  StartGulpfin();
  PlayerControllerGF& shark = GulpfinShark();
  // One fish short of the first evolution: the shark has already grown and the camera has drawn
  // back, but its level is unchanged.
  Feed(Tag::SmallFish, 29);
  game.Wait(0.6);
  EXPECT_EQ(shark.level, 1);
  EXPECT_FLOAT_EQ(shark.visual->LocalScale().x, 2);
  EXPECT_FLOAT_EQ(Camera::Main()->fieldOfView, 62.5f);

  // Two of four hearts are lost and the evolution gives one back, which makes 3.
  Hearts().DecreaseHealth(2);
  Feed(Tag::SmallFish);
  EXPECT_EQ(game.Text("levelTxt"), "2");
  EXPECT_FLOAT_EQ(shark.speed, 1.2f);
  EXPECT_EQ(Hearts().currentHealth, 3);
  EXPECT_EQ(Hearts().progressUI->evolveImgFill->fillAmount, 0);

  const auto& bar = FindByName("PanelGame")->Require<Gulpfin::GF_EvolveBar>();
  Feed(Tag::SmallFish, 119);
  EXPECT_EQ(shark.level, 4);
  // 149 fish have been eaten, which puts this stage one short of its 30.
  EXPECT_NEAR(bar.imgFillList[4]->fillAmount, 29 / 30.0f, 1e-4f);
  // That makes 200 in all and brings the last shark. The clock goes blank, as the match no longer
  // ends by time.
  Feed(Tag::SmallFish, 51);
  EXPECT_EQ(shark.currentSahrk, shark.sharks[5]);
  EXPECT_EQ(Hearts().maxHealth, 4);
  EXPECT_EQ(game.Text("txtTimeCounter"), "");

  game.Wait(4.5);
  // Another 60 make 260, the reward shown at the end. The win itself comes a little later, so the
  // match is still open here.
  Feed(Tag::SmallFish, 60);
  EXPECT_FALSE(GulpfinMatch().isGameOver);
  game.Wait(2.6);
  EXPECT_EQ(game.Find("GF_PanelVictory").size(), 1);
  EXPECT_EQ(game.Text("txtRewardValue"), "260");
}

TEST_F(GulpfinSharkTest, AJellyfishSlowsItAndTakesItsEvolvedSpeed) {
  StartGulpfin();
  Feed(Tag::SmallFish, 65);
  game.Wait(1);
  Feed(Tag::Jelly);
  EXPECT_FLOAT_EQ(GulpfinShark().speed, 0.2f);
  EXPECT_TRUE(GulpfinShark().skeleton->IsActive());
  game.Wait(2.1);
  // The speed that returns is 1.25, not the one the shark had before it met the jellyfish.
  EXPECT_FLOAT_EQ(GulpfinShark().speed, 1.25f);
  EXPECT_TRUE(GulpfinShark().mainplayerObj->IsActive());
}

TEST_F(GulpfinSharkTest, ThreeQuickBitesKillABotOnceAndCostOneHeart) {
  StartGulpfin();
  SharkMove& bot = *Bots().at(0);
  // Each bump takes a tenth of a second, so all four fall within the time in which only one heart
  // can be lost. The bot dies at the third, and the fourth must not count as another kill.
  for (int bite = 0; bite < 4; ++bite) Bump(bot);
  EXPECT_EQ(Hearts().currentHealth, 3);
  EXPECT_EQ(game.Text("killCountTxt"), "1");
  game.Wait(0.2);
  EXPECT_EQ(game.Text("killedTxt"), bot.object.name);

  // More damage to a bot that is already dead must not run the death callback.
  bot.object.GetInChildren<RB_BotHealthBar>()->TakeDamage(35, [](Object&) { FAIL() << "it died again"; });
  game.Wait(3);
  EXPECT_FALSE(bot.object.IsActive());

  Shark().SetPosition(game.Find(Tag::HealthPickUp).at(1)->Position());
  game.Wait(0.1);
  EXPECT_EQ(Hearts().currentHealth, 4);
}

TEST_F(GulpfinSharkTest, FourHitsKillItAndTheFeedNamesTheLastBot) {
  StartGulpfin();
  const auto bots = Bots();
  // The bots take turns, since three bites would kill one. The half second after each bump lets
  // every hit cost a heart, unlike the quick bites above.
  for (const int bot : {0, 1, 0, 1}) {
    ASSERT_FALSE(GulpfinShark().isDead);
    Bump(*bots[bot]);
    game.Wait(0.5);
  }
  EXPECT_EQ(game.Text("killerTxt"), bots[1]->object.name);
  EXPECT_EQ(game.Text("killedTxt"), "You");
  game.Wait(3.2);
  EXPECT_EQ(game.Find("GF_PanelLevelFailed").size(), 1);
}

TEST_F(GulpfinSharkTest, TheHunterSleepsUntilItsLairIsEntered) {
  StartGulpfin();
  const Vec3 lair = FindByName("hunter")->Position();
  Shark().SetPosition(lair + Vec3(0, 0, 15));
  game.Wait(4);
  EXPECT_EQ(FindByName("hunter")->Position(), lair);

  // At 11.5 the lair counts as entered, where 15 left the hunter asleep. The shark is still alive
  // after 2.4 seconds and dead by 3.
  Shark().SetPosition(lair + Vec3(0, 0, 11.5f));
  game.Wait(2.4);
  EXPECT_EQ(game.Text("meter"), "11m");
  EXPECT_FALSE(GulpfinShark().isDead);
  game.Wait(0.6);
  EXPECT_TRUE(GulpfinShark().isDead);
  // Neither the warning nor the joystick stays over the killed-in-action stamp.
  EXPECT_TRUE(game.Find("hunterMarker").empty());
  EXPECT_TRUE(game.Find("fj").empty());
}
