// A snap ready to be told: the two 30-player teams of the engine's snap tests (offensive players
// "Off1".."Off11" at lineup positions 1..11, defenders "Def12".."Def22", the bench "Bench23"..),
// slot 1 with the ball at midfield, shown, the built-in phrases loaded. The special-teams
// places of both sides come off the bench: kicker 23, punter 26, punt returner 29, snapper 27
// and holder 28.
//
// Description tests script every draw the description takes, after the draws of the builder's
// first steps (the lineman's two and one per phrase group, all choosing the first variant).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scripted_draws.h"
#include "engine/snap_fixture.h"
#include "model/league_state.h"
#include "model/random.h"
#include "presentation/narrative.h"
#include "presentation/play_phrases.h"
#include "presentation/presentation_services.h"

namespace zentor::testing_narrative {

using testing_draws::Draw;

// The draws of PreparePlay: the lineman (position 7, no change by direction) and every phrase
// group's first variant.
inline std::vector<Draw> PreludeDraws() {
  std::vector<Draw> draws = {{1, 5}, {1, 7}};
  for (long g = 1; g <= 200; ++g) draws.push_back({1, 100});
  return draws;
}

inline std::vector<Draw> Join(std::vector<Draw> first, const std::vector<Draw>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

class NarrativeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetLeagueState();
    testing_random::Release();
    testing_game::FillTeam(1);
    testing_game::FillTeam(2);
    LeagueState& s = State();
    for (long side = 1; side <= 2; ++side) {
      s.slots.TeamRec[side].Nickname = side == 1 ? "Otters" : "Hawks";
      s.slots.TeamRec[side].NetCoachName = side == 1 ? "Coach Reed" : "Coach Lamb";
      s.slots.SpecialSlot2[side] = 26;
      s.slots.SpecialSlot3[side] = 29;
      s.slots.SpecialSlot5[side] = 27;
      s.slots.SpecialSlot6[side] = 28;
    }
    GameState& g = s.game;
    g.GameInProgress = "Y";
    g.GameKind = "L";
    g.NoShowFlag = "N";
    g.CoachTypes[1] = g.CoachTypes[2] = "C";
    g.OffenseTeam = 1;
    g.DefenseTeam = 2;
    g.OffPlatoon = g.DefPlatoon = 1;
    g.Down = 1;
    g.YardsToGo = 10;
    g.BallSpot = 50;
    g.Quarter = 1;
    g.GameClock = 900;
    g.PlayKind = 1;
    g.PlayPhase = "DEFENSE";
    s.settings.RulesYear = 2000;
    s.settings.RulesLevel = "PRO";
    s.settings.GoalPostRule = "ENDLINE";
    s.settings.RulesRec.MinutesPerQuarter = 15;
    PlayState& p = s.play;
    p.FumbleResult = "N";
    p.TouchdownFlag = "N";
    p.SafetyFlag = "N";
    p.WentOutOfBounds = "N";
    p.BadPitchFumble = "N";
    p.PositionMismatch = "N";
    p.DroppedPass = "N";
    p.BattedPass = "N";
    p.PasserPressured = "N";
    p.HurryCredited = "N";
    p.WrongPlayCalled = "N";
    p.AudibleCalled = "N";
    p.KeepFormationFlag = "N";
    p.PenaltyOnPlay = "N";
    p.KickResult = " ";
    p.FumbleOdds = 600;
    p.SecondsLeftInGame = 3600;
    p.Passer = testing_game::OffencePlayer(6);
    LoadPlayPhrases();
    for (long g2 = 1; g2 <= 200; ++g2)
      for (long v = 1; v <= 20; ++v) s.tables.PlayByPlayText(g2, v) = s.tables.PbpDescriptions[g2].str();
  }
  void TearDown() override {
    InstallPresentation(nullptr);
    testing_random::Release();
  }

  // A run by the player at lineup position `slot`.
  static void RunBy(long slot, const std::string& type, long yards) {
    LeagueState& s = State();
    s.game.PlayKind = 1;
    s.call.OffensePlayType = type;
    s.play.SnapPlayType = type;
    s.play.BallCarrier = testing_game::OffencePlayer(slot);
    s.play.PlayYards = yards;
    if (yards >= s.game.BallSpot) s.play.TouchdownFlag = "Y";
  }

  // A pass to the player at lineup position `slot`.
  static void PassTo(long slot, const std::string& type, const std::string& route, const std::string& result,
                     long air, long yards) {
    LeagueState& s = State();
    s.game.PlayKind = 2;
    s.call.OffensePlayType = type;
    s.call.PassModifier = route;
    s.play.SnapPlayType = type;
    s.play.BallCarrier = testing_game::OffencePlayer(slot);
    s.play.PassResult = result;
    s.play.PassAirYards = air;
    s.play.PlayYards = yards;
  }

  static void Tackler(long defender) {
    LeagueState& s = State();
    s.play.Tackler = defender;
    s.play.TacklerName = "Def" + std::to_string(defender);
  }

  // The builder's first steps, then the description's draws, every one of them scripted.
  static void Prepared(const std::vector<Draw>& draws) {
    testing_draws::Script(Join(PreludeDraws(), draws));
    narrative::PreparePlay();
  }

  static std::vector<std::string> Lines() {
    const PlayText& t = State().text;
    std::vector<std::string> out;
    for (long i = 1; i <= t.PlayTextCount; ++i) out.push_back(t.PlayTextLines[i]);
    return out;
  }

  static void ExpectAllDrawsTaken() { EXPECT_EQ(testing_random::ScriptRemaining(), 0u); }
};

}  // namespace zentor::testing_narrative
