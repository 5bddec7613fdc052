#include "shell/claim/resource_claim_animation.h"

#include "core/log.h"
#include "core/store_panel.h"
#include "data/player/resource_utility.h"
#include "data/player/resources_data.h"
#include "engine/scene/first_instance.h"
#include "engine/scene/input.h"
#include "engine/scene/random.h"
#include "services/haptics/haptic_controller.h"
#include "shell/canvas_order.h"
#include "shell/kit/kit.h"

namespace {

constexpr int kMostIcons = 10;
constexpr float kIconPause = 0.05f;
constexpr float resourceClaimWaitTime = 0.4f;
constexpr float kCreditDelay = 0.4f;
constexpr float kJumpSeconds = 0.07f;

bool IsMoney(int type) { return type == ResourceIndex::coinsIndex || type == ResourceIndex::bucksIndex; }

Vec3 RandomOffset(float reach) { return {Random::Range(-reach, reach), Random::Range(-reach, reach), 0}; }

void Show(const Ref<Object>& counter, std::string text) {
  if (counter) counter->Require<Text>().text = std::move(text);
}

}  // namespace

void ResourceClaimAnimation::OnCreate() { RegisterFirst(Instance, *this); }

void ResourceClaimAnimation::OnDestroy() {
  while (!owed.empty()) Credit(GrantRef(owed.front()));
}

ResourceClaimAnimation::GrantRef ResourceClaimAnimation::Promise(int type, int amount) {
  return owed.emplace_back(std::make_shared<Grant>(type, amount));
}

void ResourceClaimAnimation::Credit(const GrantRef& grant) {
  if (std::exchange(grant->isCredited, true)) return;
  std::erase(owed, grant);
  grant->balanceBefore = ResourcesData::sharedManager().AmountOfResources(grant->type);
  ResourcesData::sharedManager().AddResource(grant->type, grant->amount, true);
}

ResourceClaimAnimation::Flight ResourceClaimAnimation::Prepare(int type, int total, Object& start, Object& end,
                                                               Object& canvas, Callback done) {
  totalRemove = std::min(total, kMostIcons);
  Log::L("playresourceclaimanimation");
  Log::L("in show resources flay");

  const BuildScope scope;
  Object& layer = AddRect(canvas, "flyingIcons");
  layer.Add<Canvas>().order = CanvasOrder::FlyingIcons;
  return {.type = type, .start = start.Position(), .target = end.Position(), .layer = layer, .done = std::move(done)};
}

void ResourceClaimAnimation::PlayResourceClaimAnimationModified(int _type, int _total, Object& _startPos,
                                                                Object& _endPos, Object& canvas,
                                                                Ref<Object> textToJumpGO, int resourceAmount,
                                                                Callback funcTocall, bool heptic, bool isAnimCanvas) {
  Flight flight = Prepare(_type, _total, _startPos, _endPos, canvas, std::move(funcTocall));
  if (_type == ResourceIndex::coinsIndex) {
    flight.scatter = isAnimCanvas ? 15 : 120;
    flight.vibrates = heptic;
  }
  if (IsMoney(_type)) flight.grant = Promise(_type, resourceAmount);
  flight.counter = textToJumpGO;
  StartRoutine(Fly(std::move(flight)));
}

void ResourceClaimAnimation::PlayResourceClaimAnimation(int _type, int _total, Object& _startPos, Object& _endPos,
                                                        Object& canvas, Callback funcTocall) {
  StartRoutine(Fly(Prepare(_type, _total, _startPos, _endPos, canvas, std::move(funcTocall))));
}

void ResourceClaimAnimation::PlayResourceClaimAnimationPGBoard(int _type, int _total, Object& _startPos,
                                                               Object& _endPos, Object& canvas, Callback funcTocall,
                                                               BoardFlight style) {
  StartRoutine(FlyOverBoard(Prepare(_type, _total, _startPos, _endPos, canvas, std::move(funcTocall)), style));
}

Object& ResourceClaimAnimation::AddIcon(const Flight& flight) const {
  Object& icon = Instantiate(resourceSprite, flight.start, kNoRotation, flight.layer.Get());
  icon.Require<Image>().sprite = ResourceUtility::ResourceImageGetter(flight.type);
  return icon;
}

Routine ResourceClaimAnimation::Fly(Flight flight) {
  const int extraIcons = flight.type == ResourceIndex::coinsIndex ? 0 : 1;
  bool ownsJump = false;
  if (IsMoney(flight.type)) {
    std::vector<Ref<Object>> icons;
    for (int i = 0; i < totalRemove + extraIcons; ++i) {
      if (flight.layer)
        tween::Move(icons.emplace_back(AddIcon(flight)), flight.start + RandomOffset(flight.scatter), 0.6f);
      co_await Seconds(kIconPause);
    }
    co_await Seconds(kIconPause);

    if (flight.vibrates) Marlo::HapticController::Vibrate(30);
    for (size_t i = 0; i < std::max<size_t>(icons.size(), 1); ++i) {
      if (i < icons.size()) tween::Move(icons[i], flight.target, 0.7f);
      co_await Seconds(kIconPause);
      if (i > 0 || !flight.grant) continue;

      // One counter jumps at a time, but every claim is paid.
      ownsJump = !std::exchange(isTextJumpingStarted, true);
      if (ownsJump) jumpTextCoroutine = StartRoutine(Jump(flight.counter, flight.grant));
      CallAfter(kCreditDelay, [this, grant = flight.grant] { Credit(grant); });
    }
  } else if (flight.type == ResourceIndex::foodsIndex || flight.type == ResourceIndex::xpIndex) {
    for (int i = 0; i < totalRemove + extraIcons && flight.layer; ++i) {
      Object& icon = AddIcon(flight);
      if (i > 0) tween::Move(icon, flight.target, transitionTime);
      co_await Seconds(resourceClaimWaitTime);
    }
  }
  co_await Seconds(0.5f);

  if (flight.layer) flight.layer->Destroy();
  if (ownsJump) isTextJumpingStarted = false;
  if (flight.done) flight.done();
}

Routine ResourceClaimAnimation::FlyOverBoard(Flight flight, BoardFlight style) {
  constexpr float afterBornMove = 0.5f;
  constexpr float moveTocounter = 1;
  const float scale = Screen::Width() / Canvas::kReference.x;
  for (int i = 0; i <= totalRemove && flight.layer; ++i) {
    Log::F("Canvas Scaler --> {}", scale);
    Object& icon = AddIcon(flight);
    tween::Sequence(*this)
        .Append(tween::Move(icon, flight.start + RandomOffset(1) * Vec3(style.scatter.value_or(Vec2(200 * scale)), 0),
                            afterBornMove))
        .Append(tween::Move(icon, flight.target, moveTocounter))
        .SetEase(Ease::Linear);
    tween::RotateBy(icon, {0, 180, 0}, 0.5f).SetLoops(2, Loop::Incremental);
    co_await Seconds(kIconPause);
  }
  co_await Seconds(style.DestroyTime);

  if (flight.layer) flight.layer->Destroy();
  if (flight.done) flight.done();
}

Routine ResourceClaimAnimation::JumpText(Ref<Object> textToJumpGo, int resourceType, int resourceAmount) {
  return Jump(textToJumpGo, Promise(resourceType, resourceAmount));
}

Routine ResourceClaimAnimation::Jump(Ref<Object> counter, GrantRef grant) {
  // Pays should this routine be stopped with the component that runs it.
  CallAfter(kCreditDelay, [this, grant] { Credit(grant); });
  co_await Seconds(kCreditDelay);

  const ResourcesData& wallet = ResourcesData::sharedManager();
  Credit(grant);
  int current = grant->balanceBefore;
  if (!counter) co_return;

  Show(counter, std::to_string(grant->amount));
  const int perJump = grant->amount / 10;
  for (int added = perJump; isTextJumpingStarted; added += perJump) {
    Marlo::HapticController::Vibrate(30);
    tween::PunchScale(counter, 0.5f, 2 * kJumpSeconds, 1);
    co_await Seconds(kJumpSeconds);

    if (added < grant->amount) current += perJump;
    Show(counter, std::to_string(current));
    co_await Seconds(kJumpSeconds);
  }
  Show(counter, StorePanel::GetStringFromValue(wallet.AmountOfResources(grant->type)));
}

void ResourceClaimAnimation::SpinningAnimation(Ref<Object> t, float speed, float /*time*/) {
  tween::RotateBy(t, {0, 0, 360}, speed).SetEase(Ease::Linear).SetLoops(kForever, Loop::Incremental);
}

void ResourceClaimAnimation::ShakeScaleInfinite(Ref<Object> t, float duration, float Strength) {
  tween::ShakeScale(t, Strength, duration).SetLoops(kForever, Loop::Yoyo);
}

void ResourceClaimAnimation::DoPunchMove(Ref<Object> t, float duration) {
  tween::ShakePosition(t, Vec3(1), duration).SetLoops(kForever, Loop::Yoyo);
}

void ResourceClaimAnimation::IncrementText(Ref<Text> t, int initialValue, int AddedValue, float TimeToDisplay) {
  StartRoutine(TextIncrementAnimation(t, initialValue, AddedValue, TimeToDisplay));
}

Routine ResourceClaimAnimation::TextIncrementAnimation(Ref<Text> t, int initialValue, int AddedValue,
                                                       float TimeToDisplay) {
  const float textIncrementWaitTime = TimeToDisplay / std::max(AddedValue, 1);
  Log::L("called incement");
  Log::F("initial value ...{}", initialValue);
  Log::F("AddedValue.....{}", AddedValue);
  Log::F("TimeToDisplay...{}", TimeToDisplay);
  Log::F("textIncrementWaitTime.......{}", textIncrementWaitTime);

  for (int i = 1; i <= AddedValue && t; i += AddedValue < 50 ? 1 : 3) {
    t->text = std::to_string(initialValue + i);
    co_await Seconds(textIncrementWaitTime);
  }
  if (t) t->text = std::to_string(initialValue + AddedValue);
}

Template ResourceClaimAnimationTemplate() {
  return {"ResourceClaimAnimation", [](Object& root) {
            root.Add<ResourceClaimAnimation>().resourceSprite = {"resourceSprite", [](Object& icon) {
                                                                   icon.Add<Rect>().SetPlace(At({}, {56, 56}));
                                                                   icon.Add<Image>().fit = Image::Fit::Inside;
                                                                 }};
          }};
}
