#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/resources.h"
#include "engine/scene/component.h"

struct BonePose;
struct Skeleton;

/// Plays a model's clips on the skinned meshes at and below its object, cross-fading between states. Disabled, it
/// holds the pose. Advancing is a few additions; poses are worked out only for what is drawn.
class Animator : public Component {
 public:
  /// A clip that takes over from the default one: once when the trigger `parameter` fires, or for as long as the bool
  /// `parameter` is set. A set bool wins over a trigger, and an earlier state over a later one.
  struct State {
    std::string parameter;
    std::string clip;
    /// A bool's clip that does not loop holds its last frame.
    bool loops = false;
    float speed = 1;
  };

  std::shared_ptr<Model> model;
  std::string defaultClip;
  std::vector<State> states;
  float speed = 1;

  // A parameter that no state names is ignored.
  void SetTrigger(std::string_view parameter);
  void SetBool(std::string_view parameter, bool value);
  bool GetBool(std::string_view parameter) const;

  /// Plays a clip once from its start, then returns to the default one, or with `holdsEnd` stays on its last frame.
  void Play(std::string_view clip, bool holdsEnd = false);
  /// Makes a clip the default one and fades to it.
  void Loop(std::string_view clip);
  /// Jumps to that fraction of the current clip, so that a crowd does not move in step.
  void SetPhase(float fraction);
  void OverrideClip(std::string_view name, std::shared_ptr<AnimationClip> clip);
  const std::string& CurrentClip() const;
  float ClipSeconds(std::string_view clip) const;

  /// For drawing: the bones as they are now.
  void PoseBones(const Skeleton& skeleton, std::vector<BonePose>& poses) const;

 protected:
  void Start() override;
  void Animate() override;

 private:
  enum class Cause { Default, Once, Held, Bool };

  struct Playback {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    bool loops = true;
    float speed = 1;
    float seconds = 0;

    void Advance(float delta);
  };

  std::shared_ptr<AnimationClip> FindClip(std::string_view name) const;
  const State* SetState() const;
  /// Moves to the clip that the parameters and the time now ask for.
  void Settle();
  void FadeTo(Cause newCause, Playback next);

  std::map<std::string, std::shared_ptr<AnimationClip>, std::less<>> overrides;
  std::set<std::string, std::less<>> setBools;
  Playback current;
  Playback fading;
  /// How much of `fading` still shows.
  float fadingShare = 0;
  Cause cause = Cause::Default;
  /// The state whose trigger has fired in this frame.
  std::optional<size_t> triggered;
};
