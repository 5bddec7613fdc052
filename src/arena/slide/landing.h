#pragma once

#include <optional>

/// Where the lady's flight ends, and what that pays.
struct Landing {
  /// An index of FatLadyFly::finishBoxs.
  int box = 0;
  float factor = 1;
  /// Of her flight's end above the box's mark.
  float height = 3.5f;

  /// On top of what the prey paid during the match.
  int BonusCoins(int preyEaten) const { return static_cast<int>(preyEaten * factor) - preyEaten; }
  bool operator==(const Landing&) const = default;
};

inline constexpr Landing kLastBox{3, 1.2f};
inline constexpr Landing kThirdBox{0, 1.4f};
inline constexpr Landing kSecondTopBox{1, 1.7f};
inline constexpr Landing kTopBox{2, 1.9f, 2.5f};

/// By the tap meter's fill and, when that is high, by the shark's fatness; without a fatness there is then no flight.
constexpr std::optional<Landing> ChooseLanding(float fill, std::optional<float> fatness) {
  if (fill < 0.21f) return kLastBox;
  if (fill < 0.35f) return kThirdBox;
  if (fill < 0.65f) return kSecondTopBox;
  if (!fatness) return {};
  if (*fatness <= 0.59f || *fatness > 1.2f) return kTopBox;
  return *fatness < 0.7f ? kThirdBox : kSecondTopBox;
}
