#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/graphic.h"

struct BoardFlight {
  /// How far icons scatter, in screen pixels; by default 200 reference units each way.
  std::optional<Vec2> scatter;
  /// Seconds from the last icon's start to the end.
  float DestroyTime = 1.5f;
};

/// Flies icons from a reward to its counter. What a claim grants is credited exactly once: while the counter jumps, or
/// at once when the level or the game ends sooner. The first of a level counts.
class ResourceClaimAnimation : public Component {
 public:
  using Callback = std::function<void()>;

  static inline Ref<ResourceClaimAnimation> Instance;
  static Ref<ResourceClaimAnimation> SharedManager() { return Instance; }

  Template resourceSprite;
  /// How long food and experience icons fly.
  float transitionTime = 0.45f;

  // `_type` is a resource id and `_total` the number of icons, of which ten at most fly. The icons are made under
  // `canvas` and drawn over every panel. Wrap `funcTocall` in Guarded.

  /// Credits `resourceAmount` of coins or bucks; of any other type, nothing.
  void PlayResourceClaimAnimationModified(int _type, int _total, Object& _startPos, Object& _endPos, Object& canvas,
                                          Ref<Object> textToJumpGO, int resourceAmount, Callback funcTocall = {},
                                          bool heptic = true, bool isAnimCanvas = false);
  /// Credits nothing.
  void PlayResourceClaimAnimation(int _type, int _total, Object& _startPos, Object& _endPos, Object& canvas,
                                  Callback funcTocall = {});
  /// Scatters spinning icons first. Credits nothing.
  void PlayResourceClaimAnimationPGBoard(int _type, int _total, Object& _startPos, Object& _endPos, Object& canvas,
                                         Callback funcTocall = {}, BoardFlight style = {});

  /// Credits after 0.4 s and shows the balance on the text. The grant stands from this call, started or not.
  Routine JumpText(Ref<Object> textToJumpGo, int resourceType, int resourceAmount);
  void StopTextJumping() { Stop(jumpTextCoroutine); }

  /// One turn every `speed` seconds, for ever.
  static void SpinningAnimation(Ref<Object> t, float speed, float time = 0);
  static void ShakeScaleInfinite(Ref<Object> t, float duration, float Strength);
  static void DoPunchMove(Ref<Object> t, float duration);
  void IncrementText(Ref<Text> t, int initialValue, int AddedValue, float TimeToDisplay);
  static Routine TextIncrementAnimation(Ref<Text> t, int initialValue, int AddedValue, float TimeToDisplay);

 private:
  struct Grant {
    int type = 0;
    int amount = 0;
    bool isCredited = false;
    /// Once it is credited.
    int balanceBefore = 0;
  };
  using GrantRef = std::shared_ptr<Grant>;

  struct Flight {
    int type = 0;
    Vec3 start{0};
    Vec3 target{0};
    /// Holds the icons.
    Ref<Object> layer;
    Callback done;
    float scatter = 100;
    bool vibrates = false;
    GrantRef grant;
    Ref<Object> counter;
  };

  void OnCreate() override;
  void OnDestroy() override;

  Flight Prepare(int type, int total, Object& start, Object& end, Object& canvas, Callback done);
  Object& AddIcon(const Flight& flight) const;
  Routine Fly(Flight flight);
  Routine FlyOverBoard(Flight flight, BoardFlight style);
  GrantRef Promise(int type, int amount);
  void Credit(const GrantRef& grant);
  Routine Jump(Ref<Object> counter, GrantRef grant);

  /// The icon count of the flight started last, which all running flights follow.
  int totalRemove = 0;
  bool isTextJumpingStarted = false;
  TaskId jumpTextCoroutine{};
  std::vector<GrantRef> owed;
};

Template ResourceClaimAnimationTemplate();
