/*
 * Assembles the sharks and the effects that go with them. AddSharkBody gives the player's shark a
 * set of triggers, each on a layer of its own, so that one animal can be met as a mouth, a body or
 * a wide menace. DressHunter does the like for a hunter and adds its marker and its lair. Much of
 * what is made here starts hidden or idle, and is stored in a component's field for that component
 * to use later.
 */
#include "minigames/levels/shark_templates.h"

#include <fmt/format.h>

#include "minigames/contacts.h"
#include "minigames/levels/hud_parts.h"
#include "minigames/rivals/rb_bot_health_bar.h"
#include "minigames/scenery/markers.h"
#include "shell/creatures/creature_template.h"
#include "shell/effects/effects.h"
#include "shell/kit/kit.h"

namespace {

const Material kHitMaterial{.color = Rgb(0xFF6060), .emission = Rgb(0x901818)};

Object& AddPart(Object& parent, const char* name, const char* tag, int layer) {
  Object& part = parent.AddChild(name);
  part.tag = tag;
  part.layer = layer;
  return part;
}

Template HealthBarTemplate() {
  return {"RB_BotHealthBar", [](Object& root) {
            auto& bar = root.Add<RB_BotHealthBar>();
            Canvas& canvas = AddWorldCanvas(root, "healthbar", {100, 20}, 0.04f);
            canvas.facesCamera = true;
            bar.healthbar = canvas.object;
            bar.imgProgress = kit::Bar(canvas.object, "bar", "imgProgress", Fill(), theme::kDanger);
            bar.hitMaterial = kHitMaterial;
            bar.deathFx = fx::Explosion();
          }};
}

Template BiteTemplate() {
  // The puff is a child that does not start by itself, so an instance has to be told to play.
  return {"eatFx", [](Object& root) { AddIdleEffect(root, fx::BitePuff(), {}, 0.5f); }};
}

}  // namespace

Object& AddSharkModel(Object& parent, int productId, char skin) {
  // Creature 7 in skin 'c' takes its model from "Animal/7/7" and its texture from "Animal/7/7c".
  const std::string path = fmt::format("Animal/{0}/{0}", productId);
  Object& model = AddModel(parent, path, "wlk");
  model.Require<MeshRenderer>().material.texture = Resources::LoadTexture(path + skin);
  model.Require<Animator>().states = {{.parameter = "Attack", .clip = "atk", .speed = 1.5f}};
  return model;
}

Object& AddSharkBody(SwimmingShark& shark) {
  Object& root = shark.object;
  shark.hitMaterial = kHitMaterial;
  auto& weight = root.Add<Rigidbody>();
  weight.usesGravity = true;

  // The middle hangs from the root, so it stays put while the visual and the parts below it are
  // turned.
  AddSphereCollider(AddPart(root, "middle", "", SeaLayer::Middle), 0.5f).AsTrigger();
  Object& visual = root.AddChild("visual");
  AddCapsuleCollider(AddPart(visual, "body", Tag::Player, SeaLayer::Body), 1.35f, 6.4f, {0, 0, 0.7f}).AsTrigger();

  // These have bodies of their own, so that only others hear of their contacts.
  Object& mouth = AddPart(visual, "mouth", Tag::PlayerShark, SeaLayer::Mouth);
  AddSphereCollider(mouth, 1.7f, {0, 0, 2.4f}).AsTrigger();
  mouth.Add<Rigidbody>();
  // Carries the same tag as the body, so only the layer tells the two apart.
  Object& menace = AddPart(root, "menace", Tag::Player, SeaLayer::Menace);
  AddSphereCollider(menace, 12).AsTrigger();
  menace.Add<Rigidbody>();

  shark.mainplayerObj = visual.AddChild("mainplayerObj");
  shark.skeleton = AddSharkSkeleton(visual).SetLocalScale(0.9f);
  shark.skeleton->SetActive(false);
  shark.electricFX = fx::AddEmitter(visual, {.sprite = fx::Particle("zap"),
                                             .rate = 26,
                                             .loops = true,
                                             .area = {1, 1.4f, 3},
                                             .life = {0.1f, 0.2f},
                                             .size = {1.8f, 3},
                                             .spin = {-40, 40},
                                             .colors = {Rgb(0xFFF36A), kWhite},
                                             .isLocal = true})
                         .object;
  // The sparks loop, so whoever shows them has to hide them again.
  shark.electricFX->SetActive(false);
  return visual;
}

ParticleSystem& AddIdleEffect(Object& parent, const Template& effect, Vec3 localPosition, float scale) {
  Object& object = Instantiate(effect, &parent).SetLocalPosition(localPosition).SetLocalScale(scale);
  // Quiets the nested emitters too, but the one returned is that of the top object, so an effect
  // passed in needs a particle system there.
  for (ParticleSystem* emitter : object.GetAllInChildren<ParticleSystem>()) emitter->playsOnEnable = false;
  return object.Require<ParticleSystem>();
}

Template WaterDropEffect() {
  return {"waterDropFx", [](Object& root) {
            root.Add<ParticleSystem>().settings = {.sprite = fx::Particle("bubble"),
                                                   .burst = 12,
                                                   .area = Vec3(2),
                                                   .speed = {3, 10},
                                                   .life = {0.4f, 0.8f},
                                                   .size = {0.6f, 1.5f},
                                                   .drag = 3};
          }};
}

Object& AddDeathEffect() {
  // Made without a parent, so the explosion stays where it is put even if the shark moves on.
  Object& effect = Instantiate(fx::Explosion());
  effect.name = "deathFx";
  effect.SetActive(false);
  return effect;
}

void StockRivalSpawner(RivalSpawner& spawner, const std::vector<Vec3>& positions) {
  // Each position is a child object, so its coordinates count from the spawner. A second call
  // would add to the positions but replace the holder and the prefabs.
  for (const Vec3& position : positions) spawner.positions.emplace_back(spawner.object.AddChild("position", position));
  spawner.parentHolder = Object::Create("parentHolder");
  spawner.eatFxPrefab = BiteTemplate();
  spawner.healthBarPrefab = HealthBarTemplate();
}

void DressHunter(Hunter& hunter, int productId, Object& prey, Object& canvas) {
  Object& root = hunter.object;
  hunter.Player = prey;
  root.tag = Tag::BotShark;
  root.Add<Rigidbody>();
  // Reaches from 1 to 9 units ahead of the hunter's origin, so it bites in front of itself.
  AddSphereCollider(root, 4, {0, 0, 5}).AsTrigger();

  auto& jaws = root.Add<Gulpfin::BotShark>();
  // Only the model is enlarged, so the collider and the offsets given here keep their size.
  jaws.anim = AddSharkModel(root, productId, 'c').SetLocalScale(2.8f).Require<Animator>();
  jaws.eatFx = AddIdleEffect(root, fx::BitePuff(), {0, 0, 8}, 1.5f);

  Image& marker = kit::Picture(canvas, "hunterMarker", At({0, 0}, {96, 128}), Picture("danger"));
  marker.object.SetActive(false);
  kit::Pulse(marker.object, 0.12f);
  auto& waypoint = root.Add<Gulpfin::MissionWaypoints>();
  waypoint.img = marker;
  waypoint.target = root;
  waypoint.offset = {0, 11, 0};
  waypoint.player = prey;
  waypoint.meter = kit::Heading(marker.object, "meter", At(Anchor::Bottom, {0, 4}, {96, 30}), "", 26);

  // The lair is an object of its own at the hunter's present place, so it stays behind when the
  // hunter moves. The hunter has to be in position before this call.
  Object& lair = Object::Create("lair").SetPosition(root.Position());
  lair.layer = SeaLayer::Zone;
  AddSphereCollider(lair, 12).AsTrigger();
  auto& alarm = lair.Add<HunterLair>();
  alarm.hunter = hunter;
  alarm.warning = marker.object;
}
