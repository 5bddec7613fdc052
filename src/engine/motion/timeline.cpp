/*
 * Advances tweens once a frame and turns elapsed time into progress, loops and callbacks. The
 * player holds the timelines and seeks those that are not nested; a sequence seeks its own parts
 * through SeekInLoop. Callbacks may kill or rewind the timeline that is calling them, so Seek
 * checks for that after each step that can run one.
 */
#include "engine/motion/timeline.h"

#include <limits>

#include "engine/scene/engine.h"
#include "engine/scene/time.h"

namespace {

constexpr double kTolerance = 1e-4;

struct TweenPlayer {
  TweenPlayer() {
    Engine::Current().Hook(Phase::Tweens, [this] { Advance(); });
  }

  void Advance() {
    const double delta = Time::Delta();
    const double realDelta = Time::RealDelta();
    // The count is fixed up front: tweens made by a callback are appended and wait for the next
    // step. Nothing is erased until the loop is over, so the indices stay valid.
    for (size_t i = 0, count = playing.size(); i < count; ++i) {
      Timeline& each = *playing[i];
      if (each.isNested || each.isPaused || each.isComplete || !each.IsAlive()) continue;
      if (!RunHandler([&] { each.Seek(each.elapsed + (each.isRealTime ? realDelta : delta)); })) each.isKilled = true;
    }
    std::erase_if(playing, [](const auto& each) {
      // Nested timelines leave the list because their sequence now holds and seeks them.
      return each->isNested || !each->IsAlive() || (each->isComplete && !each->isKept);
    });
  }

  std::vector<std::shared_ptr<Timeline>> playing;
};

bool IsPlain(const Timeline& timeline) {
  return !timeline.isNested && !timeline.isKept && !timeline.isPaused && timeline.loops == 1;
}

}  // namespace

std::shared_ptr<Timeline> Timeline::Make(TweenOwner owner, float seconds, Channel channel,
                                         std::function<Apply()> begin) {
  auto timeline = std::make_shared<Timeline>();
  timeline->owner = std::move(owner);
  timeline->seconds = std::max(seconds, 0.0f);
  timeline->channel = channel;
  timeline->begin = std::move(begin);
  return ProcessState<TweenPlayer>().playing.emplace_back(std::move(timeline));
}

const std::vector<std::shared_ptr<Timeline>>& Timeline::Playing() { return ProcessState<TweenPlayer>().playing; }

double Timeline::TotalSeconds() const {
  // A delay of 0.5 and three loops of 2 seconds give 6.5. Endless loops of zero length count as
  // one, so they can end.
  return loops < 0 && seconds > 0 ? std::numeric_limits<double>::infinity() : delay + seconds * std::max(loops, 1);
}

void Timeline::Begin() {
  hasBegun = true;
  // After Rewind `apply` is still there, and the old starting value is used again; after Forget it
  // is null and the value is read anew.
  if (!begin || apply) return;
  apply = begin();

  // An older tween of the same value that ends no later would only be overwritten from here on.
  if (channel == Channel::None || !IsPlain(*this)) return;
  for (const auto& older : Playing()) {
    // The list is in order of creation, so what follows is newer.
    if (older.get() == this) break;
    // If this one lasts 0.5 seconds, an older one with 0.3 left is killed and one with 0.8 left
    // plays on. Those with callbacks are spared, as killing them would lose the calls.
    older->isKilled |= older->channel == channel && older->owner == owner && IsPlain(*older) && older->hasBegun &&
                       !older->onComplete && !older->onUpdate && older->TotalSeconds() - older->elapsed <= seconds;
  }
}

void Timeline::Seek(double time) {
  const bool goesForward = time >= elapsed;
  elapsed = time;
  if (!IsAlive() || (!hasBegun && time + kTolerance < delay)) return;
  if (!hasBegun) Begin();

  const bool ends = time + kTolerance >= TotalSeconds();
  const double running = std::max(time - delay, 0.0);
  // With a delay of 0.5 and three loops of 2 seconds, time 5 is loop 2 at 0.5 seconds. At the end
  // the last loop is named outright, since the division would give 3.
  const int targetLoop = ends ? std::max(loops, 1) - 1 : seconds > 0 ? static_cast<int>(running / seconds) : 0;
  const int rewindsBefore = rewinds;
  const auto isInterrupted = [&] { return !IsAlive() || rewinds != rewindsBefore; };

  // A long frame may pass several loops. Each is taken to its end first, so that the parts of a
  // sequence are brought up to date before the next loop.
  while (loop < targetLoop) {
    SeekInLoop(seconds);
    if (isInterrupted()) return;
    StartNextLoop();
  }
  loop = targetLoop;
  SeekInLoop(ends ? seconds : running - loop * seconds);
  if (onUpdate && !isInterrupted()) onUpdate();
  if (isInterrupted()) return;

  const bool wasComplete = std::exchange(isComplete, ends);
  // Completion is announced once, and not when seeking backwards.
  if (!ends || wasComplete || !goesForward) return;
  if (onComplete) onComplete();
}

void Timeline::SeekInLoop(double time) {
  const bool runsBackwards = loopKind == Loop::Yoyo && loop % 2 == 1;
  if (runsBackwards) time = seconds - time;

  if (apply) {
    // A tween without length jumps straight to its end value.
    const float progress = seconds > 0 ? Eased(ease, time / seconds) : 1;
    // Half-way through the third loop of a linear tween this gives 2.5, so each loop builds on the
    // last.
    apply(loopKind == Loop::Incremental ? loop + progress : progress);
    return;
  }

  const double before = std::exchange(timeInLoop, time);
  const int rewindsBefore = rewinds;
  for (size_t i = 0; i < entries.size() && IsAlive() && rewinds == rewindsBefore; ++i) {
    // Backwards in time the later parts go first, so that earlier ones have the last word on a
    // value they share.
    const auto [at, entry] = entries[time < before ? entries.size() - 1 - i : i];
    if (time >= before) {
      // Parts start at zero on their own clock. Finished ones are skipped, so they do not
      // overwrite what later parts have set.
      if (time + kTolerance >= at && !entry->isComplete) entry->Seek(std::max(time - at, 0.0));
    } else if (entry->hasBegun && before >= at && time < at + entry->TotalSeconds()) {
      entry->Seek(std::max(time - at, 0.0));
    }
  }
}

void Timeline::StartNextLoop() {
  ++loop;
  // The next loop runs the other way from where this one ended, so the parts keep their state.
  if (loopKind == Loop::Yoyo) return;

  timeInLoop = 0;
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    loopKind == Loop::Restart ? entry->timeline->Rewind() : entry->timeline->Forget();
  }
}

void Timeline::Rewind() {
  // Needs a begun tween: before that there is no starting value to restore.
  if (hasBegun && apply && owner.IsAlive()) apply(0);
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) entry->timeline->Rewind();
  elapsed = timeInLoop = loop = 0;
  hasBegun = isComplete = false;
  ++rewinds;
}

// The next run starts from wherever the values then stand.
void Timeline::Forget() {
  // Cleared before Rewind, which would otherwise put the starting value back.
  apply = nullptr;
  for (auto& entry : entries) entry.timeline->Forget();
  Rewind();
}
