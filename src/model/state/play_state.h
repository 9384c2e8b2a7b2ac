// Working values of play calling and play resolution that the engine, the coaches and the
// game flow share between snaps. Grouped by the behaviour that owns them; a name is declared
// once, here or in another group of the store.
#pragma once

#include <string>

#include "model/types.h"

namespace zentor {

struct PlayState {
  // --- game start, lineups, play state and checks ---

  // --- formulas: run, pass, kicks, returns, play summaries ---

  // --- player finders, fumbles, formation roles, penalties, down and distance ---

  // --- clock, periods, ticker, statistics, play log, injuries, challenges ---

  // --- scrimmage, kickoff, punt and place-kick plays ---

  // --- computer coaches ---

  // --- end of game, record book, big games, saved game ---

  // --- new game, coin toss, snap loop, human calls, automatic play ---

  // --- scouting report and salary value ---
  // The report's lines as the viewer shows them, from line 1; line 0 is unused.
  Vb<std::string, 0, 10000> ReportLines;
};

}  // namespace zentor
