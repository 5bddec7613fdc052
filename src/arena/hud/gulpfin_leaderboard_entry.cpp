/*
 * Fills a ranking row and picks out the one whose name is exactly "Player". During play a score of
 * 12 reads "x12"; the match-end form writes plain "12", with other colours and a larger player
 * name.
 */
#include "arena/hud/gulpfin_leaderboard_entry.h"

#include <fmt/format.h>

namespace Gulpfin {
namespace {

constexpr std::string_view kPlayerName = "Player";

}  // namespace

void LeaderboardEntry::SetUpEntry(const std::string& name, int score) {
  Background().color = name == kPlayerName ? selectedColor : defaultColor;
  shiny->SetEnabled(name == kPlayerName);
  txtPlayerName->text = name;
  txtPlayerScore->text = fmt::format("x{}", score);
}

void LeaderboardEntry::GameEndSetUpEntry(const std::string& name, int score) {
  Background().color = name == kPlayerName ? Rgb(0xFFEB04) : kWhite;
  if (name == kPlayerName) txtPlayerName->fontSize = 80;
  txtPlayerName->text = name;
  txtPlayerScore->text = std::to_string(score);
}

}  // namespace Gulpfin
