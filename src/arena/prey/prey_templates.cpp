/*
 * Builds prey, boats, wrecks, missiles and shooters as templates, each a name and a function that
 * fills a root object. A boat carries the templates of its wreck and, if small, of its swimmers,
 * and a shooter that of its missile, so those are created later, by the component that holds them.
 * Tags, node names and animator parameters set here have to match what the components look up.
 */
#include "arena/prey/prey_templates.h"

#include "arena/prey/boat.h"
#include "arena/prey/npc.h"
#include "arena/prey/start_firing.h"
#include "arena/tags.h"
#include "engine/physics/collider.h"
#include "engine/render/decals.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/random.h"
#include "shell/effects/effects.h"
#include "shell/kit/kit.h"

namespace {

using Type = NPC::VictimType;

// One row of kHumans. The model names both the template and its file under Models/People, and the
// speed becomes NPC::normalSpeed.
struct Human {
  const char* model;
  Type type;
  float speed;
};

// SmallBoatTemplate takes rows 0 and 1 for the two who go overboard, so a new row belongs further
// down. An idle human has speed 0, as NPC::Update turns it and never moves it.
constexpr std::array kHumans{
    Human{"SwimmerMale1", Type::Swimmer_Male, 1.8f},
    Human{"SwimmerFemale1", Type::Swimmer_Female, 1.8f},
    Human{"SwimmerMale2", Type::Swimmer_Male, 2.2f},
    Human{"SwimmerFemale2", Type::Swimmer_Female, 2.2f},
    Human{"Surfer", Type::Surfer, 3.2f},
    Human{"Surfer2", Type::Surfer, 2.8f},
    Human{"Floater1", Type::Idle, 0},
    Human{"Floater2", Type::Idle, 0},
    Human{"FatLady", Type::FatLady, 1.2f},
    Human{"Police", Type::Police, 3},
};

constexpr std::array kFish{"Clownfish", "YellowTang", "Angelfish", "Parrotfish", "Pufferfish", "Snapper", "Basslet"};
// Offsets around one root, whose single NPC moves the three fish as a school.
constexpr std::array kSchool{Vec3(0, 0, 1.9f), Vec3(-1.7f, 0.3f, -0.7f), Vec3(1.7f, -0.2f, -1.2f)};

Animator& AddLivingModel(Object& parent, const std::string& path, std::string_view clip) {
  auto& animator = AddModel(parent, path, clip).Require<Animator>();
  // A random starting point keeps neighbours with the same clip from moving in step.
  animator.SetPhase(Random::Value());
  return animator;
}

void AddRipple(Object& parent, Vec2 size) {
  auto& ripple = parent.AddChild("ripple", {0, 0.06f, 0}).Add<SpriteRenderer>();
  ripple.sprite = fx::Particle("ring");
  ripple.size = size;
  ripple.color = WithAlpha(theme::kFoam, 0.55f);
  ripple.facing = SpriteRenderer::Facing::Up;
}

// Widens to twice its starting width: a boat's wake goes from 5 to 10 over 3.5 seconds. The object
// is returned so that a caller can switch it off.
Object& AddWake(Object& parent, float width, float seconds) {
  auto& trail = parent.AddChild("trail").Add<TrailRenderer>();
  trail.sprite = fx::Particle("wake");
  trail.seconds = seconds;
  trail.startWidth = width;
  trail.endWidth = 2 * width;
  trail.startColor = WithAlpha(theme::kFoam, 0.8f);
  trail.height = 0.07f;
  return trail.object;
}

Object& AddPanicMarker(Object& parent) {
  Object& marker = parent.AddChild("PanicUI");
  marker.SetActive(false);
  marker.Add<LookAtCamera>();
  // PanicUI::OnCreate turns on one of the three pictures, so all three must be assigned, and
  // inactive, by the time it runs.
  auto& pictures = marker.Add<PanicUI>();
  for (int number = 1; Ref<Object> * image : {&pictures.image1, &pictures.image2, &pictures.image3}) {
    auto& picture = marker.AddChild(fmt::format("image{}", number), {0, 3.4f, 0}).Add<SpriteRenderer>();
    picture.sprite = kit::Icon(fmt::format("panic-{}", number++));
    picture.size = Vec2(2.6f);
    picture.object.SetActive(false);
    *image = picture.object;
  }
  return marker;
}

/// The root feels the shark coming; its child is what gets eaten.
Template HumanTemplate(Human human) {
  return {human.model, [human](Object& root) {
            root.layer = kPreyLayer;
            root.Add<Rigidbody>();
            // NPC::OnTriggerEnter ignores an idle human, so it needs no sphere to sense with.
            if (human.type != Type::Idle) AddSphereCollider(root, 5).AsTrigger();

            Object& body = root.AddChild("body").SetLocalScale(1.1f);
            body.tag = Tag::NPC;
            if (human.type == Type::Police) body.SetLocalRotation(Euler(0, 90, 0));
            AddSphereCollider(body, 1.3f).AsTrigger();
            Animator& animator = AddLivingModel(body, std::string("Models/People/") + human.model, "normal");
            // The spelling of the parameter has to match the SetBool calls in NPC.
            animator.states = {{.parameter = "isPaniced", .clip = "panic", .loops = true}};
            AddRipple(body, human.type == Type::Idle ? Vec2(4.2f) : Vec2(3.8f, 5.2f));

            auto& npc = root.Add<NPC>();
            npc.type = human.type;
            npc.normalSpeed = human.speed;
            npc.anim = animator;
            // LookAtCamera searches upwards for an NPC, so the marker has to hang below the root
            // that holds it.
            if (human.type != Type::Idle) npc.PanicUI = AddPanicMarker(body);
            // Having a trail or a FastSwimAnim is also what makes NPC::Flip raise the pace, so the
            // police swimmer and the fat lady flee no faster than they swim.
            if (human.type == Type::Surfer) {
              npc.PanicTrail = AddWake(body, 1.6f, 0.8f);
              npc.PanicTrail->SetActive(false);
            } else if (human.type == Type::Swimmer_Male || human.type == Type::Swimmer_Female) {
              npc.fastSwimAnim = body.Add<FastSwimAnim>();
              npc.fastSwimAnim->animator = animator;
            }
          }};
}

Template SchoolTemplate(std::string species) {
  return {species, [species](Object& root) {
            root.layer = kPreyLayer;
            root.Add<Rigidbody>();
            root.Add<NPC>().normalSpeed = 2.2f;
            for (const Vec3& place : kSchool) {
              // Each fish carries a tag and a collider of its own, so it can be told apart from
              // the rest of its school.
              Object& fish = AddLivingModel(root, "Models/Sea/" + species, "swim").object;
              fish.SetLocalPosition(place).SetLocalScale(1.9f).tag = Tag::NPC;
              fish.Require<MeshRenderer>().material.takesFog = false;
              fish.Require<MeshRenderer>().material.emission = Rgb(0x181818);
              AddSphereCollider(fish, 0.75f).AsTrigger();
            }
          }};
}

Template WreckTemplate(std::string model, float yaw) {
  return {model, [model, yaw](Object& root) {
            Object& wreck =
                AddModel(root, "Models/Props/" + model).SetLocalRotation(Euler(0, yaw, 0)).SetLocalScale(1.3f);
            tween::RotateBy(wreck.Find("Bow"), {-30, 0, 8}, 3);
            tween::RotateBy(wreck.Find("Stern"), {30, 0, -10}, 3);
            tween::MoveLocal(wreck, tween::Y, -8, 4.5f).SetEase(Ease::InCubic);
            // Hung on the root and not on the wreck, so the bubbles do not sink with it.
            Instantiate(fx::Bubbles(), &root).SetLocalScale(2);
          }};
}

// Builds what both kinds share; the caller adds the wreck and any swimmers. The box sits on the
// unturned root, so its long side has to follow the hull: 9.5 in z for the small boat, 12 in x for
// the police boat, whose model is turned by 90 degrees.
Boat& BuildBoat(Object& root, Boat::BoatType type, const std::string& model, const std::string& sailor, Vec3 size) {
  const bool isPolice = type == Boat::BoatType::PoliceBoat;
  root.tag = Tag::Boat;
  root.layer = kPreyLayer;
  root.Add<Rigidbody>();
  AddBoxCollider(root, size);

  Object& hull =
      AddModel(root, "Models/Props/" + model).SetLocalRotation(Euler(0, isPolice ? 90 : 0, 0)).SetLocalScale(1.3f);
  Object& crew = AddLivingModel(*hull.Find("Seat"), "Models/People/" + sailor, isPolice ? "normal" : "cheer").object;
  if (!isPolice) crew.GetInChildren<MeshRenderer>()->material.texture = Resources::LoadTexture("Models/People/Dress2");
  AddWake(root, 5, 3.5f);
  AddRipple(hull, {6.5f, 12});

  auto& boat = root.Add<Boat>();
  boat.boatType = type;
  boat.speed = 2.2f;
  Canvas& gauge = AddWorldCanvas(root.AddChild("gauge", {0, 7.5f, 0}), "canvas", {110, 20}, 0.06f);
  gauge.facesCamera = true;
  boat.boatLifeBar = kit::Bar(gauge.object, "bar", "boatLifeBar", Fill());
  boat.splashFX = Instantiate(fx::Splash(), &root).SetLocalScale(1.5f);
  boat.splashFX->SetActive(false);
  boat.dropSplashFX = fx::Splash();
  // Boat::Sink lowers the first swimmer by this 0.75, so the two numbers have to change together.
  boat.swimmer1Position = root.AddChild("swimmer1Position", {-5, 0.75f, 0});
  boat.swimmer2Position = root.AddChild("swimmer2Position", {5, 0, 0});
  return boat;
}

Template MissileTemplate() {
  return {"Missile", [](Object& root) {
            root.tag = Tag::Missile;
            root.Add<Rigidbody>();
            AddSphereCollider(root, 0.6f).AsTrigger();

            auto& bullet = root.Add<Bullet>();
            bullet.mesh = AddModel(root, "Models/Props/Missile").SetLocalScale(1.4f);
            fx::AddEmitter(*bullet.mesh->Find("Exhaust"), {.sprite = fx::Particle("puff"),
                                                           .rate = 36,
                                                           .loops = true,
                                                           .speed = {0.5f, 1.5f},
                                                           .life = {0.4f, 0.7f},
                                                           .size = {0.7f, 1.1f},
                                                           .growth = 2,
                                                           .spin = {-90, 90},
                                                           .colors = {kWhite, theme::kCoins, Rgb(0xFF8A2A)}});
            bullet.BlastFX = Instantiate(fx::Explosion(), &root);
            bullet.BlastFX->SetActive(false);
          }};
}

}  // namespace

std::vector<Template> HumanTemplates() {
  std::vector<Template> templates;
  // Keeps the order of kHumans, so in a list filled from here HumanSpawner::minRange is the number
  // of rows left out from the top.
  std::ranges::transform(kHumans, std::back_inserter(templates), HumanTemplate);
  return templates;
}

std::vector<Template> FishTemplates() {
  std::vector<Template> templates;
  std::ranges::transform(kFish, std::back_inserter(templates), SchoolTemplate);
  return templates;
}

Template SmallBoatTemplate() {
  return {"SmallBoat", [](Object& root) {
            Boat& boat = BuildBoat(root, Boat::BoatType::smallBoat, "SmallBoat", "BeachGoer1", {4.6f, 4, 9.5f});
            boat.wreckedSmallBoat = WreckTemplate("SmallBoatWreck", 0);
            boat.swimmer1 = HumanTemplate(kHumans[0]);
            boat.swimmer2 = HumanTemplate(kHumans[1]);
          }};
}

Template PoliceBoatTemplate() {
  return {"PoliceBoat", [](Object& root) {
            Boat& boat = BuildBoat(root, Boat::BoatType::PoliceBoat, "PoliceBoat", "Shooter", {12, 4, 5.6f});
            boat.wreckedPoliceBoat = WreckTemplate("PoliceBoatWreck", 90);
          }};
}

Template ShooterTemplate() {
  return {"Shooter", [](Object& root) {
            constexpr float kRange = 20;
            root.layer = kPreyLayer;
            AddSphereCollider(root, kRange).AsTrigger();
            Object& platform = AddModel(root, "Models/Props/ShooterPlatform").SetLocalScale(1.4f);
            AddRipple(root, Vec2(11.5f));

            auto& shooter = root.Add<StartFiring>();
            // The platform model has to contain a node named Stand, and the shooter's model one
            // named BulletPoint.
            shooter.Police = AddLivingModel(*platform.Find("Stand"), "Models/People/Shooter", "normal").object;
            shooter.BulletPoint = shooter.Police->Find("BulletPoint");
            shooter.BulletPrefab = MissileTemplate();
            shooter.CurrentPos = root.AddChild("CurrentPos", kForward);
          }};
}
