// A player's salary value from his real-life season, his ratings, his durability and the era
// of his team.
#pragma once

namespace zentor {

// Works on player LoopIndex of slot TeamSlot (nothing happens when either is 0): sets StatSet
// to 1, rates a quarterback through PasserRating and writes the player's Salary.
void ComputePlayerSalary();

}  // namespace zentor
