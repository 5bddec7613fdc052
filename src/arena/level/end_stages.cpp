/*
 * Prepares the closing scenes: a beach party and a barbecue on an islet, and a podium under water.
 * AddEndStages creates each stage inactive, together with the camera views and places that the
 * manager needs at once. The costly scenery is left to a build function that runs when the stage
 * is shown. By then the match has been played, so those functions can read its type and the
 * player's shark from the manager.
 */
#include "arena/level/arena_level.h"
#include "arena/match/game_manager.h"
#include "arena/scenery/set_dressing.h"
#include "data/creatures/product_data.h"
#include "engine/render/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/random.h"
#include "shell/creatures/anim_pre_fabs_list.h"
#include "shell/effects/effects.h"
#include "shell/kit/kit.h"

namespace {

/// Out at sea, beyond the far shore.
constexpr Vec3 kIslet{0, 0, 330};
// Used for the stage and for the confetti above it, so the two move together.
constexpr Vec3 kPodium{0, 2, 0};
/// The pedestal's top stands 1.05 above its foot.
constexpr float kSoloStandScale = 1.7f;

Object& AddStage(Object& parent, std::string name, Vec3 position, std::function<void(Object&)> build) {
  Object& stage = parent.AddChild(std::move(name), position);
  // Must come before BuiltWhenShown is added, or the stage would count as shown and be built along
  // with the arena.
  stage.SetActive(false);
  stage.Add<BuiltWhenShown>(std::move(build));
  return stage;
}

Object& AddView(Object& stage, std::string name, Vec3 from, Vec3 at) {
  Object& view = stage.AddChild(std::move(name), from);
  // `from` and `at` are both given in the stage's space, but LookAt wants a world point. With the
  // map at the origin, {0, 6.5, 2} on the islet becomes {0, 6.5, 332}.
  view.LookAt(stage.TransformPoint(at));
  return view;
}

// The set must hold a marker named "Guest" and the number, since the result of Find is used
// unchecked. The number also picks the looks: guest 4 gets body 1 + 4 % 3 = 2 and dress 1 + 4 % 6
// = 5. Looks repeat after six, so guests 1 and 7 are alike.
MeshRenderer& AddGuest(Object& set, int number, std::string_view clip) {
  Object& guest = AddModel(*set.Find(fmt::format("Guest{}", number)),
                           fmt::format("Models/People/BeachGoer{}", 1 + number % 3), clip);
  // A random phase keeps guests with the same clip from moving in step.
  guest.Require<Animator>().SetPhase(Random::Value());
  auto& body = *guest.GetInChildren<MeshRenderer>();
  body.material.texture = Resources::LoadTexture(fmt::format("Models/People/Dress{}", 1 + number % 6));
  return body;
}

/// The player's creature, dancing on its tail or swimming rings in the air.
Template PartyShark(bool standsUp) {
  return {
      "partyShark", [standsUp](Object& root) {
        root.SetLocalPosition({0, standsUp ? 5.2f : 3.8f, -2}).SetLocalRotation(Euler(0, 105, 0)).SetLocalScale(1.7f);
        const GameManager& game = *GameManager::Instance;
        // stoi reads the leading digits and drops what follows, so a name such as "3(Clone)" gives
        // product "3". A name that does not begin with a number makes it throw. Both the name and
        // the age level are read when the template is instantiated, so the shark is the one just
        // played.
        Object& shark = AnimPreFabsList::Instance->GetAnimObject(
            AnimPreFabsList::Instance->GetProductPrefab(std::to_string(std::stoi(game.playerClone->name))),
            game.playerAgeLevel);
        shark.SetParent(&root, false);
        shark.SetLocalRotation(Euler(standsUp ? -35 : -8, 0, 0));
        // The bob goes up and down in 0.7 seconds, the time of one swing of the root, so the two
        // stay in step.
        tween::MoveLocal(shark, tween::Y, 0.7f, 0.35f).SetLoops(kForever, Loop::Yoyo);
        tween::RotateBy(root, {0, 45, 0}, 0.7f).SetEase(Ease::InOutSine).SetLoops(kForever, Loop::Yoyo);
      }};
}

void BuildParty(Object& stage) {
  GameManager& game = *GameManager::Instance;
  Object& set = AddModel(stage, "Models/Arena/PartySet");
  for (int guest = 1; guest <= 8; ++guest) {
    // Odd guests dance and even ones cheer, four of each. Their meshes go into the matching lists
    // of the manager.
    const bool dances = guest % 2;
    (dances ? game.walkingHumanMaterial : game.standingHumanMaterial)
        .emplace_back(AddGuest(set, guest, dances ? "dance" : "cheer"));
  }
  // The same six dresses that AddGuest picks from.
  for (int dress = 1; dress <= 6; ++dress)
    game.walkingHumanDress.push_back(Resources::LoadTexture(fmt::format("Models/People/Dress{}", dress)));
  auto& confetti = Instantiate(fx::Confetti(), &stage).SetLocalPosition({0, 2, 5}).Require<ParticleSystem>();
  // Changes this instance alone; the burst would otherwise end while the party goes on.
  confetti.settings.loops = true;
  confetti.settings.size = {0.3f, 0.55f};

  // A wide screen shows the stage lower, so there the bubble is larger, to read as well as upright.
  Canvas& speech =
      AddWorldCanvas(stage.AddChild("speech", {0, 12.6f, 0}), "canvas", {420, 110}, kit::IsWide() ? 0.03f : 0.026f);
  speech.facesCamera = true;
  Object& bubble = kit::SpeechBubble(speech.object, "bubble", Fill(), 0.62f);
  // Starts empty and exists only once the stage has been built, so a line can be written into it
  // no earlier than that.
  game.txtEndSceneDialog = kit::Body(bubble, "txtEndSceneDialog", Fill(24, 10, 24, 18), "", 36);
  kit::PopIn(bubble, 2.2f);
  // Its say had, it fades as the result comes over the party, rather than vanishing under it.
  tween::Fade(bubble.Add<CanvasGroup>(), 0, 0.3f).SetDelay(5.7f);
  // The fade starts at 5.7 seconds and takes 0.3, so the bubble is fully transparent when it is
  // removed at 6. The manager's text goes with it.
  bubble.Destroy(6);
}

void BuildBarbecue(Object& stage) {
  Object& set = AddModel(stage, "Models/Arena/BarbecueSet");
  // These guests all cheer, and unlike those of the party they are not entered in the manager's
  // lists.
  for (int guest = 1; guest <= 4; ++guest) AddGuest(set, guest, "cheer");
  AddModel(*set.Find("Cook"), "Models/People/Cook", "cook");

  Object& grill = AddModel(stage, "Models/Props/Barbecue").SetLocalPosition({0, 1, 0});
  GameManager::Instance->bbqStick = grill.Find("Spit");
  // A full turn at even speed ends where it began, so the endless loop shows no jerk.
  tween::RotateBy(grill.Find("Spit"), {360, 0, 0}, 4).SetEase(Ease::Linear).SetLoops(kForever);
  tween::Scale(grill.Find("Flames"), {1, 1.25f, 1}, 0.22f).SetLoops(kForever, Loop::Yoyo);
  // Prewarmed, so the smoke already hangs over the grill when the stage first appears.
  fx::AddEmitter(grill,
                 {.sprite = fx::Particle("puff"),
                  .rate = 7,
                  .loops = true,
                  .isPrewarmed = true,
                  .area = {2.4f, 0, 0.5f},
                  .cone = 12,
                  .speed = {1.5f, 2.5f},
                  .life = {1.6f, 2.6f},
                  .size = {0.8f, 1.3f},
                  .growth = 2.2f,
                  .spin = {-30, 30},
                  .colors = {Rgb(0xE8ECF4, 0.6f)},
                  .fadeIn = 0.2f},
                 {0, 4.6f, 1.5f});
}

void BuildPodium(Object& stage) {
  // A bonus match has a single pedestal instead of the three-step podium. The type is read here,
  // at building time, while AddEndStages sets up places and cameras for both cases.
  if (GameManager::Instance->gameType == GameType::Bonus) {
    AddModel(stage, "Models/Props/Pedestal").SetLocalScale(kSoloStandScale);
  } else {
    AddModel(stage, "Models/Props/Podium").SetLocalRotation(Euler(0, 180, 0)).SetLocalScale(1.4f);
  }
  AddModel(stage, "Models/Arena/PodiumSet");

  // The audience circles overhead.
  Object& school = stage.AddChild("school", {0, 0, 14});
  tween::RotateBy(school, {0, 360, 0}, 26).SetEase(Ease::Linear).SetLoops(kForever);
  constexpr std::array kKinds{"YellowTang", "Clownfish", "Angelfish"};
  for (int fish = 0; fish < 15; ++fish) {
    // Fifteen fish at steps of 24 degrees close the circle. The same turn is applied to place and
    // heading, so each fish keeps the same angle to the ring. The heights run 24, 26, 28, 25, 27
    // and repeat, so neighbours are not level.
    const auto bearing = Euler(0, 24.0f * fish, 0);
    AddModel(school, fmt::format("Models/Sea/{}", kKinds[fish % kKinds.size()]), "swim")
        .SetLocalPosition(bearing * Vec3(-15, 24 + fish * 7 % 5, 0))
        .SetLocalRotation(bearing)
        .SetLocalScale(1.5f);
  }
}

}  // namespace

void AddEndStages(GameManager& game) {
  game.endBeachSequence = AddStage(*game.upperWaterMap, "endBeachSequence", kIslet, BuildParty);
  game.endBeachSequenceCamPosition = AddView(*game.endBeachSequence, "camera", {0, 11, -23}, {0, 6.5f, 2});
  // The first shark stands up, the second swims.
  game.endBeachSharks = {PartyShark(true), PartyShark(false)};
  game.txtEndSceneDialogs = {"Lunch was on the house!", "I only came for a bite.", "Same time tomorrow?",
                             "No hard feelings, folks!", "Compliments to the beach!"};

  game.endBBQSequence = AddStage(*game.upperWaterMap, "endBBQSequence", kIslet, BuildBarbecue);
  game.endBBQSequenceCamPosition = AddView(*game.endBBQSequence, "camera", {0, 11, -22}, {0, 4.5f, 2});
  // Made here and not in BuildBarbecue, so that the manager has the place before the stage is
  // shown. It hangs on the stage, so it does not turn with the spit.
  game.transformBBQFish = game.endBBQSequence->AddChild("transformBBQFish", {0, 4.65f, 0});
  game.transformBBQFish->SetLocalRotation(Euler(0, 90, 0)).SetLocalScale(1.35f);

  game.endPodium = AddStage(*game.underWaterMap, "endPodium", kPodium, BuildPodium);
  // A wide screen has room beside the podium, so there the camera comes closer and the sharks stand larger than their
  // plates.
  game.endUnderWaterCameraPosition = kit::IsWide() ? AddView(*game.endPodium, "camera", {0, 12.5f, -25}, {0, 7, 0})
                                                   : AddView(*game.endPodium, "camera", {0, 16, -39}, {0, 8.5f, 0});
  // Over the blocks' tops, the winner half turned and the others turned in towards it, so that each is seen at its
  // length sitting on its block rather than head on.
  for (const auto& [place, yaw] :
       {std::pair{Vec3(0, 7.75f, 0), 150.0f}, {Vec3(-7.3f, 6.1f, 0), 130}, {Vec3(7.3f, 5.0f, 0), 230}}) {
    // Stored from the highest block down, at 7.75, 6.1 and 5.0, so the index in the list follows
    // the ranking.
    game.endSharksPositions.emplace_back(game.endPodium->AddChild("place", place).SetLocalRotation(Euler(-10, yaw, 0)));
  }
  // The pedestal's top is at 1.05 * 1.7 = 1.785, and the shark's centre goes 1.9 above it, at
  // 3.685. BuildPodium scales the pedestal by the same constant, so a change keeps the two
  // together.
  game.endSoloPosition = game.endPodium->AddChild("soloPlace", {0, 1.05f * kSoloStandScale + 1.9f, 0});
  game.endSoloPosition->SetLocalRotation(Euler(-10, 150, 0));
  game.endSoloCameraPosition = AddView(*game.endPodium, "soloCamera", {0, 9.5f, -23}, {0, 5.5f, 0});
  // One lamp on each side, both aimed at the same point above the podium's foot. As children of
  // the stage they are dark while it is hidden. The list holds the objects, which CrossCallBack
  // switches off.
  for (const float side : {-1.0f, 1.0f}) {
    Object& lamp = AddView(*game.endPodium, "spotLight", {side * 12, 28, -14}, {0, 5, 0});
    auto& light = lamp.Add<Light>();
    light.kind = Light::Kind::Spot;
    light.intensity = 0.25f;
    game.spotLights.emplace_back(lamp);
  }
  // Placed in world space, at {0, 28, -12}, rather than relative to a parent. It loops, so it
  // falls until its object is destroyed.
  game.gameEndConfetti = {"gameEndConfetti", [](Object& root) {
                            root.SetPosition(kPodium + Vec3(0, 26, -12));
                            Instantiate(fx::Confetti(), &root).Require<ParticleSystem>().settings.loops = true;
                          }};
  game.fishingHookPrefab = {"fishingHook",
                            [](Object& root) { AddModel(root, "Models/Props/FishingHook").SetLocalScale(1.6f); }};
}
