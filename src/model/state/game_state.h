// The state of the one game in progress.
#pragma once

#include <string>

#include "model/game_records.h"
#include "model/types.h"

namespace zentor {

struct GameState {
  std::string GameInProgress;                         // "Y" while a game is set up or running
  std::string GameKind;                               // "L" league game, "E" exhibition
  Vb<std::string, 0, 2> CoachTypes, SavedCoachTypes;  // "H" human, "C" computer
  std::string NoShowFlag, QuickGame, ResumedGame, ScenarioGame, AutoplayOn;
  std::string PlayPhase;
  Long PlayKind = 0;
  Long Down = 0, YardsToGo = 0, BallSpot = 0;
  Long GameClock = 0, Quarter = 0;
  Vb<Long, 0, 2> Score, TimeoutsLeft, ChallengesLeft;
  Long OffenseTeam = 0, DefenseTeam = 0;
  Long OffPlatoon = 0, DefPlatoon = 0;

  Vb<std::string, 0, 100> ScoringSummary;
  Long ScoringCount = 0;
  Vb<PlayLogRecord, 1, 1000> PlayLog;
  Long PlayNumber = 0;
  VbArray<Long, Dim<0, 20>, Dim<0, 2>> PeriodPoints;

  // Team totals of the current game, per side 1..2 (element 0 spare).
  Vb<Long, 0, 2> TeamRushAttempts, TeamRushYards, TeamRushTouchdowns;
  Vb<Long, 0, 2> TeamPassAttempts, TeamPassCompletions, TeamPassYards, TeamPassTouchdowns;
  Vb<Long, 0, 2> TeamInterceptionsThrown, TeamInterceptionReturnYards;
  Vb<Long, 0, 2> TeamTimesSacked, TeamSackYardsLost, TeamFumbles, TeamTurnovers, TeamSafeties;
  Vb<Long, 0, 2> TeamFirstDowns, TeamPenalties, TeamPenaltyYards, TeamNetYards;
  Vb<Long, 0, 2> TeamThirdDownAttempts, TeamThirdDownConversions;
  Vb<Long, 0, 2> TeamFourthDownAttempts, TeamFourthDownConversions;
  Vb<Long, 0, 2> TeamPunts, TeamPuntYards, TeamPuntReturns, TeamPuntReturnYards;
  Vb<Long, 0, 2> TeamKickReturns, TeamKickReturnYards;
  Vb<Long, 0, 2> TeamFGAttempts, TeamFGMade, TeamXPAttempts, TeamXPMade;
  Vb<Long, 0, 2> SideClearedTotal, SideSpareCount;

  // League calibration of the current game.
  double RunAvgCorrection = 0, PassAvgCorrection = 0, CompletionCorrection = 0;
  double InterceptionCorrection = 0, SackCorrection = 0;

  std::string SavingGame, SavedGameFile;
};

}  // namespace zentor
