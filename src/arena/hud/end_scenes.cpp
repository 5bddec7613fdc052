#include "arena/hud/game_leader_board.h"
#include "arena/hud/game_panel.h"
#include "arena/match/game_manager.h"
#include "arena/prey/boat.h"
#include "arena/sharks/camera_controller.h"
#include "arena/sharks/player_canvas.h"
#include "arena/sharks/player_controller.h"
#include "arena/sharks/visual_rotator.h"
#include "core/delimited_text.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/random.h"
#include "engine/ui/off_screen_indicator.h"
#include "shell/creatures/anim_pre_fabs_list.h"
#include "shell/effects/effects.h"
#include "shell/kit/kit.h"
#include "shell/sound/sound_manager.h"

namespace {

GameManager& Game() { return *GameManager::Instance; }
SoundManager& Sounds() { return *SoundManager::sharedInstance; }

/// Answers the turn.
Tween FlyCameraTo(const Object& pose, float seconds, Ease ease = Ease::OutQuad) {
  Object& camera = Game().gameCamera->object;
  Game().cameraController->playerCanvas->object.SetActive(false);
  tween::Move(camera, pose.Position(), seconds).SetEase(ease);
  return tween::RotateTo(camera, pose.Rotation(), seconds).SetEase(ease);
}

/// How much higher than its curve a flight crosses the shore.
constexpr float kLandClearance = 170;
/// The wait for a killed-in-action result above the water.
constexpr float kBlownUpSeconds = 5;

/// A bonus match leaves for its result half-way through its closing scene, so the scene is nearly done by then.
Ease ClosingEase() { return Game().gameType == GameType::Bonus ? Ease::OutCubic : Ease::OutQuad; }

/// From the arena up over the far shore and down to the islet, along a curve that clears the tallest of every shore,
/// looking more and more at the islet. A `hurry` above 1 covers most of the way early: a bonus match leaves for its
/// result after half the flight, and the roast is worth more of the time than the sea.
Tween FlyCameraOverShore(Component& owner, const Object& pose, float seconds, float hurry) {
  Object& camera = Game().gameCamera->object;
  Game().cameraController->playerCanvas->object.SetActive(false);
  const Vec3 from = camera.Position(), to = pose.Position();
  const Vec3 rise{from.x * 0.5f, 190, 150}, fall{0, 95, to.z - 57};
  const Vec3 focus = to + pose.Forward() * 26.0f;
  const Quat fromTurn = camera.Rotation();
  return tween::Value(owner, 0, 1, seconds,
                      [=, &camera](float t) {
                        const float p = hurry > 1 ? 1 - std::pow(1 - t, hurry) : Eased(Ease::InOutSine, t);
                        const float q = 1 - p;
                        // Lifted over the land, so that its hills pass far below rather than fill the picture.
                        const float lift =
                            kLandClearance * glm::pow(std::sin(glm::pi<float>() * std::min(1.0f, p / 0.7f)), 2.0f);
                        camera.SetPosition(q * q * q * from + 3 * q * q * p * rise + 3 * q * p * p * fall +
                                           p * p * p * to + lift * kUp);
                        camera.LookAt(focus);
                        camera.SetRotation(Slerp(fromTurn, camera.Rotation(), glm::smoothstep(0.0f, 0.5f, p)));
                      })
      .SetEase(Ease::Linear);
}

/// The prey dart away from `centre` and dwindle into the distance, rather than vanish, and are gone once out of sight.
void ScatterPrey(Component& owner, Vec3 centre) {
  constexpr float kScatterSeconds = 0.9f;
  Object& container = *Game().NPCContainer;
  for (int each = 0; each < container.ChildCount(); ++each) {
    Object& prey = container.Child(each);
    Vec3 away = prey.Position() - centre;
    away.y = 0;
    away = glm::length(away) > 0.5f ? Normalized(away) : prey.Forward();
    tween::RotateTo(prey, LookRotation(away), 0.25f);
    tween::Move(prey, prey.Position() + 30.0f * away, kScatterSeconds).SetEase(Ease::InQuad);
    tween::Scale(prey, 0.0f, kScatterSeconds).SetEase(Ease::InCubic);
  }
  owner.CallAfter(kScatterSeconds, [] { Game().NPCContainer->SetActive(false); });
}

void Dress(const std::vector<Ref<MeshRenderer>>& people) {
  const TextureRef dress = Random::Pick(Game().walkingHumanDress);
  for (const auto& person : people) person->material.SetTexture("_MainTex", dress);
}

}  // namespace

void GamePanel::BeginEndScene() {
  isTimeOver = true;
  for (auto* indicator : Game().botManager->GetAllInChildren<IndicatorTarget>()) indicator->SetEnabled(false);
}

void GamePanel::BeachTimeOutScene() {
  BeginEndScene();
  GameManager& game = Game();
  game.endBeachSequence->SetActive(true);
  FlyCameraOverShore(*this, *game.endBeachSequenceCamPosition, 3, game.gameType == GameType::Bonus ? 4 : 0);
  Instantiate(Random::Pick(game.endBeachSharks), game.endBeachSequence.Get());
  Dress(game.walkingHumanMaterial);
  Dress(game.standingHumanMaterial);
  game.txtEndSceneDialog->text = Random::Pick(game.txtEndSceneDialogs);
  Sounds().PlaySFX(Sounds().upperWaterWinningAnimSound);
}

void GamePanel::SlideScene() {
  BeginEndScene();
  Sounds().PlaySFX(Sounds().endSceneBgMusic);
  Game().canJump = true;
  Game().border1->SetActive(false);
  Game().border2->SetActive(false);

  // Everyone else clears the course.
  Game().NPCContainer->SetActive(false);
  Game().botManager->SetActive(false);
  for (Boat* boat : Game().upperWaterMap->GetAllInChildren<Boat>()) boat->object.SetActive(false);
  Game().slideStage->SetActive(true);
}

Routine GamePanel::enableRamps() {
  co_await Seconds(0.1f);

  const GameManager& game = Game();
  for (const auto& prop : {game.fatlady, game.poolFloat, game.jumpPoint, game.jumpPoint1, game.finishBoxes})
    prop->SetActive(true);
  turn = true;
  tween::Move(game.jumpPoint, tween::Y, 0.1f, 1);
  tween::Move(game.finishBoxes, tween::Y, 7.76f, 1);
  tween::Move(game.poolFloat, tween::Y, -0.0899992f, 1);
}

void GamePanel::UnderWaterWinScene() {
  BeginEndScene();
  GameManager& game = Game();
  Sounds().PlaySFX(Sounds().underWaterWinningAnimSound);
  game.endPodium->SetActive(true);
  ScatterPrey(*this, game.endPodium->Position());

  // A bonus match has nobody else for the podium, and leaves for its result after 1.5 s, so there the winner takes
  // a stand of its own and is settled on it by then.
  const bool isAlone = game.gameType == GameType::Bonus;
  const float flight = isAlone ? 1.3f : 2, swim = isAlone ? 1.2f : 3;
  FlyCameraTo(isAlone ? *game.endSoloCameraPosition : *game.endUnderWaterCameraPosition, flight, ClosingEase())
      .OnComplete(*this,
                  [this] { gameEndConfetti = Instantiate(Game().gameEndConfetti).SetRotation(Euler(120, 0, 0)); });

  GameLeaderBoard& ranking = goLeaderBoard->Require<GameLeaderBoard>();
  ranking.Sort();
  for (size_t place = 0; place < ranking.playersList.size(); ++place) {
    PlayerController& shark = *ranking.playersList[place];
    const bool isOnPodium = place < game.endSharksPositions.size();
    shark.object.SetActive(isOnPodium);
    if (!isOnPodium) continue;

    shark.TakePlaceOnPodium(isAlone ? *game.endSoloPosition : *game.endSharksPositions[place], swim, ClosingEase());
  }
}

Routine GamePanel::KilledInActionCutScene() {
  co_await Seconds(1);

  BeginEndScene();
  GameManager& game = Game();
  Sounds().PlaySFX(Random::Pick(Sounds().upperWatrerLooseSfx));
  game.endBBQSequence->SetActive(true);
  FlyCameraOverShore(*this, *game.endBBQSequenceCamPosition, 3, 3);

  Object& roast = AnimPreFabsList::Instance->GetAnimObject(ParseInt(game.playerClone->name), game.playerAgeLevel, false,
                                                           game.endBBQSequence.Get());
  const Object& spot = *game.transformBBQFish;
  roast.SetPosition(spot.Position()).SetLocalRotation(spot.LocalRotation()).SetLocalScale(spot.LocalScale());
  roast.GetInChildren<Animator>()->SetBool("isDead", true);
  roast.SetParent(game.bbqStick.Get());
}

Routine GamePanel::BlownUpScene() {
  BeginEndScene();
  GameManager& game = Game();
  const Ref<PlayerController> shark = game.PlayerShark();
  game.cameraController->playerCanvas->object.SetActive(false);

  // Thrown up by the blast, it comes down belly up with a splash and floats there, smoking.
  const Vec3 spot = shark->object.Position();
  const float size = 0.8f + 0.6f * shark->scale;
  tween::Jump(shark->object, spot, 3.5f * size, 1, 0.9f).OnComplete(*this, [shark, spot, size] {
    fx::Play(fx::Splash(), spot, size);
    tween::Move(shark->object, tween::Y, spot.y - 0.3f, 1.2f).SetEase(Ease::InOutSine).SetLoops(kForever, Loop::Yoyo);
  });
  fx::AddEmitter(shark->object.AddChild("smoke", {0, 1.5f, 0}),
                 {.sprite = fx::Particle("puff"),
                  .rate = 5,
                  .loops = true,
                  .area = {0.6f, 0.2f, 0.6f},
                  .cone = 15,
                  .speed = {3.5f, 5},
                  .life = {1, 1.5f},
                  .size = {0.5f * size, 0.9f * size},
                  .growth = 2.4f,
                  .spin = {-40, 40},
                  .colors = {WithAlpha(Rgb(0x7A86A8), 0.75f), WithAlpha(Rgb(0x5C6480), 0.75f)},
                  .fadeIn = 0.15f,
                  .fadeOut = 0.6f});

  // Down from the follow camera to a close look from the side, turning slowly round it until the result comes.
  Object& camera = game.gameCamera->object;
  // A wide screen's view is shallower, so it comes in closer there.
  const Vec3 from = camera.Position() - spot, close = Vec3(9, 7, -11) * size * (kit::IsWide() ? 0.6f : 1.0f);
  tween::Value(*this, 0, 1, kBlownUpSeconds, [=, &camera](float t) {
    const float p = Eased(Ease::InOutSine, std::min(1.0f, t / 0.6f));
    const Quat turn = Euler(0, -25 * t, 0);
    camera.SetPosition(spot + turn * glm::mix(from, close, p));
    camera.LookAt(spot + p * 0.6f * kUp);
  }).SetEase(Ease::Linear);

  co_await Seconds(1);
  Sounds().PlaySFX(Random::Pick(Sounds().upperWatrerLooseSfx));
}

void GamePanel::KilledUnderWater() {
  BeginEndScene();
  Sounds().PlaySFX(Sounds().underWaterLosingAnimSound);
  const Ref<PlayerController> shark = Game().PlayerShark();
  const Vec3 model = shark->visuals->Position();
  const Ref<Object> hook = Instantiate(Game().fishingHookPrefab).SetPosition(model + 15.0f * kUp);

  ScatterPrey(*this, model);
  shark->visuals->Find("wake")->SetActive(false);
  for (auto* plate : Game().botManager->GetAllInChildren<PlayerCanvas>()) plate->object.SetActive(false);
  Object& closeUp = Object::Create("hookView").SetPosition(model + Vec3(0, 9, -19) * (0.8f + 0.6f * shark->scale));
  closeUp.LookAt(model + 5.0f * kUp);
  FlyCameraTo(closeUp, 1.2f);

  const auto bite = [shark, hook] {
    shark->object.SetParent(hook.Get());
    shark->animator->SetEnabled(false);
    shark->SetEnabled(false);
    tween::MoveLocal(shark->object, {0, -3.4f * shark->visuals->WorldScale().x, 0}, 0.5f);
    shark->visuals->Require<VisualRotator>().SetEnabled(false);
    tween::RotateTo(shark->visuals, Euler(-90, 90, 0), 0.5f);
  };
  tween::Sequence(*this)
      .Append(tween::Move(hook, tween::Y, model.y + 3, 1.5f))
      .AppendCallback(bite)
      .Append(tween::Move(hook, tween::Y, model.y + 25, 2.5f).SetEase(Ease::InQuad))
      .AppendCallback([hook] { hook->SetActive(false); });
}
