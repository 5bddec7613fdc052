#pragma once

enum class GameMode { UnderWater = 0, UpperWater = 1 };

/// A bonus match has no bots. The arena never chooses Breach.
enum class GameType { Regular = 0, Bonus = 1, Breach = 2 };

enum class ResultType { TimeOver = 0, KilledInAction = 1 };

/// How a match ended, as the result screens are told.
namespace GameOverType {
enum : int { RegularWin = 0, BonusWin = 1, KilledInAction = 2 };
}

/// The arena reaches this far from the origin in x and z.
inline constexpr float kArenaReach = 100;
