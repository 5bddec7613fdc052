#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct DBFighterInfo;

/// The values of TagManager::GetFightDragonType.
namespace FightDragonType {
enum : int { Auto = 0, Skill = 1 };
}

namespace BattleType {
enum : int { Campaign = 1, Colosseum = 1099 };
}

/// Feature switches and tuning numbers. remote_switches.inc lists the remote ones: each has a getter, such as
/// GetGamePlayTime(), which asks the service anew on every call and answers the built-in default while the service is
/// not ready or its text does not parse.
namespace TagManager {

using Int = int;
/// On exactly when the number is 1.
using Flag = bool;
using Text = std::string;
using IntList = std::vector<int>;

#define REMOTE_SWITCH(Kind, Getter, stem, key, value) \
  inline constexpr std::string_view KEY_##stem = key; \
  inline constexpr auto VALUE_##stem = value;         \
  Kind Getter();
#include "core/remote_switches.inc"
#undef REMOTE_SWITCH

struct Default {
  std::string_view key;
  std::variant<int, std::string_view> value;

  std::string AsText() const;
};
/// Every key with its built-in default, to hand to the remote-configuration service.
std::span<const Default> Defaults();

bool IsInitiated();
/// There is no service to ask.
bool IsNull();
bool Unsafe();

inline float LevelFactorForLevel(int level) { return static_cast<float>(level) * 0.3f + 1; }
constexpr int GetAdultAgeLevelOf(const DBFighterInfo* = nullptr) { return 11; }
constexpr int GetLegendaryAgeLevelOf(const DBFighterInfo* = nullptr) { return 21; }
constexpr int GetSecondEvolveLevelCapacity() { return 20; }
constexpr int GetFightDragonType(int /*battleType*/) { return FightDragonType::Auto; }
constexpr int MaxFighterInTeam(int battleType) {
  return GetFightDragonType(battleType) == FightDragonType::Skill ? 3 : 6;
}
constexpr bool getRescueMeEnable() { return false; }
constexpr int RarityFactorMultiplier() { return 100; }

}  // namespace TagManager
