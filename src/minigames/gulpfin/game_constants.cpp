/*
 * Hands out bot names at random from a table kept for the whole process, so names drawn in one
 * match stay out of the next until the table has run empty and is filled again.
 */
#include "minigames/gulpfin/game_constants.h"

#include "engine/scene/engine.h"
#include "engine/scene/random.h"

namespace GameConstants {
namespace {

struct NameTable {
  // "Lee" is listed twice and can therefore be drawn twice before a refill.
  std::vector<std::string> names{"3min3m", "BigJoe",  "ken",         "b4t_man", "KungFlu",    "Yuri",     "Takahashi",
                                 "Jack",   "Harold",  "Marrie",      "Thomas",  "Ryan",       "Robert",   "Sanchez",
                                 "Annie",  "H4ck3r",  "eliteSlayer", "Fragger", "zoro",       "RantMan",  "hackerman",
                                 "n00b",   "Sara",    "Sean",        "Alice",   "Hans",       "Mellissa", "Jane",
                                 "Tayl0r", "Russ3ll", "Lee",         "Julian",  "Freddie",    "Ahmed",    "Imran",
                                 "Karen",  "Kraken",  "GiRl_33",     "kr4toS",  "BlackBeard", "KiNG",     "Mull3r",
                                 "Kang",   "Lee",     "Ali",         "R4m"};
};

}  // namespace

std::vector<std::string>& BotNames() { return ProcessState<NameTable>().names; }

std::string DrawBotName() {
  std::vector<std::string>& names = BotNames();
  // Refills before drawing, so the range below is never empty.
  if (names.empty()) names = NameTable().names;

  const auto drawn = names.begin() + Random::Range(0, static_cast<int>(names.size()));
  // Moved out before the erase, which invalidates the iterator.
  std::string name = std::move(*drawn);
  names.erase(drawn);
  return name;
}

}  // namespace GameConstants
