// A small, even game for the formula tests: slot 1 has the ball against slot 2, both teams of
// one modern professional season, every platoon strength at the league's middle, no options,
// no blitz, no weather. Each test changes only what its case is about.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>
#include <vector>

#include "coach/play_call.h"
#include "model/league_state.h"
#include "model/random.h"

namespace zentor::testing_formulas {

inline PlayerBioRecord& OffBio(long p) {
  return State().slots.PlayerBio(p, 1);
}
inline PlayerBioRecord& DefBio(long p) {
  return State().slots.PlayerBio(p, 2);
}
// Statistics of a player of slot 1 (offence) or 2 (defence): set 1 real life, 2 season, 3 game.
inline PlayerStatsRecord& OffStats(long p, long set = 1) {
  return State().slots.PlayerStats(p, 1, set);
}
inline PlayerStatsRecord& DefStats(long p, long set = 1) {
  return State().slots.PlayerStats(p, 2, set);
}

// One scripted draw: the face k of a dN, or a uniform value.
struct Draw {
  double u;
};
inline Draw Die(long k, long n) {
  return {testing_random::Face(k, n)};
}
inline Draw Uni(double u) {
  return {u};
}
inline void ScriptDraws(std::initializer_list<Draw> draws) {
  std::vector<double> u;
  for (const Draw& d : draws) u.push_back(d.u);
  testing_random::Script(std::move(u), true);
}

// Offence (slot 1): 1 RB (the back), 2 RB (the lead blocker), 3 WR, 4 WR, 5 TE, 6 QB, 7..11 the
// line. Defence (slot 2): 1, 2 DE, 3, 4 DT, 5..7 LB, 8, 9 CB, 10, 11 S. Everyone plays in every
// platoon at the same place.
inline void SetUpEvenGame() {
  ResetLeagueState();
  testing_random::Seed(1);
  auto& st = State();
  auto& game = st.game;
  auto& play = st.play;
  auto& call = st.call;

  game.GameInProgress = "Y";
  game.NoShowFlag = "N";
  game.OffenseTeam = 1;
  game.DefenseTeam = 2;
  game.OffPlatoon = 1;
  game.DefPlatoon = 1;
  game.BallSpot = 60;
  game.Down = 1;
  game.YardsToGo = 10;
  game.Quarter = 1;
  game.GameClock = 600;
  game.PlayKind = 1;
  game.CompletionCorrection = 1;
  game.InterceptionCorrection = 1;
  game.SackCorrection = 1;
  st.settings.HomeFieldRule = "NO";
  st.settings.RulesLevel = "PRO";
  st.settings.RulesYear = 1990;
  st.settings.GoalPostRule = "ENDLINE";

  for (long slot = 1; slot <= 2; ++slot) {
    auto& team = st.slots.TeamRec(slot);
    team.BaseYear = 1990;
    team.TeamType = "P";
    team.City = slot == 1 ? "Riverton" : "Lakeside";
    st.slots.RosterSize(slot) = 11;
    st.slots.RealLifeScale(slot) = 1;
    st.slots.TeamScheduleGames(slot) = 16;
    for (long platoon = 1; platoon <= 7; ++platoon) {
      for (long pos = 1; pos <= 11; ++pos) {
        st.slots.OffenseLineups(slot, pos, platoon) = static_cast<Byte>(pos);
        st.slots.DefenseLineups(slot, pos, platoon) = static_cast<Byte>(pos);
      }
      play.PlatoonRunBlock(slot, platoon) = 38;
      play.PlatoonPassBlock(slot, platoon) = 32;
      play.PlatoonRunBlockLeft(slot, platoon) = 20;
      play.PlatoonRunBlockRight(slot, platoon) = 20;
      play.PlatoonRunDefense(slot, platoon) = 28;
      play.PlatoonPassDefense(slot, platoon) = 30;
      play.PlatoonPassRush(slot, platoon) = 8;
      play.PlatoonDefenseTotal(slot, platoon) = 66;
      play.PlatoonRunDefLeft(slot, platoon) = 15;
      play.PlatoonRunDefRight(slot, platoon) = 15;
      play.PlatoonRunDefMiddle(slot, platoon) = 10;
      play.PlatoonCoverage(slot, platoon) = 0;
      play.PlatoonCoverageMedium(slot, platoon) = 0;
    }
    for (long p = 1; p <= 11; ++p) {
      st.slots.PlayerBio(p, slot).Age = 27;
      st.slots.PlayerStats(p, slot, 1).StatsYear = 140;  // 1990
      st.slots.PlayerStats(p, slot, 1).GamesPlayed = 16;
    }
  }

  const char* offCodes[] = {"", "RB", "RB", "WR", "WR", "TE", "QB", "T", "G", "C", "G", "T"};
  const char* defCodes[] = {"", "DE", "DE", "DT", "DT", "LB", "LB", "LB", "CB", "CB", "S", "S"};
  for (long p = 1; p <= 11; ++p) {
    OffBio(p).OffPositionCode = offCodes[p];
    DefBio(p).DefPositionCode = defCodes[p];
    OffBio(p).RunBlock = 2;
    OffBio(p).PassBlock = 2;
    DefBio(p).RunDefense = 3;
    DefBio(p).PassDefense = 3;
  }

  // The back: 250 carries for 1,050 yards (4.2 a carry), longest run 45.
  auto& back = OffStats(1);
  back.RushAttempts = 250;
  back.RushYards = 1050;
  back.RushTouchdowns = 0;
  back.LongestRun = 45;
  OffBio(1).Breakaway = 3;
  OffBio(1).ShortYardage = 3;
  // The quarterback: 450 attempts, 270 completions for 3,200 yards, 20 touchdowns, 15
  // interceptions, 30 sacks; 40 runs.
  auto& qb = OffStats(6);
  qb.PassAttempts = 450;
  qb.PassCompletions = 270;
  qb.PassingYards = 3200;
  qb.PassingTouchdowns = 20;
  qb.InterceptionsThrown = 15;
  qb.TimesSacked = 30;
  qb.LongestPass = 70;
  qb.RushAttempts = 40;
  qb.RushYards = 120;
  qb.LongestRun = 20;
  // The receiver at 3: 70 catches for 1,000 yards, 6 touchdowns, longest 60.
  auto& wr = OffStats(3);
  wr.Receptions = 70;
  wr.ReceivingYards = 1000;
  wr.ReceivingTouchdowns = 6;
  wr.LongestReception = 60;

  call.OffensePlayType = "OFFTACKLE";
  call.RunDirection = "R";
  call.StrongSide = "R";
  call.DefenseAlignment = BasicDefenseCode;
  call.CoverageDepth = "NORMAL";
  call.CoverageScheme = "ZONE";
  call.DefenseOption = "NORMAL";
  call.CoverSpread = "NORMAL";
  call.DefenderPickCode = "NORMAL";
  play.BallCarrier = 1;
  play.Passer = 6;
  play.FormationRBCount = 2;
  play.FormationTECount = 1;
  play.FormationWRCount = 2;
  play.Tailback = 1;
  play.LeadBlocker = 2;
  play.EraReceptionScale = 40;
  play.TouchdownFlag = "N";
  play.SafetyFlag = "N";
  play.FumbleResult = "N";
}

}  // namespace zentor::testing_formulas
