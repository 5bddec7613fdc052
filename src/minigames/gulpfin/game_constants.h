#pragma once

#include <string>
#include <vector>

namespace GameConstants {

/// The most hearts that a shark may have.
inline constexpr int maxHelath = 4;

/// The names not drawn yet in this run of the game.
std::vector<std::string>& BotNames();
/// Takes a random name out of the table, which fills up again once it is empty.
std::string DrawBotName();

}  // namespace GameConstants
