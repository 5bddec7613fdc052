/*
 * Implements the tween handle: each setter goes through With, which locks the weak pointer,
 * changes the living timeline and returns the handle for chaining. Sequences are built by Nest,
 * which places parts by start time and lengthens the sequence. `lastAppendedAt` carries the start
 * of the latest appended part or interval from Append to Join. Playback itself is left to the
 * timeline; the calls here set flags or rewind.
 */
#include "engine/motion/tween.h"

#include "engine/motion/timeline.h"

namespace {

void Nest(Timeline& sequence, double at, const std::shared_ptr<Timeline>& part) {
  if (!part) return;

  part->isNested = true;
  // Parts with equal start times stay in the order they were added, which is also the order they
  // are sought in when playing forwards.
  const auto place = std::ranges::upper_bound(sequence.entries, at, {}, &Timeline::Entry::at);
  sequence.entries.insert(place, {at, part});
  // The part's length is read now, so its delay and loops must be set before it is added.
  sequence.seconds = std::max(sequence.seconds, at + part->TotalSeconds());
}

std::shared_ptr<Timeline> Moment(const TweenOwner& owner, std::function<void()> call) {
  // Made without Timeline::Make, so the player does not list it; the sequence alone runs it. With
  // zero length it completes, and calls, at its first seek.
  auto moment = std::make_shared<Timeline>();
  moment->owner = owner;
  moment->onComplete = std::move(call);
  return moment;
}

}  // namespace

template <class Change>
Tween Tween::With(Change change) const {
  if (const auto living = timeline.lock(); living && living->IsAlive()) change(*living);
  return *this;
}

Tween Tween::SetEase(Ease ease) const {
  return With([&](Timeline& self) {
    self.ease = ease;
    // Reaches the parts present now; those added later keep their own ease.
    for (auto& entry : self.entries) Tween(entry.timeline).SetEase(ease);
  });
}

Tween Tween::SetDelay(float seconds) const {
  return With([&](Timeline& self) { self.delay = seconds; });
}

Tween Tween::SetLoops(int count, Loop kind) const {
  return With([&](Timeline& self) {
    self.loops = count;
    self.loopKind = kind;
  });
}

Tween Tween::InRealTime() const {
  return With([](Timeline& self) { self.isRealTime = true; });
}

Tween Tween::Keep() const {
  return With([](Timeline& self) { self.isKept = true; });
}

Tween Tween::OnComplete(Component& listener, std::function<void()> call) const {
  // There is room for one callback, so a second call replaces the first.
  return With([&](Timeline& self) { self.onComplete = listener.Guarded(std::move(call)); });
}

Tween Tween::OnUpdate(Component& listener, std::function<void()> call) const {
  return With([&](Timeline& self) { self.onUpdate = listener.Guarded(std::move(call)); });
}

Tween Tween::Append(Tween part) const {
  // The old end becomes the part's start. Append 1 second and Join 2: both start at 0, the
  // sequence lasts 2, and the next Append starts at 2.
  return With([&](Timeline& self) { Nest(self, self.lastAppendedAt = self.seconds, part.timeline.lock()); });
}

Tween Tween::Join(Tween part) const {
  return With([&](Timeline& self) { Nest(self, self.lastAppendedAt, part.timeline.lock()); });
}

Tween Tween::Insert(float atSeconds, Tween part) const {
  return With([&](Timeline& self) { Nest(self, atSeconds, part.timeline.lock()); });
}

Tween Tween::AppendInterval(float seconds) const {
  // On a sequence of 2 seconds, an interval of 0.5 makes the length 2.5 and leaves
  // `lastAppendedAt` at 2, so a following Join starts with the pause.
  return With([&](Timeline& self) { self.lastAppendedAt = std::exchange(self.seconds, self.seconds + seconds); });
}

Tween Tween::AppendCallback(std::function<void()> call) const {
  // Leaves `lastAppendedAt` alone, so a Join after it still starts with the part or interval
  // before.
  return With([&](Timeline& self) { Nest(self, self.seconds, Moment(self.owner, std::move(call))); });
}

Tween Tween::InsertCallback(float atSeconds, std::function<void()> call) const {
  return With([&](Timeline& self) { Nest(self, atSeconds, Moment(self.owner, std::move(call))); });
}

Tween Tween::Play() const {
  return With([](Timeline& self) { self.isPaused = false; });
}

Tween Tween::Pause() const {
  return With([](Timeline& self) { self.isPaused = true; });
}

Tween Tween::Rewind() const {
  return Pause().With([](Timeline& self) { self.Rewind(); });
}

void Tween::Kill() const {
  // Only a flag; the player drops the timeline in its next step.
  With([](Timeline& self) { self.isKilled = true; });
}

bool Tween::IsPlaying() const {
  const auto living = timeline.lock();
  return living && living->IsAlive() && !living->isPaused && !living->isComplete;
}

// Starts with zero length. Unless parts are added or it is paused before the next tween step, it
// completes there.
Tween tween::Sequence(Component& owner) { return Tween(Timeline::Make({.component = owner}, 0, {}, nullptr)); }

void tween::KillAll(Ref<Object> target) {
  if (!target) return;
  for (const auto& each : Timeline::Playing()) {
    const TweenOwner& owner = each->owner;
    // Matches tweens owned by the object itself and those owned by one of its components, which
    // includes sequences.
    const bool isTargets = owner.object == target || (owner.component && &owner.component->object == target.Get());
    each->isKilled |= isTargets && !each->isNested;
  }
}
