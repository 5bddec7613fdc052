/*
 * Builds tweens that move, turn, scale, fade and tint things by pairing a way to read a value with
 * a way to write it. Public functions pick a Property or a field and hand it to a helper, which
 * gives Timeline::Make a callback. For objects and fields, that callback reads the starting value
 * when it runs, not when the tween is made, and returns the function that writes the value for a
 * given progress. Values are worked out from the start and the progress, not from the previous
 * step. A null Ref gives an empty Tween.
 */
#include "engine/motion/timeline.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace tween {
namespace {

using Channel = Timeline::Channel;

/// One of an object's three-part values.
struct Property {
  Vec3 (*get)(const Object&);
  void (*set)(Object&, Vec3);
  Channel channel;
};

constexpr Property kPosition{[](const Object& it) { return it.Position(); },
                             [](Object& it, Vec3 value) { it.SetPosition(value); }, Channel::Position};
// Shares its channel with kPosition, because world and local position are two views of the same
// place.
constexpr Property kLocalPosition{[](const Object& it) { return it.LocalPosition(); },
                                  [](Object& it, Vec3 value) { it.SetLocalPosition(value); }, Channel::Position};
// Angles are written through a quaternion and read back from it, so the set that is read may
// differ from the set last written. Turning allows for that.
constexpr Property kAngles{[](const Object& it) { return EulerAngles(it.Rotation()); },
                           [](Object& it, Vec3 value) { it.SetRotation(Euler(value)); }, Channel::Rotation};
constexpr Property kLocalAngles{[](const Object& it) { return EulerAngles(it.LocalRotation()); },
                                [](Object& it, Vec3 value) { it.SetLocalRotation(Euler(value)); }, Channel::Rotation};
constexpr Property kScale{[](const Object& it) { return it.LocalScale(); },
                          [](Object& it, Vec3 value) { it.SetLocalScale(value); }, Channel::Scale};

/// `begin` is given the target and answers the Apply, which runs only while the target lives.
template <class Begin>
Tween OfObject(Ref<Object> target, float seconds, Channel channel, Begin begin) {
  if (!target) return {};
  return Tween(
      Timeline::Make({.object = target}, seconds, channel, [=]() -> Timeline::Apply { return begin(*target); }));
}

/// `valueAt` is given the starting value and the progress.
template <class ValueAt>
Tween OfProperty(Ref<Object> target, Property property, float seconds, ValueAt valueAt) {
  return OfObject(target, seconds, property.channel, [=](Object& it) {
    // `from` is read once, when this inner lambda is built. Calls may then skip or repeat progress
    // without any drift.
    return [=, &it, from = property.get(it)](float t) { property.set(it, valueAt(from, t)); };
  });
}

Tween Towards(Ref<Object> target, Property property, Vec3 to, float seconds) {
  // glm::mix does not clamp: from 0 to 10, a progress of 1.1 gives 11, so an ease that overshoots
  // carries the value past `to`.
  return OfProperty(target, property, seconds, [to](Vec3 from, float t) { return glm::mix(from, to, t); });
}

Tween AlongAxis(Ref<Object> target, Property property, Axis axis, float to, float seconds) {
  return OfObject(target, seconds, Channel::None, [=](Object& it) {
    return [=, &it, from = property.get(it)[axis]](float t) {
      // The whole value is read again on each call and one part replaced, so whatever other code
      // writes to the other two axes meanwhile is kept.
      Vec3 value = property.get(it);
      value[axis] = glm::mix(from, to, t);
      property.set(it, value);
    };
  });
}

Tween Arcs(Ref<Object> target, Property property, Vec3 to, float power, int jumps, float seconds) {
  const auto valueAt = [=](Vec3 from, float t) {
    // The fraction runs from 0 to 1 once per jump, and at least one jump is made. With 2 jumps, t
    // = 0.25 gives 0.5, the top of the first.
    const float arc = glm::fract(t * std::max(jumps, 1));
    // The parabola 4 * arc * (1 - arc) is 0 at both ends and 1 in the middle, so `power` is the
    // height of each jump above the straight line. With a power of 3, an arc of 0.25 rises 2.25.
    return glm::mix(from, to, t) + kUp * (4 * power * arc * (1 - arc));
  };
  // Even progress gives each jump the same time; an eased one would stretch some jumps and squeeze
  // others.
  return OfProperty(target, property, seconds, valueAt).SetEase(Ease::Linear);
}

Vec3 ShortestTurn(Vec3 from, Vec3 to) {
  return {DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)};
}

Tween Turning(Ref<Object> target, Property property, Vec3 to, float seconds, Turn turn) {
  // Mixing the raw angles keeps full turns: from 0 to 720 spins twice, where the shortest turn
  // would not move at all.
  if (turn == Turn::Beyond360) return Towards(target, property, to, seconds);

  return OfProperty(target, property, seconds, [to](Vec3 from, float t) {
    // Every rotation has two sets of Euler angles; the nearer one keeps a pitch past the vertical from flipping over.
    const Vec3 twin{180 - from.x, from.y + 180, from.z + 180};
    // A pitch of 100 may read back as (80, 180, 180). Its twin is (100, 360, 360), which needs no
    // turn to reach (100, 0, 0), so it is used. The small margin keeps the angles as read when
    // both are equally near. `from` is a copy, so each call chooses afresh from the same start.
    if (glm::length(ShortestTurn(twin, to)) + 1e-2f < glm::length(ShortestTurn(from, to))) from = twin;
    return from + ShortestTurn(from, to) * t;
  });
}

// `to` takes its type from what `field` yields, so a getter that returns a float& and a pointer to
// a member both work, and the caller's argument is converted to that type.
template <class T, class Field>
Tween OfField(Ref<T> target, Channel channel, Field field, std::decay_t<std::invoke_result_t<Field, T&>> to,
              float seconds) {
  if (!target) return {};
  return Tween(Timeline::Make({.component = target}, seconds, channel, [=]() -> Timeline::Apply {
    auto& value = std::invoke(field, *target);
    // Captures a reference to the field itself, not to the local name, so it holds for as long as
    // the component does. `from` is a copy, because the field is overwritten from the first call
    // on.
    return [&value, from = value, to](float t) { value = glm::mix(from, to, t); };
  }));
}

/// Evenly spaced in the curve's parameter, not in length.
std::vector<Vec3> SampleCatmullRom(const std::vector<Vec3>& points, bool isClosed) {
  constexpr int kSamplesPerSpan = 16;
  const int count = static_cast<int>(points.size());
  // The spans ask for indices from -1 to count + 1. A closed curve wraps them round, while an open
  // one repeats its end points, which then stand in for the missing neighbours.
  const auto at = [&](int i) { return points[isClosed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };

  std::vector<Vec3> samples{points.front()};
  for (int span = 0; span < (isClosed ? count : count - 1); ++span) {
    const Vec3 a = at(span - 1), b = at(span), c = at(span + 1), d = at(span + 2);
    // Starts at 1 because the point at 0 is already there as the end of the previous span, or as
    // the first sample. The last step lands on `c`.
    for (int step = 1; step <= kSamplesPerSpan; ++step) {
      const float t = static_cast<float>(step) / kSamplesPerSpan;
      samples.push_back(b +
                        0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
    }
  }
  return samples;
}

}  // namespace

Tween Move(Ref<Object> target, Vec3 to, float seconds) { return Towards(target, kPosition, to, seconds); }
Tween MoveLocal(Ref<Object> target, Vec3 to, float seconds) { return Towards(target, kLocalPosition, to, seconds); }
Tween Scale(Ref<Object> target, Vec3 to, float seconds) { return Towards(target, kScale, to, seconds); }

Tween Move(Ref<Object> target, Axis axis, float to, float seconds) {
  return AlongAxis(target, kPosition, axis, to, seconds);
}

Tween MoveLocal(Ref<Object> target, Axis axis, float to, float seconds) {
  return AlongAxis(target, kLocalPosition, axis, to, seconds);
}

Tween Jump(Ref<Object> target, Vec3 to, float power, int jumps, float seconds) {
  return Arcs(target, kPosition, to, power, jumps, seconds);
}

Tween JumpLocal(Ref<Object> target, Vec3 to, float power, int jumps, float seconds) {
  return Arcs(target, kLocalPosition, to, power, jumps, seconds);
}

Tween Path(Ref<Object> target, std::vector<Vec3> points, float seconds, PathOptions options) {
  return OfObject(target, seconds, Channel::Position, [=](Object& it) {
    std::vector<Vec3> all = points;
    // The path begins where the object is now, unless the first point is already that place; a
    // second copy would add a span of no length. This also ensures that there is a point to sample
    // when `points` is empty.
    if (all.empty() || all.front() != it.Position()) all.insert(all.begin(), it.Position());
    const std::vector<Vec3> samples = SampleCatmullRom(all, options.isClosed);

    // Maps the length travelled to a sample index. The samples are unevenly spaced, so stepping
    // through them by index would make the speed vary.
    Curve indexAtLength{{{0, 0}}};
    for (size_t i = 1; i < samples.size(); ++i) {
      indexAtLength.keys.emplace_back(indexAtLength.keys.back().x + glm::distance(samples[i - 1], samples[i]), i);
    }
    const auto pointAt = [=](float t) {
      // Progress is a share of the whole length. With samples at lengths 0, 1 and 4, t = 0.5 looks
      // up length 2, which lies between samples 1 and 2.
      const float index = indexAtLength.Evaluate(t * indexAtLength.keys.back().x);
      const size_t whole = static_cast<size_t>(index);
      // An index of 1.25 mixes samples 1 and 2 a quarter of the way. At the last sample there is
      // no next one, so it is mixed with itself.
      return glm::mix(samples[whole], samples[std::min(whole + 1, samples.size() - 1)], index - whole);
    };
    return [=, &it](float t) {
      constexpr float kGlance = 0.01f;
      it.SetPosition(pointAt(t));
      // The heading runs from a point just behind to one just ahead. LookAt takes a place, not a
      // direction, so the heading is added to the position, which must have been set first.
      if (options.facesAhead) it.LookAt(it.Position() + pointAt(t + kGlance) - pointAt(t - kGlance));
    };
  });
}

Tween Rotate(Ref<Object> target, Vec3 toDegrees, float seconds, Turn turn) {
  return Turning(target, kAngles, toDegrees, seconds, turn);
}

Tween RotateLocal(Ref<Object> target, Vec3 toDegrees, float seconds, Turn turn) {
  return Turning(target, kLocalAngles, toDegrees, seconds, turn);
}

Tween RotateTo(Ref<Object> target, Quat to, float seconds) {
  return OfObject(target, seconds, Channel::Rotation, [to](Object& it) {
    // Slerp takes the short way round, so the turn never exceeds 180 degrees.
    return [&it, from = it.Rotation(), to](float t) { it.SetRotation(glm::slerp(from, to, t)); };
  });
}

Tween RotateBy(Ref<Object> target, Vec3 degrees, float seconds) {
  return OfObject(target, seconds, Channel::Rotation, [degrees](Object& it) {
    // Scaling the angles before they become a quaternion keeps full turns: (0, 720, 0) stands at
    // 180 degrees when t = 0.25. Multiplying on the right turns the object about its own axes.
    return [&it, from = it.LocalRotation(), degrees](float t) { it.SetLocalRotation(from * Euler(degrees * t)); };
  });
}

Tween LookAt(Ref<Object> target, Vec3 point, float seconds) {
  return OfObject(target, seconds, Channel::Rotation, [point](Object& it) {
    // Worked out once at the start, so the final rotation does not follow an object that moves
    // during the tween.
    const Quat to = LookRotation(point - it.Position());
    return [&it, from = it.Rotation(), to](float t) { it.SetRotation(glm::slerp(from, to, t)); };
  });
}

Tween Fade(Ref<Graphic> target, float alpha, float seconds) {
  return OfField(
      target, Channel::None, [](Graphic& it) -> float& { return it.color.a; }, alpha, seconds);
}

Tween Fade(Ref<CanvasGroup> target, float alpha, float seconds) {
  return OfField(target, Channel::Tint, &CanvasGroup::alpha, alpha, seconds);
}

Tween Tint(Ref<Graphic> target, Color to, float seconds) {
  return OfField(target, Channel::Tint, &Graphic::color, to, seconds);
}

Tween Fill(Ref<Image> target, float amount, float seconds) {
  return OfField(target, Channel::Fill, &Image::fillAmount, amount, seconds);
}

Tween Value(Component& owner, float from, float to, float seconds, std::function<void(float)> set) {
  // `set` is copied into the callback and called with each mixed value; nothing is read back from
  // the owner.
  return Tween(Timeline::Make({.component = owner}, seconds, Channel::None,
                              [=]() -> Timeline::Apply { return [=](float t) { set(glm::mix(from, to, t)); }; }));
}

}  // namespace tween
