/*
 * Makes the smaller life of the sea. Small fish come as templates, to be built later on whatever
 * root they are given, while jellyfish and rays are put into the level at once. What can be eaten
 * or touched has its tag, layer and trigger sphere on the outer object and its model as a child,
 * so the model can be turned and scaled without changing the contact.
 */
#include "minigames/levels/sealife_templates.h"

#include "engine/motion/tween.h"
#include "engine/render/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/random.h"
#include "minigames/contacts.h"
#include "minigames/sealife/fish.h"
#include "minigames/sealife/patrollers.h"
#include "shell/effects/effects.h"
#include "shell/kit/kit.h"

namespace {

constexpr std::array kSmallFish{"Clownfish", "YellowTang", "Snapper", "Basslet", "Angelfish", "Parrotfish"};

void BuildSmallFish(Object& root, const std::string& kind, float pace) {
  root.tag = Tag::SmallFish;
  root.layer = SeaLayer::Prey;
  AddSphereCollider(root, 1.1f).AsTrigger();

  // A fish is always made facing right, so one that sets off to the left swims backwards in a model turned round.
  Object& model = AddSeaModel(root, kind, 1.75f).SetLocalRotation(Euler(0, pace < 0 ? 180 : 0, 0));
  // The full scale is read as the target before the model is shrunk. The other way round, the fish
  // would stay at 0.01.
  tween::Scale(model, model.LocalScale(), 0.4f).SetEase(Ease::OutBack);
  model.SetLocalScale(0.01f);

  // Its stroke is slowed, since the fish plays everything five times as fast.
  auto& animator = model.Require<Animator>();
  animator.states = {{.parameter = "isSwimming", .clip = "swim", .loops = true, .speed = Random::Range(0.25f, 0.35f)}};
  animator.SetBool("isSwimming", true);

  auto& fish = root.Add<Reefbite2::botBehaveFish>();
  // The sign of the pace is kept: a pace of -4 gives a speed between -4.6 and -3.4.
  fish.currentSpeed = pace * Random::Range(0.85f, 1.15f);
  fish.updowSpeed = pace * Random::Range(-0.3f, 0.3f);
}

}  // namespace

Object& AddSeaModel(Object& parent, const std::string& name, float scale) {
  Object& model = AddModel(parent, "Models/Sea/" + name).SetLocalScale(scale);
  model.Require<Animator>().SetPhase(Random::Value());
  return model;
}

std::vector<Template> SmallFishTemplates(float pace) {
  std::vector<Template> templates;
  for (const std::string kind : kSmallFish) {
    for (const float way : {1.0f, -1.0f}) {
      // Captures by value, since the builder runs after the loop's own variables are gone. Six
      // kinds and two ways make twelve templates.
      templates.push_back({kind, [=](Object& root) { BuildSmallFish(root, kind, way * pace); }});
    }
  }
  return templates;
}

Object& AddBobbing(Object& parent, const char* tag, Vec2 place, float radius, float sway) {
  Object& object = parent.AddChild(tag, {0, place.y, place.x});
  object.tag = tag;
  object.layer = SeaLayer::Prey;
  AddSphereCollider(object, radius).AsTrigger();
  // The place is the bottom of the bob and not its middle: a jellyfish put at y = -10 moves
  // between -10 and -6. The random time keeps neighbours from moving as one.
  tween::MoveLocal(object, tween::Y, place.y + sway, Random::Range(1.6f, 2.6f))
      .SetEase(Ease::InOutSine)
      .SetLoops(kForever, Loop::Yoyo);
  return object;
}

void AddJellyfish(Object& parent, const std::vector<Vec2>& places) {
  for (const Vec2& place : places) {
    Object& jelly = AddBobbing(parent, Tag::Jelly, place, 1.4f, 4);
    AddSeaModel(jelly, "Jellyfish", 2.2f).Require<MeshRenderer>().material.emission = Rgb(0x301030);
    AddHalo(jelly, Rgb(0xFF4FD8, 0.5f), 10);
  }
}

void AddHalo(Object& parent, Color color, float size) {
  auto& halo = parent.AddChild("halo", {-2, 0, 0}).Add<SpriteRenderer>();
  halo.sprite = fx::Particle("glow");
  halo.size = Vec2(size);
  halo.color = color;
}

SpriteRenderer& AddFrightMark(Object& parent, const char* name, float height) {
  auto& mark = parent.AddChild(name, {0, height, 0}).Add<SpriteRenderer>();
  mark.sprite = kit::Icon("panic-1");
  mark.size = Vec2(3.2f);
  mark.object.SetActive(false);
  return mark;
}

void AddRays(Object& parent) {
  for (const Vec3& start : {Vec3(-32, 12, -50), Vec3(-46, -4, 40), Vec3(-40, 16, 110)}) {
    Object& ray = parent.AddChild("ray", start);
    // The tilt goes on the model and the mover on the object above it, so neither overwrites the
    // other's transform.
    AddSeaModel(ray, "Ray", 2.4f).SetLocalRotation(Euler(-8, 0, -15));
    auto& mover = ray.Add<Gulpfin::MovementController>();
    mover.speed = 4;
    mover.destination = 140;
  }
}
