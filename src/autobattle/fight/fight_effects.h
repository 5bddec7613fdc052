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
/// A blow that leaves the target with no health: it rolls over, and "K.O.!" rises from it.
void ShowKnockOut(const FighterObjects& fallen);
/// The fallen one goes in a puff.
void ShowVanishing(const FighterObjects& fallen);

}  // namespace campaign
