// A game ready for a snap, for the engine-rule tests: two teams of 30 players in slots 1 and 2,
// players 1..11 on offence and 12..22 on defence in every platoon, 23..30 on the bench; slot 1
// has the ball at midfield, first and 10, both sides coached by the computer, unseen.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "coach/play_call.h"
#include "game/game_screen_services.h"
#include "model/league_state.h"
#include "model/random.h"

namespace zentor::testing_game {

// Index 0 is a blank filler so that a code sits at its lineup place, counted from 1. The places
// are grouped: backs and receivers at 1 to 5, the quarterback at 6, the line from 7 to 11.
// FillTeam tests k against these bounds, so a reordering must change both.
inline constexpr const char* kOffenceCodes[] = {"",   "RB", "RB", "WR", "WR", "TE",
                                                "QB", "T",  "G",  "C",  "G",  "T"};
// Here the line holds places 1 to 4, the linebackers 5 to 7 and the backs 8 to 11; the ratings and
// real-life figures below are split at k <= 4 and k >= 8 to match.
inline constexpr const char* kDefenceCodes[] = {"",    "DE",  "DT", "DT", "DE", "OLB",
                                                "ILB", "OLB", "CB", "CB", "S",  "S"};

// Offensive player at lineup position k and defensive player at position k (both slots alike).
inline Long OffencePlayer(long k) {
  return static_cast<Long>(k);
}
// Place 1 is player 12 and place 11 is player 22. Both teams use the same numbers, so a player is
// only identified together with his side.
inline Long DefencePlayer(long k) {
  return static_cast<Long>(11 + k);
}

// Writes only the fields listed here and clears nothing, so the league state has to be reset
// first; whatever is not set keeps its reset value.
inline void FillTeam(long side) {
  auto& sl = State().slots;
  sl.RosterSize[side] = 30;
  sl.TeamRec[side].BaseYear = 2000;
  sl.TeamRec[side].City = side == 1 ? "Rivertown" : "Hillcrest";
  sl.TeamRec[side].Abbreviation = side == 1 ? "RIV" : "HIL";
  for (long p = 1; p <= 30; ++p) {
    auto& bio = sl.PlayerBio(p, side);
    bio.TeamByte = static_cast<Byte>(side);
    bio.Durability = 3;
    // Gives "Off6", "Def17" or "Bench25". The names are unique within a team but repeat across the
    // two.
    const std::string name = (p <= 11 ? "Off" : p <= 22 ? "Def" : "Bench") + std::to_string(p);
    bio.ShortName = name;
    sl.PlayerShortNames(p, side) = name;
    auto& real = sl.PlayerStats(p, side, 1);
    real.GamesPlayed = 16;
  }
  for (long k = 1; k <= 11; ++k) {
    auto& off = sl.PlayerBio(OffencePlayer(k), side);
    off.OffPositionCode = kOffenceCodes[k];
    off.RunBlock = k >= 7 ? 6 : 2;
    off.PassBlock = k >= 7 ? 6 : 2;
    auto& def = sl.PlayerBio(DefencePlayer(k), side);
    def.DefPositionCode = kDefenceCodes[k];
    def.RunDefense = 5;
    def.PassDefense = k >= 8 ? 6 : 3;
    def.PassRush = k <= 4 ? 6 : 2;
    def.DefensePlatoonPositions[1] = static_cast<Byte>(k);
    def.DefensePlatoonPositions[3] = static_cast<Byte>(k);
    auto& def_real = sl.PlayerStats(DefencePlayer(k), side, 1);
    def_real.Tackles = k <= 4 ? 40 : 80;
    def_real.Sacks = k <= 4 ? 8 : 1;
    def_real.Interceptions = k >= 8 ? 4 : 0;
    def_real.TacklesForLoss = 5;
    // The lineups go from place to player and the platoon flags from player back to place, so the
    // two must stay inverses: place 3 of the defence holds player 14, and player 14's flag is 3.
    // All seven platoons field the same eleven.
    for (long plat = 1; plat <= 7; ++plat) {
      sl.OffenseLineups(side, k, plat) = static_cast<Byte>(OffencePlayer(k));
      sl.DefenseLineups(side, k, plat) = static_cast<Byte>(DefencePlayer(k));
      sl.OffensePlatoonFlags(OffencePlayer(k), side, plat) = static_cast<Byte>(k);
      sl.DefensePlatoonFlags(DefencePlayer(k), side, plat) = static_cast<Byte>(k);
    }
  }
  auto& qb = sl.PlayerStats(OffencePlayer(6), side, 1);
  qb.PassAttempts = 500;
  qb.PassCompletions = 300;
  for (long k = 1; k <= 5; ++k) sl.PlayerStats(OffencePlayer(k), side, 1).Receptions = 40;
  sl.PlayerStats(OffencePlayer(1), side, 1).RushAttempts = 250;
  // Kicker and the two kick-coverage men come off the bench.
  sl.PlayerBio(23, side).SpecPositionCode = "K";
  sl.SpecialSlot1[side] = 23;
  sl.PlayerStats(23, side, 1).LongestFieldGoal = 50;
  sl.SpecialPlayers(side, 1) = 24;
  sl.SpecialPlayers(side, 2) = 25;
}

// Starts every test from the same snap.
class SnapTest : public ::testing::Test {
 protected:
  // Some tests call this again inside a loop to get a fresh snap for each case, so it must undo
  // everything itself. The reset comes before FillTeam, which would otherwise be wiped.
  void SetUp() override {
    ResetLeagueState();
    testing_random::Release();
    InstallGameScreen(nullptr);
    FillTeam(1);
    FillTeam(2);
    auto& s = State();
    auto& g = s.game;
    g.GameInProgress = "Y";
    g.GameKind = "L";
    g.NoShowFlag = "Y";
    g.CoachTypes[1] = "C";
    g.CoachTypes[2] = "C";
    g.OffenseTeam = 1;
    g.DefenseTeam = 2;
    g.OffPlatoon = 1;
    g.DefPlatoon = 1;
    g.Down = 1;
    g.YardsToGo = 10;
    // The spot counts the yards left to the goal under attack: 5 is close to scoring, 99 is the
    // offence's own 1.
    g.BallSpot = 50;
    g.Quarter = 2;
    g.GameClock = 600;
    g.PlayKind = 1;
    g.PlayPhase = "OFFENSE";
    g.PlayNumber = 1;  // a started game's log begins at entry 1
    s.settings.RulesYear = 2000;
    s.settings.RulesLevel = "PRO";
    s.settings.GoalPostRule = "ENDLINE";
    s.settings.RulesRec.MinutesPerQuarter = 15;
    auto& p = s.play;
    p.PassResult = "";
    p.FumbleResult = "N";
    p.TouchdownFlag = "N";
    p.SafetyFlag = "N";
    p.PenaltyEnforced = "N";
    p.PenaltyLossOfDown = "N";
    p.PenaltyAutoFirstDown = "N";
    p.PenaltyOnPlay = "N";
    p.PlayStands = "Y";
    p.OffsettingFlag = "N";
    p.PenaltyCategory = "N";
    p.KickResult = " ";
    p.BattedPass = "N";
    p.DroppedPass = "N";
    p.PositionMismatch = "N";
    p.LooseBallChangedHands = "N";
    p.EraReceptionScale = 40;
    p.BallCarrier = OffencePlayer(1);
    p.Passer = OffencePlayer(6);
    s.call.OffensePlayType = "OFFTACKLE";
    s.call.RunDirection = "L";
    s.call.CoverageScheme = "ZONE";
    // Receivers 1..5 are covered by defenders at positions 7..11.
    for (long k = 1; k <= 5; ++k) p.CoveringDefender[OffencePlayer(k)] = DefencePlayer(6 + k);
  }
  // Runs even after a fatal assertion has cut the test short, so a half-used draw script does not
  // reach the next test.
  void TearDown() override {
    testing_random::Release();
    InstallGameScreen(nullptr);
  }

  // Whether a line of the play's narrative contains the text.
  static bool Has(const std::string& text) {
    const auto& t = State().text;
    // Lines count from 1, and those past PlayTextCount are ignored. Each line is searched alone,
    // so a phrase split over two lines is not found.
    for (long i = 1; i <= t.PlayTextCount; ++i)
      if (t.PlayTextLines[i].find(text) != std::string::npos) return true;
    return false;
  }
  // Sets a run up as already resolved, without playing it. The pass letter is cleared in case
  // SetPass came earlier in the test.
  static void SetRun(long yards) {
    auto& s = State();
    s.game.PlayKind = 1;
    s.play.PassResult = "";
    s.play.PlayYards = yards;
    s.play.BallCarrier = OffencePlayer(1);
    s.call.OffensePlayType = "OFFTACKLE";
  }
  // Makes player 3, a wide receiver, the ball carrier whatever the result letter; his cover is the
  // defence's place 9, player 20. Total and air yards are stored as given, so the caller keeps
  // them consistent.
  static void SetPass(const char* result, long yards, long air, const char* call = "MEDIUM") {
    auto& s = State();
    s.game.PlayKind = 2;
    s.play.PassResult = result;
    s.play.PlayYards = yards;
    s.play.PassAirYards = air;
    s.play.BallCarrier = OffencePlayer(3);
    s.call.OffensePlayType = call;
  }
};

}  // namespace zentor::testing_game
