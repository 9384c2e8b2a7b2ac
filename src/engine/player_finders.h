// The defenders who take part in a play: the tackler with his assistants and a second defender
// for the description, the defender who covers or intercepts a pass, the one who deflects it,
// the pass rusher credited with pressure and the defender credited with a sack or a batted
// pass. Each search draws a candidate at a random lineup position, weighs him and accepts him
// when the weight beats a draw; a tiny chance per try names a player directly.
#pragma once

#include <string>

#include "model/types.h"

namespace zentor {

// A search that finds nobody in this many tries (no eligible player on the field at all) gives
// up and leaves its result at 0.
inline constexpr long kMaxSearchTries = 100000;

// Sets Tackler (returned too), TacklerName, the assisting tacklers and the second defender.
// The play type is not consulted.
Long FindTackler(const std::string& play_type);
// Sets PassDefender.
void FindPassDefender();
// Sets Deflector and DeflectorName.
void FindDeflector();
// Sets PassRusher, PassRusherName and, in a shown play, SecondPassRusher.
void FindPassRusher();
// Sets PickedDefender, PickedDefenderName, BattingLineman and PassTextDefender.
void PickDefender();

}  // namespace zentor
