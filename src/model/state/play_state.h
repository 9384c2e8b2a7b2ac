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
  std::string TightGameFlag, BlowoutFlag;  // "Y"/"N"
  // The calling side's margin: offence minus defence for the offensive coach, defence minus
  // offence for the defensive one.
  Long ScoreDifference = 0;
  Long SecondsLeftInGame = 0;
  Long HalfClockLeft = 0;
  // (entry 1..10, side): the quarterback's audible table, an audible kind 1..8 or 0 none.
  VbArray<Long, Dim<0, 10>, Dim<0, 2>> CoachBiases;
  Vb<Long, 0, 2> SidePace;              // pace setting 0..4 per side
  Vb<std::string, 0, 2> TimeoutCalled;  // "Y": that side calls a timeout after this play
  std::string LineupChanged;            // "Y": lineups changed since the formations were drawn
  std::string KeepFormationFlag;        // "Y": keep the previous formation (hurry-up)
  std::string CoachRefillLineups;       // "Y": the rest step emptied lineup positions
  std::string CloseGameFlag;
  std::string PrevPlayStoppage;  // "Y": the last play stopped the clock
  Long DrivePlays = 0;           // plays of the current drive
  // How many of offensive lineup positions 1..5 count as running backs and as receivers.
  Long FormationRBCount = 0, FormationWRCount = 0;

  // --- end of game, record book, big games, saved game ---

  // --- new game, coin toss, snap loop, human calls, automatic play ---

  // --- scouting report and salary value ---
};

}  // namespace zentor
