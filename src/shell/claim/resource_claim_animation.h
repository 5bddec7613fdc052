#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/graphic.h"

/// A counter that a flight counts: it shows `from` until the first icon lands, numbers between as the others land, and
/// `to` once the last has landed. Flights into one counter at once only ever count it up.
struct ClaimCount {
  Ref<Object> counter;
  int64_t from = 0;
  int64_t to = 0;
};

struct BoardFlight {
  /// How far icons scatter, in screen pixels; by default 200 reference units each way.
  std::optional<Vec2> scatter;
  /// Seconds from the last icon's start to the end.
  float DestroyTime = 1.5f;
  std::optional<ClaimCount> count;
};

/// Flies icons from a reward to its counter, where each vanishes as it lands. What a claim grants is credited exactly
/// once: just before its first icon lands, or at once when the level or the game ends sooner. The first of a level
/// counts. Counters show their balances in the short number format.
class ResourceClaimAnimation : public Component {
 public:
  using Callback = std::function<void()>;

  static inline Ref<ResourceClaimAnimation> Instance;
  static Ref<ResourceClaimAnimation> SharedManager() { return Instance; }

  Template resourceSprite;
  /// How long food and experience icons fly.
  float transitionTime = 0.45f;

  // `_type` is a resource id and `_total` the number of icons, of which ten at most fly; each flight keeps its own. The
  // icons are made under `canvas` and drawn over every panel. Wrap `funcTocall` in Guarded.

  /// Credits `resourceAmount` of coins or bucks, and counts `textToJumpGO` from the balance before to the balance
  /// after; of any other type, nothing.
  void PlayResourceClaimAnimationModified(int _type, int _total, Object& _startPos, Object& _endPos, Object& canvas,
                                          Ref<Object> textToJumpGO, int resourceAmount, Callback funcTocall = {},
                                          bool heptic = true, bool isAnimCanvas = false);
  /// Credits nothing.
  void PlayResourceClaimAnimation(int _type, int _total, Object& _startPos, Object& _endPos, Object& canvas,
                                  Callback funcTocall = {}, std::optional<ClaimCount> count = {});
  /// Scatters spinning icons first. Credits nothing.
  void PlayResourceClaimAnimationPGBoard(int _type, int _total, Object& _startPos, Object& _endPos, Object& canvas,
                                         Callback funcTocall = {}, BoardFlight style = {});

  /// Whether flights are counting this counter up; a screen that refreshes its balances leaves it to them meanwhile.
  bool IsCounting(const Object& counter) const;

  /// Credits after 0.4 s and then shows the new balance on the text. The grant stands from this call, started or not.
  Routine JumpText(Ref<Object> textToJumpGo, int resourceType, int resourceAmount);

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
    int balanceAfter = 0;
  };
  using GrantRef = std::shared_ptr<Grant>;

  struct Flight {
    int type = 0;
    /// This flight's own count, ten at most: coins fly as many, other types one more.
    int totalRemove = 0;
    Vec3 start{0};
    Vec3 target{0};
    /// Holds the icons.
    Ref<Object> layer;
    Callback done;
    float scatter = 100;
    bool vibrates = false;
    GrantRef grant;
    /// What the flight counts: given by the caller, or, for a grant into `counter`, set when it is credited.
    std::optional<ClaimCount> count;
    Ref<Object> counter;
  };

  /// A counter that flights are counting, and what it shows.
  struct Counting {
    Ref<Object> counter;
    int64_t shown = 0;
    int flights = 0;
  };

  void OnCreate() override;
  void OnDestroy() override;

  Flight Prepare(int type, int total, Object& start, Object& end, Object& canvas, Callback done);
  Object& AddIcon(const Flight& flight) const;
  Routine Fly(Flight flight);
  Routine FlyOverBoard(Flight flight, BoardFlight style);
  GrantRef Promise(int type, int amount);
  void Credit(const GrantRef& grant);
  /// Flies `icon` to the target; it counts `landed` of `flying` once there.
  void FlyHome(Object& icon, const std::shared_ptr<Flight>& flight, float seconds, int landed, int flying);
  void BeginCount(const ClaimCount& count);
  void ShowCount(const ClaimCount& count, int64_t value);
  /// Shows the share of the count that `landed` of `flying` icons stand for.
  void ShowLanded(const ClaimCount& count, int landed, int flying);
  void EndCount(const ClaimCount& count);

  std::vector<GrantRef> owed;
  std::vector<Counting> counting;
};

Template ResourceClaimAnimationTemplate();
