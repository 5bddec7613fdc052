#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/motion/ease.h"
#include "engine/scene/object.h"

class CanvasGroup;
class Graphic;
class Image;
class Timeline;

enum class Loop { Restart, Yoyo, Incremental };
inline constexpr int kForever = -1;

/// The object or component with which a tween ends. Deactivating it does not stop the tween.
struct TweenOwner {
  Ref<Object> object;
  Ref<Component> component;

  bool IsAlive() const { return object || component; }
  bool operator==(const TweenOwner&) const = default;
};

/// A weak handle to a change over time, which plays from the frame it is made in and reads its starting value when it
/// begins. Every call on an empty or ended one does nothing. The default ease is out-quad.
class Tween {
 public:
  Tween() = default;
  explicit Tween(const std::shared_ptr<Timeline>& timeline) : timeline(timeline) {}

  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, Loop kind = Loop::Restart) const;
  /// Ignores the time scale.
  Tween InRealTime() const;
  /// Stays alive after its end, to be rewound and played again.
  Tween Keep() const;

  // `call` is skipped once `listener` is gone.
  Tween OnComplete(Component& listener, std::function<void()> call) const;
  Tween OnUpdate(Component& listener, std::function<void()> call) const;

  // For sequences. A part is given up to the sequence, and must be finite and not have begun.
  Tween Append(Tween part) const;
  /// Starts with the part appended last.
  Tween Join(Tween part) const;
  Tween Insert(float atSeconds, Tween part) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(std::function<void()> call) const;
  Tween InsertCallback(float atSeconds, std::function<void()> call) const;

  Tween Play() const;
  Tween Pause() const;
  /// Restores the starting values and pauses.
  Tween Rewind() const;
  Tween Restart() const { return Rewind().Play(); }
  /// Leaves the values where they are.
  void Kill() const;
  bool IsPlaying() const;

 private:
  template <class Change>
  Tween With(Change change) const;

  std::weak_ptr<Timeline> timeline;
};

/// A target that is gone gives an empty tween. Positions and rotations are the world's unless named local.
namespace tween {

enum Axis { X, Y, Z };

Tween Sequence(Component& owner);

Tween Move(Ref<Object> target, Vec3 to, float seconds);
Tween Move(Ref<Object> target, Axis axis, float to, float seconds);
Tween MoveLocal(Ref<Object> target, Vec3 to, float seconds);
Tween MoveLocal(Ref<Object> target, Axis axis, float to, float seconds);
/// In `jumps` arcs, each `power` high.
Tween Jump(Ref<Object> target, Vec3 to, float power, int jumps, float seconds);
Tween JumpLocal(Ref<Object> target, Vec3 to, float power, int jumps, float seconds);
/// From where it stands through the points, at an even pace along a Catmull-Rom curve.
struct PathOptions {
  bool isClosed = false;
  bool facesAhead = false;
};
Tween Path(Ref<Object> target, std::vector<Vec3> points, float seconds, PathOptions options = {});

enum class Turn {
  Shortest,  ///< each Euler angle by the shorter way
  Beyond360  ///< each Euler angle from its present value in 0..360 to the given one, however far
};
Tween Rotate(Ref<Object> target, Vec3 toDegrees, float seconds, Turn turn = Turn::Shortest);
Tween RotateLocal(Ref<Object> target, Vec3 toDegrees, float seconds, Turn turn = Turn::Shortest);
Tween RotateTo(Ref<Object> target, Quat to, float seconds);
/// By Euler angles about its own axes, however far.
Tween RotateBy(Ref<Object> target, Vec3 degrees, float seconds);
Tween LookAt(Ref<Object> target, Vec3 point, float seconds);

Tween Scale(Ref<Object> target, Vec3 to, float seconds);
inline Tween Scale(Ref<Object> target, float to, float seconds) { return Scale(target, Vec3(to), seconds); }

// Punches and shakes are a Wobble on top of the local pose, so they mix with any other motion and leave no trace.
// `vibrato` counts swings a second; `elasticity` (0..1) is how far a punch swings to the other side.
Tween PunchRotation(Ref<Object> target, Vec3 degrees, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Ref<Object> target, float punch, float seconds, int vibrato = 10, float elasticity = 1);
/// `randomness` is how many degrees a swing may stray from straight back.
struct ShakeOptions {
  int vibrato = 10;
  float randomness = 90;
  bool fadesOut = true;
};
Tween ShakePosition(Ref<Object> target, Vec3 strength, float seconds, ShakeOptions options = {});
Tween ShakeRotation(Ref<Object> target, Vec3 degrees, float seconds, ShakeOptions options = {});
Tween ShakeScale(Ref<Object> target, float strength, float seconds, ShakeOptions options = {});

Tween Fade(Ref<Graphic> target, float alpha, float seconds);
Tween Fade(Ref<CanvasGroup> target, float alpha, float seconds);
Tween Tint(Ref<Graphic> target, Color to, float seconds);
Tween Fill(Ref<Image> target, float amount, float seconds);
/// Hands the changing value to `set`.
Tween Value(Component& owner, float from, float to, float seconds, std::function<void(float)> set);

/// Every tween of the object and of its components, but not the parts of another owner's sequence.
void KillAll(Ref<Object> target);

}  // namespace tween
