// A game in progress between two computer coaches, unseen, at the start of a drive: the state
// the clock, period and statistics tests change case by case.
#pragma once

#include "model/league_state.h"

namespace zentor::testing_game {

inline void StartedGame() {
  ResetLeagueState();
  LeagueState& s = State();
  s.settings.RulesRec.MinutesPerQuarter = 15;
  s.settings.RulesYear = 2000;
  s.settings.RulesLevel = "PRO";
  s.settings.KickoffLine = 35;
  s.settings.GameSpeed = 5;
  GameState& g = s.game;
  g.GameKind = "L";
  g.CoachTypes[1] = g.CoachTypes[2] = "C";
  g.NoShowFlag = "Y";
  g.AutoplayOn = "N";
  g.OffenseTeam = 1;
  g.DefenseTeam = 2;
  g.OffPlatoon = g.DefPlatoon = 1;
  g.Quarter = 1;
  g.GameClock = 600;
  g.Down = 2;
  g.YardsToGo = 10;
  g.BallSpot = 50;
  g.TimeoutsLeft[1] = g.TimeoutsLeft[2] = 3;
  g.PlayNumber = 1;
  g.PlayPhase = "OFFENSE";
  PlayState& p = s.play;
  p.ZoomTarget = "N";
  p.ClockStopped = p.TouchdownFlag = p.SafetyFlag = p.WentOutOfBounds = "N";
  p.FumbleResult = "N";
  p.GameOver = "N";
  p.TwoMinuteWarningClock = 120;
  p.TwoMinuteWarningGiven[2] = p.TwoMinuteWarningGiven[4] = "N";
  p.OpeningOffense = 1;
  p.OpeningDefense = 2;
  p.DeferringTeam = 2;
  s.tables.PlayoffGame = "N";
  for (Long side = 1; side <= 2; ++side) s.slots.TeamRec[side].BaseYear = 2000;
  s.slots.TeamRec[1].City = "Boston";
  s.slots.TeamRec[1].Abbreviation = "BOS";
  s.slots.TeamRec[2].City = "Denver";
  s.slots.TeamRec[2].Abbreviation = "DEN";
}

}  // namespace zentor::testing_game
