#pragma once

#include <vector>

#include "engine/render/lighting.h"
#include "engine/scene/object.h"

/// Builds scenery the first time that its object is shown, so that a level pays only for the worlds that are used.
class BuiltWhenShown : public Component {
 public:
  explicit BuiltWhenShown(std::function<void(Object&)> build) : build(std::move(build)) {}

 private:
  void OnCreate() override;

  std::function<void(Object&)> build;
};

/// While its object is shown, the level lies in this fog and the camera's background has its colour.
class Depths : public Component {
 public:
  Fog fog;
  Ref<class Camera> camera;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Shows one of its objects, drawn when it starts.
class EnvironmentSwitch : public Component {
 public:
  std::vector<Ref<Object>> environments;

 private:
  void Start() override;
};

/// Runs the frames of the caustics on a projector.
class causeProjector : public Component {
 public:
  int FramesPerSecond = 30;
  std::vector<TextureRef> causticsTextures;
  Ref<Projector> pr;

 private:
  void Update() override;
};

/// Gives the object a projector of moving caustics.
void AddCaustics(Object& object, float tileSize);

/// Turns about its forward axis by so many degrees a frame.
class Rotator : public Component {
 public:
  float roationSpeed = 90;

 private:
  void Update() override { object.Rotate({0, 0, roationSpeed}); }
};

/// Turns about its up axis by so many degrees a frame.
class RotateBall : public Component {
 public:
  float speed = 0;

 private:
  void Update() override { object.Rotate({0, speed, 0}); }
};

/// Faces the same way as the main camera.
class Lookat : public Component {
  void Update() override;
};

/// Names its children WpName-0, WpName-1, ... when it starts.
class WayPointsRenamer : public Component {
 public:
  std::string WpName = "WayPointNameHere";

 private:
  void Start() override;
};
