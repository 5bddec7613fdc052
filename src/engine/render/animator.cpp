/*
 * Chooses which clip a model plays and blends from the previous one. Set bools win over everything
 * else, then come triggered or directly played clips, then the looping default. Settle applies
 * that order whenever something may have changed, and FadeTo makes each switch. Animate advances
 * the time once per call, and PoseBones only reads the result.
 */
#include "engine/render/animator.h"

#include "engine/resources/model.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"

namespace {

constexpr float kFadeSeconds = 0.12f;

BonePose PoseOf(const AnimationClip* clip, const Skeleton::Bone& bone, float seconds) {
  return clip ? clip->Sample(bone, seconds) : bone.rest;
}

}  // namespace

void Animator::Playback::Advance(float delta) {
  // Also keeps the modulo below from dividing by a length of zero.
  if (!clip || clip->seconds <= 0) return;

  seconds += delta * speed;
  // At 2.2 seconds of a 2 second clip, a looping one goes on from 0.2 and any other stays at 2.
  seconds = loops ? glm::mod(seconds, clip->seconds) : std::clamp(seconds, 0.0f, clip->seconds);
}

void Animator::SetTrigger(std::string_view parameter) {
  const size_t index = std::ranges::find(states, parameter, &State::parameter) - states.begin();
  // States listed earlier take precedence: until the next Animate, a trigger gives way to an
  // earlier one that has already fired, but replaces a later one. A set bool blocks them all.
  if (index == states.size() || SetState() || (triggered && *triggered < index)) return;

  triggered = index;
  FadeTo(Cause::Once, {.name = states[index].clip, .loops = false, .speed = states[index].speed});
}

void Animator::SetBool(std::string_view parameter, bool value) {
  if (value == GetBool(parameter)) return;

  if (value) {
    setBools.emplace(parameter);
  } else {
    setBools.erase(setBools.find(parameter));
  }
  Settle();
}

bool Animator::GetBool(std::string_view parameter) const { return setBools.contains(parameter); }

void Animator::Play(std::string_view clip, bool holdsEnd) {
  if (!SetState()) FadeTo(holdsEnd ? Cause::Held : Cause::Once, {.name = std::string(clip), .loops = false});
}

void Animator::Loop(std::string_view clip) {
  defaultClip = clip;
  // Cuts short a clip that was played once or held. While a bool holds its state, the new default
  // is only remembered.
  if (cause == Cause::Once || cause == Cause::Held) FadeTo(Cause::Default, {.name = defaultClip});
  Settle();
}

void Animator::SetPhase(float fraction) {
  // Makes sure that the clip due now is the current one, or the phase would be set on one about to
  // be replaced.
  Settle();
  if (current.clip) current.seconds = Clamp01(fraction) * current.clip->seconds;
}

void Animator::OverrideClip(std::string_view name, std::shared_ptr<AnimationClip> clip) {
  overrides[std::string(name)] = std::move(clip);
  // Only the clip is swapped, so playback goes on from the same time without a fade.
  if (current.name == name) current.clip = FindClip(name);
}

const std::string& Animator::CurrentClip() const { return cause == Cause::Default ? defaultClip : current.name; }

float Animator::ClipSeconds(std::string_view clip) const {
  const auto found = FindClip(clip);
  return found ? found->seconds : 0;
}

void Animator::PoseBones(const Skeleton& skeleton, std::vector<BonePose>& poses) const {
  // One that has never run shows the start of its default clip.
  const auto clip = current.name.empty() ? FindClip(defaultClip) : current.clip;
  poses.clear();
  for (const Skeleton::Bone& bone : skeleton.bones) {
    BonePose& pose = poses.emplace_back(PoseOf(clip.get(), bone, current.seconds));
    // fadingShare is the weight of the clip being left, so it falls from 1 to 0 as the new one
    // takes over.
    if (fadingShare > 0) pose = BonePose::Mix(pose, PoseOf(fading.clip.get(), bone, fading.seconds), fadingShare);
  }
}

void Animator::Start() {
  Settle();
  // Nothing has been shown yet that could be faded from.
  fadingShare = 0;
}

void Animator::Animate() {
  const float delta = Time::Delta();
  triggered.reset();
  current.Advance(delta * speed);
  if (fadingShare > 0) {
    fading.Advance(delta * speed);
    // Uses unscaled time, so a fade lasts equally long at any animator speed. It may end below
    // zero, which counts as finished.
    fadingShare -= delta / kFadeSeconds;
  }
  // Comes after the advance, so a clip that has just ended gives way in the same call.
  Settle();
}

std::shared_ptr<AnimationClip> Animator::FindClip(std::string_view name) const {
  const auto replaced = overrides.find(name);
  if (replaced != overrides.end() && replaced->second) return replaced->second;
  return model ? model->FindClip(name) : nullptr;
}

const Animator::State* Animator::SetState() const {
  if (setBools.empty()) return nullptr;

  // With several bools set, the first state in the list wins.
  const auto found = std::ranges::find_if(states, [this](const State& state) { return GetBool(state.parameter); });
  return found == states.end() ? nullptr : &*found;
}

void Animator::Settle() {
  if (const State* state = SetState()) {
    if (cause == Cause::Bool && current.name == state->clip) {
      // The same clip is already playing for a bool, so it takes the new speed without starting
      // again.
      current.speed = state->speed;
    } else {
      FadeTo(Cause::Bool, {.name = state->clip, .loops = state->loops, .speed = state->speed});
    }
    return;
  }

  if (cause == Cause::Held) return;
  // A clip that could not be found has no length to wait for, so it gives way at once.
  if (cause == Cause::Once && current.clip && current.seconds < current.clip->seconds) return;
  if (cause != Cause::Default || current.name != defaultClip) FadeTo(Cause::Default, {.name = defaultClip});
}

void Animator::FadeTo(Cause newCause, Playback next) {
  next.clip = FindClip(next.name);
  if (!next.clip && model && !next.name.empty()) Engine::Current().ReportMissing(model->name + ":" + next.name);

  // Of two clips in mid-fade, the one that shows more is the one to leave.
  if (fadingShare < 0.5f) fading = std::move(current);
  // With no clip to leave there is nothing to blend from, so the new one shows fully at once.
  fadingShare = fading.clip ? 1 : 0;
  current = std::move(next);
  cause = newCause;
}
