/*
 * Answers from the one GameClock of the process, so that a value written by a setter shows in the
 * next call.
 */
#include "engine/scene/time.h"

#include "engine/scene/clock.h"
#include "engine/scene/engine.h"

namespace Time {

float Delta() { return ProcessState<GameClock>().delta; }
// Nominal, not measured: at a target rate of 50 it is 0.02, however long the frame took.
float RealDelta() { return 1.0f / TargetRate(); }
double Now() { return ProcessState<GameClock>().now; }
double RealNow() { return ProcessState<GameClock>().realNow; }
float SinceLevelLoad() { return Now() - ProcessState<GameClock>().levelLoadedAt; }
long Frame() { return ProcessState<GameClock>().frame; }
float Scale() { return ProcessState<GameClock>().scale; }
void SetScale(float scale) { ProcessState<GameClock>().scale = std::max(scale, 0.0f); }
int TargetRate() { return ProcessState<GameClock>().rate; }
// The floor of 1 keeps the division in RealDelta finite.
void SetTargetRate(int framesPerSecond) { ProcessState<GameClock>().rate = std::max(framesPerSecond, 1); }

}  // namespace Time
