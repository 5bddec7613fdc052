#pragma once

#include "autobattle/fight/fighter_node.h"

/// What the player sees and hears of an exchange, beside the moves themselves.
namespace campaign {

void PlayBattleSound(std::string_view name);

/// Marks the attacker and the target.
void ShowLunge(const FighterObjects& attacker, const FighterObjects& target);
/// The jaws shut about a third of a second later.
void ShowBite(const FighterObjects& attacker);
void ShowHit(const FighterObjects& attacker, const FighterObjects& target, int damage);
void ShowVanishing(const FighterObjects& fallen);

}  // namespace campaign
