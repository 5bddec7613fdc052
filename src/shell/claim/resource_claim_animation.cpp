/*
 * Flies reward icons from one place to another, counts a number up as they land, and in some cases
 * pays the reward into the wallet. The public calls pack their arguments into a Flight through
 * Prepare and start a routine, Fly or FlyOverBoard, which owns the timing. A payment is first
 * promised, then credited once during the animation, or at the latest when the component is
 * destroyed. Flights that aim at the same counter share one entry in `counting`, opened by
 * BeginCount and closed by EndCount, so that they do not reset each other's number.
 */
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
/// Between food or experience icons, which come one by one.
constexpr float resourceClaimWaitTime = 0.08f;
constexpr float kCoinFlight = 0.7f;
constexpr float kCreditDelay = 0.4f;
// Half a punch: the counters jump for twice this, 0.14 seconds.
constexpr float kJumpSeconds = 0.07f;

bool IsMoney(int type) { return type == ResourceIndex::coinsIndex || type == ResourceIndex::bucksIndex; }

Vec3 RandomOffset(float reach) { return {Random::Range(-reach, reach), Random::Range(-reach, reach), 0}; }

void Show(const Ref<Object>& counter, std::string text) {
  if (counter) counter->Require<Text>().text = std::move(text);
}

}  // namespace

void ResourceClaimAnimation::OnCreate() { RegisterFirst(Instance, *this); }

// Pays what is still owed, so that a reward is not lost with its animation. The loop ends because
// Credit takes the grant out of `owed`; it works on a copy of the pointer, since the list element
// itself is erased on the way.
void ResourceClaimAnimation::OnDestroy() {
  while (!owed.empty()) Credit(GrantRef(owed.front()));
}

// Until Credit has run, the grant stays in `owed`, where OnDestroy finds it. The caller shares the
// same object and can read the balances from it afterwards.
ResourceClaimAnimation::GrantRef ResourceClaimAnimation::Promise(int type, int amount) {
  return owed.emplace_back(std::make_shared<Grant>(type, amount));
}

void ResourceClaimAnimation::Credit(const GrantRef& grant) {
  // A grant can be reached by a delayed call, by its routine and by OnDestroy. The first one pays,
  // and the others return here.
  if (std::exchange(grant->isCredited, true)) return;
  std::erase(owed, grant);
  ResourcesData& wallet = ResourcesData::sharedManager();
  // Both balances are taken right around the payment, so a counter that runs between them is
  // correct even if the wallet changed while the icons were flying.
  grant->balanceBefore = wallet.AmountOfResources(grant->type);
  wallet.AddResource(grant->type, grant->amount, true);
  grant->balanceAfter = wallet.AmountOfResources(grant->type);
}

// Start and end are reduced to positions here, so their objects need not outlive the flight. At
// most ten icons are asked for, whatever the total, and a negative total gives none. All icons
// hang under one new layer, which the routine removes at the end.
ResourceClaimAnimation::Flight ResourceClaimAnimation::Prepare(int type, int total, Object& start, Object& end,
                                                               Object& canvas, Callback done) {
  Log::L("playresourceclaimanimation");
  Log::L("in show resources flay");

  const BuildScope scope;
  Object& layer = AddRect(canvas, "flyingIcons");
  layer.Add<Canvas>().order = CanvasOrder::FlyingIcons;
  return {.type = type,
          .totalRemove = std::clamp(total, 0, kMostIcons),
          .start = start.Position(),
          .target = end.Position(),
          .layer = layer,
          .done = std::move(done)};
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
  // Promised before the routine starts, so the amount is owed from this moment. For types other
  // than coins and bucks nothing is paid here and resourceAmount has no effect.
  if (IsMoney(_type)) flight.grant = Promise(_type, resourceAmount);
  flight.counter = textToJumpGO;
  StartRoutine(Fly(std::move(flight)));
}

// Pays nothing: the caller sees to the wallet, and passes in `count` the numbers the counter
// should run between.
void ResourceClaimAnimation::PlayResourceClaimAnimation(int _type, int _total, Object& _startPos, Object& _endPos,
                                                        Object& canvas, Callback funcTocall,
                                                        std::optional<ClaimCount> count) {
  Flight flight = Prepare(_type, _total, _startPos, _endPos, canvas, std::move(funcTocall));
  flight.count = std::move(count);
  StartRoutine(Fly(std::move(flight)));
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

bool ResourceClaimAnimation::IsCounting(const Object& counter) const {
  return std::ranges::any_of(counting, [&](const Counting& each) { return each.counter.Get() == &counter; });
}

void ResourceClaimAnimation::BeginCount(const ClaimCount& count) {
  // Entries whose counter has been destroyed are dropped first, as their flights may never reach
  // EndCount.
  std::erase_if(counting, [](const Counting& each) { return !each.counter; });
  const auto known = std::ranges::find(counting, count.counter, &Counting::counter);
  if (known != counting.end()) {
    // The counter is already running for another flight, so its number is left alone instead of
    // jumping back to this flight's start.
    ++known->flights;
    return;
  }
  counting.push_back({.counter = count.counter, .shown = count.from, .flights = 1});
  Show(count.counter, StorePanel::GetStringFromValue(count.from));
}

void ResourceClaimAnimation::ShowCount(const ClaimCount& count, int64_t value) {
  const auto known = std::ranges::find(counting, count.counter, &Counting::counter);
  // Without an entry the last flight has already ended, and a late landing changes nothing.
  if (known == counting.end() || !count.counter) return;

  tween::KillAll(count.counter);
  tween::PunchScale(count.counter, 0.3f, 2 * kJumpSeconds, 1);
  // The number never runs backwards while flights overlap. If one flight has brought it to 200, an
  // icon of an older flight that stands for 150 only makes the counter jump.
  if (value <= known->shown) return;
  known->shown = value;
  Show(count.counter, StorePanel::GetStringFromValue(value));
}

void ResourceClaimAnimation::ShowLanded(const ClaimCount& count, int landed, int flying) {
  // Multiplied before it is divided, so small amounts are spread over the icons: from 100 to 105
  // with three icons shows 101, 103 and 105. `flying` must not be 0.
  ShowCount(count, count.from + (count.to - count.from) * landed / flying);
}

// Shows the final number even if icons were lost on the way. Each call closes one BeginCount, and
// the entry goes with the last flight.
void ResourceClaimAnimation::EndCount(const ClaimCount& count) {
  ShowCount(count, count.to);
  const auto known = std::ranges::find(counting, count.counter, &Counting::counter);
  if (known != counting.end() && --known->flights == 0) counting.erase(known);
}

void ResourceClaimAnimation::FlyHome(Object& icon, const std::shared_ptr<Flight>& flight, float seconds, int landed,
                                     int flying) {
  tween::Move(icon, flight->target, seconds)
      .OnComplete(*this, [this, icon = Ref<Object>(icon), flight, landed, flying] {
        if (icon) icon->Destroy();
        // Looked up at landing and not at take-off: for a paid flight the count is filled in while
        // the first icon is already in the air.
        if (!flight->count) return;

        ShowLanded(*flight->count, landed, flying);
        if (IsMoney(flight->type)) Marlo::HapticController::Vibrate(30);
      });
}

Routine ResourceClaimAnimation::Fly(Flight value) {
  // Shared with the landing and credit callbacks, which need it outside the routine's own
  // variables.
  const auto flight = std::make_shared<Flight>(std::move(value));
  if (flight->count) BeginCount(*flight->count);

  float landing = 0.5f;
  if (IsMoney(flight->type)) {
    const int extraIcons = flight->type == ResourceIndex::coinsIndex ? 0 : 1;
    std::vector<Ref<Object>> icons;
    for (int i = 0; i < flight->totalRemove + extraIcons; ++i) {
      // The layer can go away with its canvas during the waits. The loop then makes no more icons,
      // but the routine carries on to the payment and to `done`.
      if (flight->layer)
        tween::Move(icons.emplace_back(AddIcon(*flight)), flight->start + RandomOffset(flight->scatter), 0.6f);
      co_await Seconds(kIconPause);
    }
    co_await Seconds(kIconPause);

    if (flight->vibrates) Marlo::HapticController::Vibrate(30);
    const int flying = static_cast<int>(icons.size());
    // Runs at least once, even with no icons, because the first pass is the one that schedules the
    // payment.
    for (int i = 0; i < std::max(flying, 1); ++i) {
      if (i < flying && icons[i]) FlyHome(*icons[i], flight, kCoinFlight, i + 1, flying);
      co_await Seconds(kIconPause);
      // Later passes have nothing to pay. The first schedules the credit 0.05 seconds after its
      // icon took off, so it falls at 0.45 of the icon's 0.7 seconds.
      if (i > 0 || !flight->grant) continue;

      // Just before the first icon lands, so that the counter starts from the balance before.
      CallAfter(kCreditDelay, [this, flight] {
        Credit(flight->grant);
        if (!flight->counter) return;
        // From here on landing icons move the counter, and EndCount at the end of the routine
        // closes this BeginCount.
        flight->count = ClaimCount{flight->counter, flight->grant->balanceBefore, flight->grant->balanceAfter};
        BeginCount(*flight->count);
      });
    }
    // The last icon left one pause ago, so 0.65 of its 0.7 seconds remain.
    landing = kCoinFlight - kIconPause;
  } else if (flight->type == ResourceIndex::foodsIndex || flight->type == ResourceIndex::xpIndex) {
    // The first icon stays where the reward is; the others fly.
    const int flying = flight->totalRemove;
    // One icon more than `flying` is made. The one at index 0 never moves and disappears with the
    // layer.
    for (int i = 0; i <= flying && flight->layer; ++i) {
      Object& icon = AddIcon(*flight);
      if (i > 0) FlyHome(icon, flight, transitionTime, i, flying);
      co_await Seconds(resourceClaimWaitTime);
    }
  }
  co_await Seconds(std::max(landing, 0.5f));

  // The order matters to the caller: when `done` runs, the icons are gone and the counter shows
  // its final number.
  if (flight->layer) flight->layer->Destroy();
  if (flight->count) EndCount(*flight->count);
  if (flight->done) flight->done();
}

Routine ResourceClaimAnimation::FlyOverBoard(Flight value, BoardFlight style) {
  constexpr float afterBornMove = 0.5f;
  constexpr float moveTocounter = 1;
  const auto flight = std::make_shared<Flight>(std::move(value));
  flight->count = style.count;
  if (flight->count) BeginCount(*flight->count);

  // Converts the default scatter from the canvas's reference width to the screen: at twice the
  // reference width, 200 becomes 400 to each side.
  const float scale = Screen::Width() / Canvas::Reference().x;
  // One more than the clamped total, so even a total of 0 sends an icon and the division in
  // ShowLanded has a divisor.
  const int flying = flight->totalRemove + 1;
  for (int i = 0; i < flying && flight->layer; ++i) {
    Log::F("Canvas Scaler --> {}", scale);
    Object& icon = AddIcon(*flight);
    // Each icon is under way for 1.5 seconds: half a second to a random spot around the start,
    // then one second to the counter.
    tween::Sequence(*this)
        .Append(tween::Move(icon, flight->start + RandomOffset(1) * Vec3(style.scatter.value_or(Vec2(200 * scale)), 0),
                            afterBornMove))
        .Append(tween::Move(icon, flight->target, moveTocounter))
        .SetEase(Ease::Linear)
        .OnComplete(*this, [this, icon = Ref<Object>(icon), flight, landed = i + 1, flying] {
          if (icon) icon->Destroy();
          if (flight->count) ShowLanded(*flight->count, landed, flying);
        });
    tween::RotateBy(icon, {0, 180, 0}, 0.5f).SetLoops(2, Loop::Incremental);
    co_await Seconds(kIconPause);
  }
  // The last icon still has about 1.45 seconds to go here. A shorter DestroyTime removes it in
  // flight, and EndCount then brings the counter to its final number.
  co_await Seconds(style.DestroyTime);

  if (flight->layer) flight->layer->Destroy();
  if (flight->count) EndCount(*flight->count);
  if (flight->done) flight->done();
}

Routine ResourceClaimAnimation::JumpText(Ref<Object> textToJumpGo, int resourceType, int resourceAmount) {
  const GrantRef grant = Promise(resourceType, resourceAmount);
  // Pays should this routine be stopped with the component that runs it.
  CallAfter(kCreditDelay, [this, grant] { Credit(grant); });
  co_await Seconds(kCreditDelay);

  // Does nothing if the delayed call has paid already. Either way balanceAfter is filled in before
  // it is shown below.
  Credit(grant);
  if (!textToJumpGo) co_return;
  Show(textToJumpGo, StorePanel::GetStringFromValue(grant->balanceAfter));
  tween::PunchScale(textToJumpGo, 0.3f, 2 * kJumpSeconds, 1);
}

// Like the two effects below, this loops without end and does not stop by itself.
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
  // At least 1 as the divisor, so that an added value of 0 does not divide by zero.
  const float textIncrementWaitTime = TimeToDisplay / std::max(AddedValue, 1);
  Log::L("called incement");
  Log::F("initial value ...{}", initialValue);
  Log::F("AddedValue.....{}", AddedValue);
  Log::F("TimeToDisplay...{}", TimeToDisplay);
  Log::F("textIncrementWaitTime.......{}", textIncrementWaitTime);

  // Large amounts go up in threes: 60 shows 1, 4 and so on up to 58, and the line after the loop
  // writes the exact sum. The text may be destroyed during a wait, hence the test on each pass.
  for (int i = 1; i <= AddedValue && t; i += AddedValue < 50 ? 1 : 3) {
    // Widened before the addition, so a large balance does not overflow an int.
    t->text = StorePanel::GetStringFromValue(int64_t{initialValue} + i);
    co_await Seconds(textIncrementWaitTime);
  }
  if (t) t->text = StorePanel::GetStringFromValue(int64_t{initialValue} + AddedValue);
}

Template ResourceClaimAnimationTemplate() {
  return {"ResourceClaimAnimation", [](Object& root) {
            root.Add<ResourceClaimAnimation>().resourceSprite = {"resourceSprite", [](Object& icon) {
                                                                   icon.Add<Rect>().SetPlace(At({}, {56, 56}));
                                                                   icon.Add<Image>().fit = Image::Fit::Inside;
                                                                 }};
          }};
}
