#include <cstdlib>

#include "arena/hud/game_leader_board.h"
#include "arena/prey/human_spawner.h"
#include "arena/prey/prey_templates.h"
#include "arena/prey/start_firing.h"
#include "arena/result/panel_game_over.h"
#include "arena/result/spin_meter_level_complete.h"
#include "arena/scenery/sea_beach_manager.h"
#include "arena/sharks/player_canvas.h"
#include "arena/slide/fat_lady_fly.h"
#include "arena/slide/timer_slider.h"
#include "arena_test.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspection.h"
#include "platform/window.h"
#include "shell/creatures/skinned_mesh_flare_deformer.h"

namespace {

/// Whether almost all of a frame is one smooth surface, as when the camera is inside a model and sees one face of it
/// from edge to edge. Water, sand, crowds and even a clear sky have enough detail to stay below the mark.
bool IsFlat(const std::vector<uint8_t>& rgba, int width) {
  const size_t row = 4 * width;
  size_t smooth = 0, all = 0;
  for (size_t at = 0; at + row + 8 < rgba.size(); at += 4, ++all) {
    int step = 0;
    for (int channel = 0; channel < 3; ++channel) {
      step = std::max({step, std::abs(rgba[at + channel] - rgba[at + 8 + channel]),
                       std::abs(rgba[at + channel] - rgba[at + row + channel])});
    }
    smooth += step <= 2;
  }
  return smooth > 0.9 * all;
}

enum class Close { Win, Killed, Slide, Missile };

struct Ending {
  std::string name;
  GameMode mode;
  Close how;
  bool isBonus = false;
  /// Of the tap meter at take-off, and the shark's flare.
  float fill = 0;
  float fatness = 1;
};

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

/// Films at ten frames a second. With TIDECROWN_FILM=FOLDER it keeps the frames there, at the size that
/// TIDECROWN_FILM_WINDOW gives.
class Filmed : public Arena {
 protected:
  void SetUp() override {
    if (const char* window = std::getenv("TIDECROWN_FILM_WINDOW"))
      game.options.window = *platform::WindowSize::Parse(window);
    if (const char* folder = std::getenv("TIDECROWN_FILM")) film = folder;
  }

  void Play(const Ending& ending, int setting) {
    Scenario scenario{.remote = {{"SlideCutsceneEnabled", ending.how == Close::Slide ? "1" : "0"}}};
    if (ending.isBonus) scenario.preferences.emplace_back("GameType", "Bonus");
    StartEmptyMatch(ending.mode, scenario);
    ChooseSetting(ending.mode, setting);
    game.Wait(0.5);

    if (ending.how == Close::Killed) {
      MeetBot(0);
    } else if (ending.how == Close::Missile) {
      FireMissile();
    } else {
      GamePanel::sharedInstance->totalTime = 0;
    }
    // A missile's end has no closing scene of its own.
    if (ending.how == Close::Missile) {
      ASSERT_TRUE(game.WaitUntil([] { return Match().isGameOver; }, 3));
    } else {
      ASSERT_TRUE(game.WaitUntil([] { return GamePanel::sharedInstance->isTimeOver; }, 3));
    }
  }

  /// A police missile, launched just ahead of the player's shark.
  void FireMissile() {
    Object& post = Instantiate(ShooterTemplate(), {0, 0, -95}, kNoRotation);
    Instantiate(post.Require<StartFiring>().BulletPrefab, Shark().object.Position() + Vec3(0, 1, 8), kNoRotation);
    post.Destroy();
  }

  /// One of the three shores, or of the three sea floors.
  static void ChooseSetting(GameMode mode, int setting) {
    if (mode == GameMode::UpperWater) {
      auto& beaches = SeaBeachManager::Instance->SeaBeachList;
      for (size_t each = 0; each < beaches.size(); ++each)
        beaches[each].seaBeah->SetActive(static_cast<int>(each) == setting);
    } else {
      auto& floors = Match().underWaterEnvironmentList;
      for (size_t each = 0; each < floors.size(); ++each) floors[each]->SetActive(static_cast<int>(each) == setting);
    }
  }

  /// Frames every tenth of a second for so long, and answers the flat ones.
  std::vector<std::string> Film(const std::string& take, double seconds, const std::function<void()>& beat = {}) {
    std::vector<std::string> flat;
    for (int frame = 0; frame < seconds * 10; ++frame) {
      game.Wait(0.1);
      if (beat) beat();
      const auto pixels = game.Picture();
      const std::string name = fmt::format("{}_{:03}", take, frame);
      if (IsFlat(pixels, game.options.window.width)) flat.push_back(name);
      if (!film.empty()) platform::SavePng(film / (name + ".png"), pixels, game.options.window);
    }
    return flat;
  }

  std::string Size() const { return fmt::format("{}x{}", game.options.window.width, game.options.window.height); }

  std::filesystem::path film;
};

/// Every closing scene of the arena, from the end of the match to the result screen.
class ClosingScenes : public Filmed, public testing::WithParamInterface<std::tuple<Ending, int>> {
 protected:
  std::string Take() const {
    const auto& [ending, setting] = GetParam();
    return fmt::format("{}_{}_{}", ending.name, setting, Size());
  }
};

TEST_P(ClosingScenes, NeverShowTheInsideOfAModel) {
  const auto& [ending, setting] = GetParam();
  Play(ending, setting);

  const auto steerTheFlight = [&] {
    const PlayerController& shark = Shark();
    if (ending.how != Close::Slide || !shark.camEnabled) return;
    // Before the take-off: the meter's fill and the shark's fatness that choose the box.
    Match().fatlady->Require<FatLadyFly>().ts->img->fillAmount = ending.fill;
    if (shark.skd) shark.skd->Multiplier = ending.fatness;
  };
  EXPECT_THAT(Film(Take(),
                   ending.how == Close::Slide ? 13
                   : ending.isBonus           ? 2.5
                                              : 6,
                   steerTheFlight),
              testing::IsEmpty());
}

const Ending kEndings[] = {
    {"party", GameMode::UpperWater, Close::Win},
    {"barbecue", GameMode::UpperWater, Close::Killed},
    {"bonusAbove", GameMode::UpperWater, Close::Win, true},
    {"podium", GameMode::UnderWater, Close::Win},
    {"hook", GameMode::UnderWater, Close::Killed},
    {"bonusUnder", GameMode::UnderWater, Close::Win, true},
    {"slide12", GameMode::UpperWater, Close::Slide, false, 0.1f},
    {"slide14", GameMode::UpperWater, Close::Slide, false, 0.3f},
    {"slide17", GameMode::UpperWater, Close::Slide, false, 0.5f},
    {"slide19", GameMode::UpperWater, Close::Slide, false, 0.9f, 1.6f},
    {"missile", GameMode::UpperWater, Close::Missile},
};

/// Every ending on every shore and sea floor. The slide stays off the shore, so the test takes each slide on one.
std::vector<std::tuple<Ending, int>> Takes() {
  std::vector<std::tuple<Ending, int>> takes;
  const bool isFilming = std::getenv("TIDECROWN_FILM");
  for (int slide = 0; const Ending& ending : kEndings) {
    for (int setting = 0; setting < 3; ++setting) {
      if (ending.how != Close::Slide || isFilming || setting == slide % 3) takes.emplace_back(ending, setting);
    }
    slide += ending.how == Close::Slide;
  }
  return takes;
}

INSTANTIATE_TEST_SUITE_P(Arena, ClosingScenes, testing::ValuesIn(Takes()), [](const auto& info) {
  return fmt::format("{}_{}", std::get<0>(info.param).name, std::get<1>(info.param));
});

}  // namespace

namespace {

/// The name plates seen, each the box round its texts, by its shark.
std::map<PlayerController*, Box> PlatesOnScreen() {
  std::map<PlayerController*, Box> plates;
  for (const auto& seen : ui::VisibleTexts()) {
    auto* plate = seen.label->object.GetInParent<PlayerCanvas>();
    if (!plate) continue;
    auto* shark = plate->object.GetInParent<PlayerController>();
    if (!shark) shark = &GameManager::Instance->PlayerShark();
    const auto [entry, isNew] = plates.try_emplace(shark, seen.box);
    if (!isNew) entry->second = {glm::min(entry->second.min, seen.box.min), glm::max(entry->second.max, seen.box.max)};
  }
  return plates;
}

bool Overlap(const Box& a, const Box& b) { return !a.Within(b).IsEmpty(); }

TEST_F(Arena, OnThePodiumEveryBotWearsItsOwnPlateAndThePlayersIsHidden) {
  StartEmptyMatch(GameMode::UnderWater);
  // Bots from all over the arena, the player among them, so that their ways cross.
  for (size_t each = 0; each < Bots().size(); ++each) {
    Bots()[each]->object.SetPosition({-60.0f + 30 * each, 0, 40});
    Bots()[each]->score = 10 - 2 * static_cast<int>(each);
  }
  Shark().score = 9;
  GamePanel::sharedInstance->totalTime = 0;
  ASSERT_TRUE(game.WaitUntil([] { return GamePanel::sharedInstance->isTimeOver; }, 3));

  const Camera& camera = *Match().gameCamera;
  for (int frame = 0; frame < 40; ++frame) {
    game.Wait(0.1);
    const auto plates = PlatesOnScreen();
    EXPECT_FALSE(plates.contains(&Shark())) << "the player's plate is hidden, at " << frame;
    for (auto a = plates.begin(); a != plates.end(); ++a) {
      for (auto b = std::next(a); b != plates.end(); ++b) {
        EXPECT_FALSE(Overlap(a->second, b->second))
            << a->first->object.name << " and " << b->first->object.name << " at " << frame;
      }
    }
  }

  ASSERT_EQ(PlatesOnScreen().size(), 2u);
  for (const auto& each : GamePanel::sharedInstance->goLeaderBoard->Require<GameLeaderBoard>().playersList) {
    PlayerController& shark = *each;
    if (!shark.object.IsActive() || &shark == &Shark()) continue;
    const Box plate = PlatesOnScreen().at(&shark);
    const float head = camera.WorldToScreen(shark.visuals->Position()).y;
    EXPECT_LT(plate.min.y - head, 150) << "the plate floats above " << shark.object.name;
  }
}

/// On a wide screen too, where the podium stands smaller in its frame, a bot's plate leaves its face to be seen.
class OnTheWidePodium : public Arena {};

TEST_F(OnTheWidePodium, TheBotsPlatesStandClearOfTheirHeads) {
  game.options.window = {960, 540};
  StartEmptyMatch(GameMode::UnderWater);
  GamePanel::sharedInstance->totalTime = 0;
  ASSERT_TRUE(game.WaitUntil([] { return GamePanel::sharedInstance->isTimeOver; }, 3));
  game.Wait(4);

  const Camera& camera = *Match().gameCamera;
  const auto plates = PlatesOnScreen();
  ASSERT_EQ(plates.size(), 2u);
  for (const auto& [shark, plate] : plates) {
    // The eyes, a little above the middle of the body.
    const Vec3 head = camera.WorldToScreen(shark->visuals->Position() + 1.2f * kUp);
    EXPECT_FALSE(plate.Contains(Vec2(head))) << shark->object.name << " at " << head.x << ", " << head.y;
  }
}

/// A bonus match's winner stands alone on a stand of its own, and has settled there when the result opens.
TEST_F(Filmed, ABonusWinnerHasSettledOnItsStandWhenTheResultComes) {
  Play(kEndings[5], 0);
  EXPECT_THAT(game.Find("Podium"), testing::IsEmpty());
  ASSERT_TRUE(game.WaitUntil([] { return static_cast<bool>(GamePanel::sharedInstance->goGameOver); }, 3));
  EXPECT_LT(glm::distance(Shark().object.Position(), Match().endSoloPosition->Position()), 0.05f);
  EXPECT_LT(glm::distance(Match().gameCamera->object.Position(), Match().endSoloCameraPosition->Position()), 0.05f);
}

}  // namespace

namespace {

/// How much of the prey the camera sees: each one in view counts by its size.
float PreyInView() {
  const Camera& camera = *GameManager::Instance->gameCamera;
  const Object& container = *GameManager::Instance->NPCContainer;
  if (!container.IsActive()) return 0;
  float seen = 0;
  for (int each = 0; each < container.ChildCount(); ++each) {
    const Object& prey = container.Child(each);
    const Vec3 at = camera.WorldToScreen(prey.Position());
    const bool isInView = at.z > 0 && at.x >= 0 && at.y >= 0 && at.x <= 1080 && at.y <= 1920;
    if (prey.IsActive() && isInView) seen += prey.LocalScale().x;
  }
  return seen;
}

class UnderWaterEnds : public Filmed, public testing::WithParamInterface<Ending> {};

/// The fish leave the picture over a few frames, and the player's shark turns to its place as it swims there.
TEST_P(UnderWaterEnds, LetThePreySwimOffAndTheSharkTurnInItsOwnTime) {
  Scenario scenario;
  if (GetParam().isBonus) scenario.preferences.emplace_back("GameType", "Bonus");
  StartEmptyMatch(GameMode::UnderWater, scenario);
  HumanSpawner::Instance->InitSpawner(60);
  // Heading away from the camera, as a hunter does.
  Shark().visuals->SetRotation(Euler(0, 20, 0));
  game.Wait(0.5);
  GetParam().how == Close::Killed ? MeetBot(0) : void(GamePanel::sharedInstance->totalTime = 0);
  ASSERT_TRUE(game.WaitUntil([] { return Match().isGameOver; }, 3));

  float prey = PreyInView();
  ASSERT_GT(prey, 3);
  Quat facing = Shark().visuals->Rotation();
  for (int frame = 0; frame < 120; ++frame) {
    game.Wait(1.0 / 60);
    const float now = PreyInView();
    EXPECT_GT(now, 0.6f * prey - 1) << "frame " << frame;
    prey = now;
    if (GetParam().how == Close::Win) {
      EXPECT_LT(Angle(facing, Shark().visuals->Rotation()), 10) << "frame " << frame;
      facing = Shark().visuals->Rotation();
    }
    if (!film.empty() && frame % 6 == 0) {
      platform::SavePng(film / fmt::format("prey{}_{}_{:03}.png", GetParam().name, Size(), frame / 6), game.Picture(),
                        game.options.window);
    }
  }
  EXPECT_EQ(PreyInView(), 0);
}

INSTANTIATE_TEST_SUITE_P(Arena, UnderWaterEnds, testing::Values(kEndings[3], kEndings[4], kEndings[5]),
                         [](const auto& info) { return info.param.name; });

/// The five seconds before "Killed in Action": the blast, the shark thrown belly up, and a camera that comes down to
/// it and never stands still.
TEST_F(Filmed, AMissilesBlastEndsTheMatchInFullView) {
  Play(kEndings[10], 0);
  EXPECT_THAT(game.Find("Explosion"), testing::Not(testing::IsEmpty()));
  const Camera& camera = *Match().gameCamera;
  const Vec3 wreck = Shark().object.Position();
  const float from = glm::distance(camera.object.Position(), wreck);
  Vec3 was = camera.object.Position();
  for (int second = 0; second < 4; ++second) {
    game.Wait(1);
    const Vec3 seen = camera.WorldToScreen(Shark().visuals->Position());
    EXPECT_TRUE(seen.z > 0 && seen.x > 100 && seen.x < 980 && seen.y > 300 && seen.y < 1620) << second;
    EXPECT_GT(glm::distance(camera.object.Position(), was), 1) << "the camera stands still in second " << second;
    was = camera.object.Position();
  }
  EXPECT_LT(glm::distance(camera.object.Position(), wreck), 0.6f * from);
  EXPECT_LT(Shark().visuals->Up().y, -0.8f) << "belly up";
  EXPECT_FALSE(GamePanel::sharedInstance->goGameOver);
  game.Wait(1.2);
  EXPECT_TRUE(GamePanel::sharedInstance->goGameOver);
}

/// Once the shark has leapt, the empty meter goes with "TAP FAST!", though it stays on to be read.
TEST_F(Filmed, TheTapMeterLeavesWithItsWordsAtTheLeap) {
  Play(kEndings[6], 0);
  FatLadyFly& flyer = Match().fatlady->Require<FatLadyFly>();
  ASSERT_TRUE(game.WaitUntil([&] { return flyer.pause; }, 12));
  EXPECT_FALSE(flyer.tapfast->IsActive());
  game.Wait(0.5);
  EXPECT_TRUE(flyer.slider->IsActive());
  EXPECT_EQ(flyer.slider->Require<CanvasGroup>().alpha, 0);
}

class LeavingTheResult : public ClosingScenes {};

/// Paid or declined, the screen stays whole until the cut home, and the player's row never shows a false score.
TEST_P(LeavingTheResult, KeepsTheScreenWholeAndTheRowsTrue) {
  const auto& [ending, paid] = GetParam();
  Play(ending, 0);
  ASSERT_TRUE(game.WaitUntil([] { return static_cast<bool>(GamePanel::sharedInstance->goGameOver); }, 8));
  game.Wait(1.2);
  const Ref<Text> row = PanelGameOver::Instance->txtPlayerCoinAmount;
  // A bonus result has no rows.
  const std::string score = row ? row->text : "";
  if (paid) {
    auto& needle = game.Find("spinMeter").at(0)->Require<SpinMeterLevelComplete>().indicator;
    tween::KillAll(needle);
    needle->SetLocalRotation(Euler(0, 0, 40));
    game.Tap("btnWatchAd");
    WatchAdvert();
  } else {
    game.Tap("spinMeter/content/btnNext");
  }
  Film(fmt::format("{}_{}_{}", ending.name, paid ? "paid" : "declined", Size()), paid ? 1.7 : 0.7, [&] {
    // The reward is shown as what it is, added to the score.
    if (row) {
      EXPECT_TRUE(row->text == score || row->text == "+18") << row->text;
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Arena, LeavingTheResult,
                         testing::Combine(testing::Values(kEndings[0], kEndings[5]), testing::Range(0, 2)),
                         [](const auto& info) {
                           return std::get<0>(info.param).name + (std::get<1>(info.param) ? "_paid" : "_declined");
                         });

}  // namespace
namespace {

std::optional<Box> SeenBox(std::string_view pathEnd) {
  for (const auto& seen : ui::VisibleTexts()) {
    if (seen.path.ends_with(pathEnd)) return seen.box;
  }
  return std::nullopt;
}

class InTheLastSeconds : public Arena, public testing::WithParamInterface<platform::WindowSize> {};

TEST_P(InTheLastSeconds, LevellingUpKeepsClearOfTheirNumber) {
  game.options.window = GetParam();
  StartEmptyMatch(GameMode::UpperWater);
  GamePanel::sharedInstance->totalTime = 9;
  game.Wait(1.5);
  GamePanel::sharedInstance->PlayLevelUpTween();
  for (int frame = 0; frame < 12; ++frame) {
    game.Wait(0.1);
    const auto label = SeenBox("txtLevelUp"), number = SeenBox("txtLast10Sec");
    ASSERT_TRUE(number);
    if (label) {
      EXPECT_FALSE(Overlap(*label, *number)) << frame;
    }
  }
}

TEST_P(InTheLastSeconds, TheirNumberKeepsClearOfThePlayersPlate) {
  game.options.window = GetParam();
  StartEmptyMatch(GameMode::UnderWater);
  GamePanel::sharedInstance->totalTime = 3;
  for (int frame = 0; frame < 30; ++frame) {
    game.Wait(0.1);
    const auto number = SeenBox("txtLast10Sec");
    const auto plates = PlatesOnScreen();
    if (!number || !plates.contains(&Shark())) continue;
    EXPECT_FALSE(Overlap(*number, plates.at(&Shark()))) << frame;
  }
}

INSTANTIATE_TEST_SUITE_P(Arena, InTheLastSeconds,
                         testing::Values(platform::WindowSize{540, 960}, platform::WindowSize{960, 540}),
                         [](const auto& info) { return info.param.width > info.param.height ? "wide" : "tall"; });

TEST_F(Arena, ASharkNearTheCameraHasNoBiggerAPlateAndOneOffTheScreenNone) {
  StartEmptyMatch(GameMode::UpperWater);
  game.Wait(1);
  // One low on the screen, one just under its edge.
  Bots()[0]->object.SetPosition(Shark().object.Position() + Vec3(8, 0, -17));
  Bots()[1]->object.SetPosition(Shark().object.Position() + Vec3(-8, 0, -32));
  game.Wait(0.1);

  const auto plates = PlatesOnScreen();
  ASSERT_TRUE(plates.contains(&Shark()) && plates.contains(&*Bots()[0]));
  EXPECT_LE(plates.at(&*Bots()[0]).Size().y, plates.at(&Shark()).Size().y * 1.05f);
  EXPECT_FALSE(plates.contains(&*Bots()[1]));
}

}  // namespace
