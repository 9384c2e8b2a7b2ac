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

  // --- league files: team loading, settings, free-agent file ---
  std::string QuickTeamLoad;        // "Y": LoadTeam stops right after reading the players
  std::string AgentsUpgradeNeeded;  // "Y": the free-agent file is still in the three-record form
  std::string AgentsLoaded;         // "Y" while the free-agent pool in memory is current
};

}  // namespace zentor
