/*
 * Fills the Reefbite sea with creatures and people. AddReefbiteFish adds schools, pufferfish and
 * minnows, and AddReefbiteFolk adds gulls, divers, bathers and a beach zone; they are separate so
 * that the level can keep the fish under a parent of their own. The tables give places and kinds,
 * and the helpers turn a row into an object with a tag, a layer and a trigger, plus the component
 * that moves it. Places are given as z and y, since the action takes place at x = 0.
 */
#include "minigames/levels/reefbite_prey.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/random.h"
#include "minigames/contacts.h"
#include "minigames/levels/sealife_templates.h"
#include "minigames/scenery/markers.h"
#include "minigames/sealife/bot_behave.h"
#include "minigames/sealife/fish.h"
#include "minigames/sealife/patrollers.h"
#include "minigames/sealife/victim.h"
#include "minigames/side_view.h"
#include "shell/sound/sound_manager.h"

using Reefbite2::botBehave;
using VictimType = Gulpfin::NPC::VictimType;

namespace {

// Places are (z, y).
constexpr Vec2 kSchools[]{{-120, 12}, {-88, -22}, {-56, 4},  {-30, -32}, {22, 8},
                          {44, -14},  {72, 18},   {96, -26}, {124, 2}};
constexpr Vec2 kGulls[]{{-120, 35}, {-78, 33}, {-36, 37}, {-8, 33}, {26, 36}, {60, 32}, {98, 37}};

struct Diver {
  Vec2 place;
  const char* model;
  botBehave::botType type;
};

constexpr Diver kDivers[]{
    {{-70, -38}, "Diver", botBehave::botType::scuba},         {{10, -24}, "Diver", botBehave::botType::scuba},
    {{78, -6}, "Diver", botBehave::botType::scuba},           {{-24, 17}, "SwimmerMale2", botBehave::botType::male},
    {{52, 20}, "SwimmerFemale2", botBehave::botType::female},
};

struct Bather {
  float z;
  const char* model;
  VictimType type;
  /// To the right.
  float speed;
};

// The sign of the speed sets the way a bather faces and its size the pace; AddBather takes the two
// apart.
constexpr Bather kBathers[]{
    {-132, "Surfer2", VictimType::Surfer, 2.5f},
    {-62, "SwimmerFemale1", VictimType::Swimmer_Fleeing, -2},
    {-44, "SwimmerMale1", VictimType::Swimmer_Male, 1.5f},
    {-14, "Floater1", VictimType::Idle, 0},
    {14, "Surfer", VictimType::Surfer, 2},
    {40, "Floater2", VictimType::Idle, 0},
    {70, "FatLady", VictimType::FatLady, -0.8f},
    {96, "SwimmerFemale2", VictimType::Swimmer_Female, -1.5f},
    {128, "Police", VictimType::Police, -3},
};

/// Three fish of a kind.
Template SchoolTemplate(const Template& fish) {
  // Copies the fish template into the recipe, because the parameter is a reference that may be
  // gone by the time a school is built.
  return {"fishChunk", [fish](Object& root) {
            for (const Vec3& offset : {Vec3(0, 0, 2.5f), Vec3(0, 2.2f, -1.5f), Vec3(0, -2.2f, -2.5f)}) {
              Instantiate(fish, &root).SetLocalPosition(offset);
            }
            root.Add<Reefbite2::PassingSchool>();
          }};
}

void AddSchools(Object& parent) {
  auto& spawner = parent.Add<Reefbite2::fishSpawner>();
  spawner.parent = parent;
  // Has to come before the loop over the places, which picks from this list.
  for (const Template& fish : SmallFishTemplates(2.2f)) spawner.fishChunk.push_back(SchoolTemplate(fish));
  for (const Vec2& place : kSchools) {
    // Turns (z, y) into a point of the world: {-120, 12} becomes (0, 12, -120). The place is kept
    // as a marker in spawner.positions and also gets a first school at once, of a random kind.
    const Vec3 position{0, place.y, place.x};
    spawner.positions.emplace_back(parent.AddChild("position", position));
    Instantiate(Random::Pick(spawner.fishChunk), position, kNoRotation, &parent);
  }
}

void AddPufferfish(Object& parent, Vec2 place) {
  Object& root = parent.AddChild("pufferfish", {0, place.y, place.x}).SetLocalRotation(Euler(0, 180, 0));
  root.tag = Tag::SmallFish;
  root.layer = SeaLayer::Prey;
  AddSphereCollider(root, 1.6f).AsTrigger();
  // The fish is turned to face left, and its goal is 18 to the left too, so it sets out head
  // first. The one at z = -96 swims to z = -114.
  root.Add<Gulpfin::BackNForth>().pointB = root.Position() - kForward * 18.0f;

  Object& sensor = root.AddChild("sensor");
  sensor.layer = SeaLayer::Prey;
  // Reaches 4.5 up, down and to the sides, against the body's radius of 1.6, so the fish takes
  // fright before a shark is close enough to bite.
  AddBoxCollider(sensor, {2, 9, 9}).AsTrigger();
  sensor.Add<AudioSource>().clip = SoundManager::Clip("femalePanicSFX0");
  auto& fright = sensor.Add<Panic>();
  fright.child = AddSeaModel(root, "Pufferfish", 2.4f);
  fright.fearEmo = AddFrightMark(root, "fearEmo", 3.5f).object;
}

/// Too tiny to be taken for food.
void AddMinnows(Object& parent) {
  for (int i = 0; i < 10; ++i) {
    // Gets no tag, layer or collider here, unlike the pufferfish, so there is nothing for a bite
    // to meet. The ten start on the same spot and spread out by wandering.
    Object& minnow = parent.AddChild("minnow");
    AddSeaModel(minnow, "BlueTang", 0.7f);
    auto& wanderer = minnow.Add<Reefbite2::NPC>();
    wanderer.isSmallFishEnabled = true;
    wanderer.radius = 22;
    wanderer.stopDistance = 4;
  }
}

// Makes what gulls and divers have in common and answers it without a body; the caller adds the
// model.
Object& AddWalker(Object& parent, const char* name, const char* tag, Vec2 place, botBehave::botType type) {
  Object& root = parent.AddChild(name, {0, place.y, place.x});
  // Half turns only, so the creature looks left or right along the sharks' plane and not out of
  // it.
  root.SetLocalRotation(Euler(0, 180 * Random::Range(0, 2), 0));
  root.tag = tag;
  root.layer = SeaLayer::Prey;
  root.Add<Rigidbody>();
  AddBoxCollider(root, {2, 3, 5}).AsTrigger();

  Object& senses = root.AddChild("senses");
  senses.layer = SeaLayer::Prey;
  // Wider than the body's box, which reaches 2.5 along z, so danger is noticed before contact. It
  // sits on a child, which keeps the two triggers apart.
  AddSphereCollider(senses, 4).AsTrigger();
  auto& walker = root.Add<botBehave>();
  walker.type = type;
  walker.panicUi = AddFrightMark(root, "panicUi", 3.5f).object;
  return root;
}

void AddBather(Object& parent, const Bather& bather) {
  const bool isPolice = bather.type == VictimType::Police;
  Object& root = parent.AddChild(bather.model, {0, SideView::kSurface + 0.3f, bather.z});
  // The floater at speed 0 counts as facing right. For the police, 180 - 90 = 90 here, and the
  // model is turned by another 90 below: the figure faces left like others of negative speed,
  // while its root points across the plane.
  root.SetLocalRotation(Euler(0, (bather.speed < 0 ? 180 : 0) - (isPolice ? 90 : 0), 0));
  root.tag = Tag::NPC;
  root.layer = SeaLayer::Folk;
  root.Add<Rigidbody>();
  AddSphereCollider(root, 1.8f, kUp).AsTrigger();

  auto& victim = root.Add<Gulpfin::NPC>();
  victim.type = bather.type;
  // Without its sign, because the turn of the root already holds the direction: -0.8 becomes 180
  // degrees and a pace of 0.8.
  victim.normalSpeed = std::abs(bather.speed);
  victim.PanicUI = AddFrightMark(root, "PanicUI", 7);
  Object& model = AddModel(root, std::string("Models/People/") + bather.model, "normal").SetLocalScale(1.5f);
  victim.anim = model.Require<Animator>();
  const char* cry = bather.type == VictimType::Swimmer_Fleeing ? "help" : "panic";
  // "swim" and "Swim" are two parameters that differ in their first letter: the first plays the
  // panic clip, the second the normal one at double speed. They must not be merged.
  victim.anim->states = {{.parameter = "Help", .clip = cry, .loops = true},
                         {.parameter = "Flee", .clip = "panic", .loops = true},
                         {.parameter = "swim", .clip = "panic", .loops = true},
                         {.parameter = "Swim", .clip = "normal", .loops = true, .speed = 2}};

  if (bather.type == VictimType::Swimmer_Male) {
    // Replaces the NPC tag set above, so code that looks for Tag::NPC won't find this swimmer.
    root.tag = Tag::NPCBall;
    victim.ball = AddModel(root, "Models/Props/BeachBall").SetLocalPosition({0, 0, 4}).SetLocalScale(1.5f);
  }
  if (isPolice) {
    model.SetLocalRotation(Euler(0, 90, 0));
    auto& holster = root.Add<Gulpfin::WeaponToggler>();
    // A child of the model and not of the root, so it turns with the figure.
    holster.weapon = AddModel(model, "Models/Props/Missile").SetLocalPosition({0, 1.2f, -1.6f}).SetLocalScale(0.6f);
    holster.WeaponsOff = true;
  }
}

}  // namespace

void AddReefbiteFish(Object& parent) {
  AddSchools(parent);
  for (const Vec2& place : {Vec2(-96, -4), Vec2(-6, -40), Vec2(112, -14)}) AddPufferfish(parent, place);
  AddMinnows(parent);
}

void AddReefbiteFolk(Object& parent) {
  for (const Vec2& place : kGulls) {
    Object& gull = AddWalker(parent, "gull", Tag::Min, place, botBehave::botType::bird);
    AddSeaModel(gull, "Gull", 1.5f).SetLocalRotation(Euler(-10, 0, 0));
  }
  for (const Diver& diver : kDivers) {
    // Divers get the same tag as the pufferfish, so code that goes by Tag::SmallFish has to expect
    // people as well.
    Object& root = AddWalker(parent, diver.model, Tag::SmallFish, diver.place, diver.type);
    AddModel(root, std::string("Models/People/") + diver.model, "normal").SetLocalScale(1.5f);
  }
  for (const Bather& bather : kBathers) AddBather(parent, bather);

  // An invisible zone at the surface: just a tag, a layer and a trigger, reaching from z = -103 to
  // z = -93.
  Object& beach = parent.AddChild("beach", {0, SideView::kSurface, -98});
  beach.tag = Tag::Beach;
  beach.layer = SeaLayer::Zone;
  AddBoxCollider(beach, {10, 6, 10}).AsTrigger();
}
