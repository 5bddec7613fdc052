// The engine alone: moving, animated, skinned bodies with triggers, over water and under a HUD.
#include "benchmark/scene.h"
#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/decals.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/levels.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "shell/kit/kit.h"

namespace {

constexpr int kCrowd = 150;
/// Half the sides of the field that holds that crowd; the camera sees nearly all of it.
constexpr Vec2 kField{22, 42};
// Model names under Models/People, handed out in turn: bather 6 gets the first again.
constexpr std::array kPeople{"SwimmerMale1", "SwimmerFemale1", "SwimmerMale2", "Surfer", "Floater1", "Floater2"};

/// Swims in a circle, and panics for a moment on meeting another.
class Bather : public Component {
 public:
  Ref<Animator> animator;
  Ref<Text> meetingsText;

 protected:
  void Update() override {
    // Turning while moving forward makes the circle. At 3 units a second, 90 degrees a second
    // gives a radius of about 1.9 and 50 degrees about 3.4, so a bather stays near where it was
    // placed.
    object.Rotate({0, turnRate * Time::Delta(), 0});
    object.Move(object.Forward() * (3 * Time::Delta()));
  }

  void OnTriggerEnter(Collider&) override {
    animator->SetTrigger("panic");
    meetingsText->text = std::to_string(++meetings);
  }

 private:
  float turnRate = Random::Range(50.0f, 90.0f);
  int meetings = 0;
};

Text& AddHud() {
  Object& hud = AddCanvas(nullptr, "HUD").object;
  kit::Heading(hud, "time", At(Anchor::Top, {0, -60}, {200, 70}), "1:30");
  kit::Bar(hud, "growth", "fill", At(Anchor::Bottom, {0, 70}, {420, 40})).fillAmount = 0.6f;
  // Badges 38 high at steps of 44 leave a gap of 6: the first sits at -44, the fifth at -220.
  for (int rank = 1; rank <= 5; ++rank) {
    kit::Badge(hud, "rank", At(Anchor::TopRight, {-100, -44.0f * rank}, {170, 38}), fmt::format("Shark {}", rank));
  }
  return kit::Pill(hud, "meetings", "count", At(Anchor::TopLeft, {110, -60}, {170, 52}), kit::Icon("coin"));
}

void BuildCrowd(int count) {
  Object& camera = Object::Create("Camera").SetPosition({0, 62, -66});
  camera.LookAt({0, 0, -6});
  camera.Add<Camera>();

  Object& sea = Object::Create("Sea");
  AddModel(sea, "Models/Arena/SeaBed");
  auto& water = sea.Add<MeshRenderer>();
  water.mesh = Mesh::Plane(Vec2(1400));
  water.material = Material::Sea();

  Text& meetings = AddHud();
  // The area grows with the count, so the crowd stays as dense. For 1500 bathers the sides grow by
  // the root of 10, about 3.16, and the half sides from 22 and 42 to about 70 and 133.
  const Vec2 field = kField * std::sqrt(static_cast<float>(count) / kCrowd);
  for (int i = 0; i < count; ++i) {
    Object& body = Object::Create("Bather").SetRotation(Euler(0, Random::Range(0.0f, 360.0f), 0));
    body.SetPosition(Vec3{Random::Range(-field.x, field.x), 0, Random::Range(-field.y, field.y)});
    body.Add<Rigidbody>();
    // Must be a trigger for `OnTriggerEnter` to be called when two bathers meet.
    AddSphereCollider(body, 1).AsTrigger();
    body.Add<BlobShadow>().groundHeight = -5.5f;

    auto& bather = body.Add<Bather>();
    bather.meetingsText = meetings;
    bather.animator = AddModel(body, fmt::format("Models/People/{}", kPeople[i % kPeople.size()])).Require<Animator>();
    // The state's name is the one that `OnTriggerEnter` sets off, so the two must change together.
    bather.animator->states = {{"panic", "panic"}};
    // A random phase keeps the bathers from moving in step.
    bather.animator->SetPhase(Random::Value());
  }
}

auto Reach(int count) {
  return [count](Driver& driver) {
    // The builder captures `count` by value, since it is kept under the level's name after this
    // call has returned.
    Levels::Define("crowd", [count] { BuildCrowd(count); });
    Levels::Load("crowd");
    driver.Wait(1);
  };
}

const BenchmarkScene kCrowdScene{{.name = "crowd", .reach = Reach(kCrowd)}};
// `tenTimes` must be the exact name of the scene above, by which the benchmark looks up the logic
// time to compare with.
const BenchmarkScene kTenfoldScene{{.name = "crowd-x10", .reach = Reach(10 * kCrowd), .tenTimes = "crowd"}};

}  // namespace
