/*
 * Samples keyframes into bone poses, starting from the bone's rest pose and replacing just the
 * properties that have keys. Poses can then be mixed or turned into matrices.
 */
#include "engine/render/skeleton.h"

Mat4 BonePose::Matrix() const {
  const glm::mat3 turn = glm::mat3_cast(rotation);
  // Scaling the columns of the rotation means that scale acts first, then the turn, then the
  // position.
  return {Vec4(turn[0] * scale.x, 0), Vec4(turn[1] * scale.y, 0), Vec4(turn[2] * scale.z, 0), Vec4(position, 1)};
}

BonePose BonePose::Mix(const BonePose& from, const BonePose& to, float share) {
  return {glm::mix(from.position, to.position, share), glm::slerp(from.rotation, to.rotation, share),
          glm::mix(from.scale, to.scale, share)};
}

Vec4 AnimationClip::Channel::Sample(float time) const {
  // The first key later than `time`. With keys at 0, 1 and 3, time 2 gives 2, and a share of (2 -
  // 1) / (3 - 1) = 0.5.
  const size_t next = std::ranges::upper_bound(times, time) - times.begin();
  if (next == 0) return values[0];
  if (next == times.size() || isStepped) return values[next - 1];
  return glm::mix(values[next - 1], values[next], (time - times[next - 1]) / (times[next] - times[next - 1]));
}

BonePose AnimationClip::Sample(const Skeleton::Bone& bone, float time) const {
  BonePose pose = bone.rest;
  const auto track = std::ranges::find(tracks, bone.id, &Track::bone);
  if (track == tracks.end()) return pose;

  if (!track->position.times.empty()) pose.position = track->position.Sample(time);
  if (!track->scale.times.empty()) pose.scale = track->scale.Sample(time);
  if (!track->rotation.times.empty()) {
    const Vec4 turn = track->rotation.Sample(time);
    pose.rotation = glm::normalize(Quat(turn.w, turn.x, turn.y, turn.z));
  }
  return pose;
}
