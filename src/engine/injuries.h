// Injuries, fatigue and fights after a scrimmage play, and the removal of the player who
// must leave from every lineup and special-team place.
#pragma once

namespace zentor {

// Picks an injured player and the games he misses (or, with FatigueCheck 1, a tired player
// who must sit): InjuryOnPlay, InjuredSide, InjuredPlayer, InjuryLength and the play's lines.
void CheckInjuryAndFatigue();

// Takes player LoopIndex9 of side TeamSlot out of every lineup (and, unless it is the fatigue
// pass, every special-team place) for InjuryLength games, and refills the lineups.
void ReplaceSidelinedPlayers();

// Narrates a fight and ejects players for the rest of the game.
void CheckFight();

}  // namespace zentor
