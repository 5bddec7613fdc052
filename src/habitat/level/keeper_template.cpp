/*
 * Puts the keeper together: the animated body with its basket, the stack of food he carries, his
 * controller and collider, and a separate trigger for his reach. The joystick and its hint go on a
 * canvas of their own outside his object. AddKeeper makes the parts in turn and hands the
 * controller references to them.
 */
#include "arena/tags.h"
#include "engine/render/mesh_renderer.h"
#include "habitat/keeper/camera_controller.h"
#include "habitat/level/pieces.h"
#include "habitat/level/templates.h"
#include "shell/kit/kit.h"

namespace _Emberwood::Scripts {

namespace {

// Applied to the model and the basket one by one, not to the keeper's object, so the sizes of his
// collider, reach and stack are plain world units.
constexpr float kKeeperScale = 1.3f;
// Shared by the basket and the food in it; moving one without the other would leave the food
// hanging beside the basket.
constexpr Vec3 kBasketPlace{0, 1.35f, 1.35f};

/// A hand that pushes a ghost of the stick around.
Object& AddHandHint(Object& canvas) {
  constexpr float kSwing = 56;
  Object& hint = AddRect(canvas, "handTutorial", At(Anchor::Bottom, {0, 260}, {200, 200}));
  kit::Picture(hint, "base", Fill(10), HabitatPicture("stick-base"));
  Object& knob = kit::Picture(hint, "knob", At({}, {80, 80}), HabitatPicture("stick-knob")).object;
  kit::Picture(knob, "hand", At({26, -46}, {110, 110}), kit::Icon("hand"));
  kit::Heading(hint, "txtHint", At({0, -150}, {480, 50}), "DRAG TO MOVE");

  // The tween runs on after this call, so what it captures by reference must be a part of the hint
  // and not a local value.
  tween::Value(hint.Require<Rect>(), 0, 360, 2.4f,
               [&knob](float degrees) {
                 // Draws a figure of eight lying on its side: 45 degrees gives about (40, 28), 90
                 // gives (56, 0) and 180 the middle again. 360 meets 0, so with linear easing the
                 // endless loop shows no jump.
                 const float angle = glm::radians(degrees);
                 knob.SetLocalPosition({kSwing * std::sin(angle), kSwing * 0.5f * std::sin(2 * angle), 0});
               })
      .SetEase(Ease::Linear)
      .SetLoops(kForever);
  return hint;
}

void AddBody(Object& keeper) {
  using Anim = PlayerAnimController;
  auto& animation = keeper.Add<Anim>();
  animation._animator = AddPiece(keeper, "Keeper").SetLocalScale(kKeeperScale).Get<Animator>();
  animation._animator->states = {{.parameter = Anim::Idle, .clip = "idle", .loops = true},
                                 {.parameter = Anim::IdleWithBasket, .clip = "idleWithBasket", .loops = true},
                                 {.parameter = Anim::Run, .clip = "run", .loops = true},
                                 {.parameter = Anim::RunWithBasket, .clip = "runWithBasket", .loops = true}};
  animation._basket = AddPiece(keeper, "Basket", kBasketPlace).SetLocalScale(kKeeperScale);
  // He starts with empty hands, so the basket is hidden.
  animation._basket->SetActive(false);
  AddShadow(keeper, Vec2(2.6f), 0.3f);
}

FoodCollectionManager& AddStack(Object& keeper) {
  auto& stack = keeper.Add<FoodCollectionManager>();
  stack._foodCollection = keeper.AddChild("foodCollection", kBasketPlace);
  stack._foodHolder = stack._foodCollection->AddChild("foodHolder").SetLocalScale(1.2f);
  // Lies 0.45 over the basket's place, which is 1.8 over the keeper's feet.
  stack.foodStackStartTr = stack._foodCollection->AddChild("foodStackStartTr", {0, 0.45f, 0});
  stack.nextFoodDistance = 0.42f;
  return stack;
}

}  // namespace

// The position is that of his feet.
PlayerController& AddKeeper(Vec3 position) {
  Object& keeper = Object::Create("Keeper").SetPosition(position).SetRotation(Euler(0, 160, 0));
  keeper.tag = Tag::Player;
  AddBody(keeper);

  auto& player = keeper.Add<PlayerController>();
  player._moveSpeed = 12;
  player._foodCollectionManager = AddStack(keeper);
  player.coinTr = keeper.AddChild("coinTr", {0, 2.6f, 0});
  player._characterController = keeper.Add<CharacterController>();
  // A length of 3.6 about a middle at 1.8 puts the lower end at 0, level with the feet. Change the
  // length and the centre together, or he sinks or floats.
  player._characterController->radius = 0.7f;
  player._characterController->length = 3.6f;
  player._characterController->center = {0, 1.8f, 0};

  // A child of its own, because the layer holds for a whole object: the reach can meet coins alone
  // while the body still meets walls and triggers.
  Object& reach = keeper.AddChild("reach", kUp);
  reach.layer = Layer::Reach;
  AddSphereCollider(reach, 2.8f).AsTrigger();
  reach.Add<PlayerCollision>();

  // Has no parent, so the controls neither move nor turn with the keeper.
  Canvas& canvas = AddCanvas(nullptr, "JoystickCanvas", HabitatCanvasOrder::Joystick);
  canvas.camera = Camera::Main();
  canvas.planeDistance = 2;
  player._joystickCanvas = canvas;
  player.joystick = AddJoystick(canvas.object, "joystick", HabitatPicture("stick-base"), HabitatPicture("stick-knob"));
  player._handTutorial = AddHandHint(canvas.object);
  return player;
}

}  // namespace _Emberwood::Scripts
