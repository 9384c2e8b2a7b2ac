// Two small teams in the slots with full lineups, a plain coach program and a game situation,
// for the computer-coach tests. The offence is slot 1, the defence slot 2.
#pragma once

#include "model/types.h"

namespace zentor::coach_test {

// Offensive players by lineup position: 1, 2 running backs, 3, 4 receivers, 5 the tight end,
// 6 the quarterback, 7..11 the line; 12 the kicker. Defensive players 1..4 the line, 5..7
// linebackers, 8, 9 corners, 10, 11 safeties.
inline constexpr Long kTailback = 1, kFullback = 2, kSplitEnd = 3, kFlanker = 4, kTightEnd = 5,
                      kQuarterback = 6, kKicker = 12;

// The game situation of a snap, offence's view.
struct Snap {
  Long down = 1, yards_to_go = 10, ball_spot = 50;
  Long quarter = 1, game_clock = 900;
  Long margin = 0;  // offence's score minus the defence's
  Long offence_timeouts = 3, defence_timeouts = 3;
};

// Clears the store and loads both teams, with the plain program on both sides.
void LoadTeams(Integer year = 1995);

// A plain offensive program: every situation cell gets these eight weights (Draw, Inside,
// Outside, Screen, Short, Medium, Long, Bomb), formation code 0, no score-time codes.
void ProgramOffence(const int (&weights)[8]);
// A plain defensive program: every cell gets the five call weights (Basic, Run, Pass,
// Prevent, Goal Line), platoon code 0, and the eight option percentages.
void ProgramDefence(const int (&weights)[5], const int (&options)[8]);

// Puts the game at this snap with the offence to call: phase "OFFENSE", empty call, both
// platoons 1, unseen, both coaches computer. Leaves the teams as they are.
void SetSnap(const Snap& snap);

}  // namespace zentor::coach_test
