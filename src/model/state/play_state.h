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
  // Per kept play (index KeptPlayCount + 1, at most 300) the figures the formulas worked with,
  // for the play review and the match-up board. The kind says which set applies: 1 and 2
  // scrimmage plays, 3 punt, 4 field goal, 5 kickoff.
  Vb<Long, 0, 300> PlaySummaryKind;
  Vb<double, 0, 300> PlaySummaryRun1;  // expected gain
  Vb<Long, 0, 300> PlaySummaryRun2;    // gain chance, percent
  Vb<double, 0, 300> PlaySummaryRun3;  // breakaway chance, percent
  Vb<double, 0, 300> PlaySummaryRun4;  // long-run chance, percent
  Vb<Long, 0, 300> PlaySummaryRun5;    // worst loss, yards
  // Completion, incompletion, interception, sack, passer-run and dump-off chances (percent),
  // then the expected completion length.
  Vb<double, 0, 300> PlaySummaryPass1, PlaySummaryPass2, PlaySummaryPass3, PlaySummaryPass4;
  Vb<double, 0, 300> PlaySummaryPass5, PlaySummaryPass6, PlaySummaryPass7;
  Vb<double, 0, 300> PlaySummaryFumble, PlaySummaryFieldGoal, PlaySummaryPunt, PlaySummaryPuntReturn;
  Vb<double, 0, 300> PlaySummaryKickoff, PlaySummaryKickReturn;
  // (kept play, item): the call texts of the kept play and its result text.
  VbArray<std::string, Dim<0, 300>, Dim<0, 4>> PlaySummaryOffenseCall;
  VbArray<std::string, Dim<0, 300>, Dim<0, 6>> PlaySummaryDefenseCall;
  Vb<std::string, 0, 300> PlaySummaryResult;

  std::string DefenseHasSafety, DefenseHasCorner;  // "Y" when a safety / corner blitzes
  Long BlitzWeight = 0;                            // the blitzers weighed, a little less than one each
  Long BlitzRushTotal = 0;                         // pass-rush total of the blitzers
  Long PassDepthFactor = 0;                        // 2 screen, 3 short, 5 medium, 7 long, 8 bomb
  double PassYardsMean = 0;                        // expected length of a completion
  Long PassAirYards = 0, RunAfterCatch = 0;
  Long QbMishapOdds = 0;      // N of the 1-in-N quarterback mishap of a run
  Long FumbleOdds = 0;        // N of the 1-in-N ball-handling check of a place kick
  std::string PuntShortened;  // "Y" when the punt was cut short
  std::string WindDirection;  // "-" against the wind, WithWindCode with it
  std::string SavedPlayType;  // the call kept while a preview runs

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
