#pragma once

/// The game's clock, in seconds. Loading a level resets the scale and the target rate.
namespace Time {

inline constexpr float kPhysicsStep = 0.02f;

/// The length of this frame in game time; of the physics step inside FixedUpdate and contacts.
float Delta();
float RealDelta();
/// Since launch.
double Now();
double RealNow();
float SinceLevelLoad();
long Frame();

float Scale();
void SetScale(float scale);
int TargetRate();
void SetTargetRate(int framesPerSecond);

}  // namespace Time
