#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/motion/tween.h"

/// What a Tween is a handle of: one changing value, or a sequence of timelines.
class Timeline {
 public:
  /// What it writes, so that a newer tween can replace an older one that it would hide.
  enum class Channel { None, Position, Rotation, Scale, Tint, Fill };
  /// Sets the value at a progress: 0 at the start, 1 at the end, beyond for overshoots and incremental loops.
  using Apply = std::function<void(float)>;

  struct Entry {
    double at = 0;
    std::shared_ptr<Timeline> timeline;
  };

  /// Starts playing in this frame's tween step. `begin` reads the starting value when the time comes.
  static std::shared_ptr<Timeline> Make(TweenOwner owner, float seconds, Channel channel, std::function<Apply()> begin);
  static const std::vector<std::shared_ptr<Timeline>>& Playing();

  /// With the delay and all loops.
  double TotalSeconds() const;
  void Seek(double time);
  /// Back to the start, calling nobody.
  void Rewind();
  bool IsAlive() const { return !isKilled && owner.IsAlive(); }

  TweenOwner owner;
  Channel channel = Channel::None;
  std::function<Apply()> begin;
  std::vector<Entry> entries;
  double lastAppendedAt = 0;

  double seconds = 0;
  double delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  Loop loopKind = Loop::Restart;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;

  double elapsed = 0;
  bool isPaused = false;
  bool isKilled = false;
  bool isKept = false;
  bool isNested = false;
  bool isRealTime = false;
  bool isComplete = false;

 private:
  void Begin();
  void SeekInLoop(double time);
  void StartNextLoop();
  void Forget();

  Apply apply;
  bool hasBegun = false;
  int loop = 0;
  /// Counts rewinds, so that a seek notices when one of its callbacks has made one.
  int rewinds = 0;
  double timeInLoop = 0;
};
