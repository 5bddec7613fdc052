#pragma once

/// A simple arena player, for tests, benchmarks and tuning: it steers at the nearest prey, and away from bots that are
/// not smaller. Call it before each frame of a match; it moves the finger and runs no frame itself.
/// Answers whether a match is running.
bool SteerArenaShark();
