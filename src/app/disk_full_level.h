#pragma once

#include <functional>

inline constexpr const char* kDiskFullLevel = "DiskFull";
inline constexpr const char* kDiskFullMessage =
    "The disk is full, so your progress cannot be saved. Free some space, then start the game again.";

/// Where the game stops once it can no longer save: playing on would earn nothing that lasts.
void BuildDiskFullLevel(std::function<void()> quit);
