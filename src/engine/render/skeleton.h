#pragma once

#include <string>
#include <vector>

#include "engine/scene/math.h"

/// A place relative to a parent.
struct BonePose {
  Vec3 position{0};
  Quat rotation = kNoRotation;
  Vec3 scale{1};

  Mat4 Matrix() const;
  static BonePose Mix(const BonePose& from, const BonePose& to, float share);
};

/// The hash of a bone's name, by which clips find it in any skeleton.
using BoneId = size_t;

struct Skeleton {
  struct Bone {
    BoneId id = 0;
    /// An earlier bone, or -1.
    int parent = -1;
    BonePose rest;
  };
  /// What a mesh's `joints` count.
  struct Joint {
    int bone = 0;
    Mat4 inverseBind{1};
  };

  std::vector<Bone> bones;
  std::vector<Joint> joints;
};

class AnimationClip {
 public:
  /// The keys of one property: at least one value for each time, or none at all.
  struct Channel {
    std::vector<float> times;
    std::vector<Vec4> values;
    bool isStepped = false;

    Vec4 Sample(float time) const;
  };
  struct Track {
    BoneId bone = 0;
    Channel position;
    /// As x, y, z, w, each on the same side of the sphere as the one before.
    Channel rotation;
    Channel scale;
  };

  std::string name;
  float seconds = 0;
  std::vector<Track> tracks;

  /// What the clip leaves alone stays at rest.
  BonePose Sample(const Skeleton::Bone& bone, float time) const;
};
