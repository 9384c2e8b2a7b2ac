#include "coach/lineups.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "model/league_state.h"
#include "model/position_codes.h"
#include "model/random.h"

namespace zentor {
namespace {

struct RosterEntry {
  const char *off, *def, *sp;
  Byte runBlock, passBlock, runDefense, passDefense, passRush;
  Integer rushes, receptions, passes;
};

// A 41-man roster of the usual shape.
const std::vector<RosterEntry>& Roster() {
  static const std::vector<RosterEntry> roster = {
      {"QB", "", "", 1, 1, 0, 0, 0, 30, 0, 400},    // 1
      {"QB", "", "", 1, 1, 0, 0, 0, 5, 0, 60},      // 2
      {"RB", "", "", 3, 2, 0, 0, 0, 250, 30, 0},    // 3
      {"RB", "", "", 5, 3, 0, 0, 0, 120, 20, 0},    // 4
      {"RB", "", "", 2, 2, 0, 0, 0, 40, 5, 0},      // 5
      {"RB-WR", "", "", 2, 1, 0, 0, 0, 20, 35, 0},  // 6
      {"WR", "", "", 1, 1, 0, 0, 0, 0, 90, 0},      // 7
      {"WR", "", "", 1, 1, 0, 0, 0, 0, 70, 0},      // 8
      {"WR", "", "", 1, 1, 0, 0, 0, 0, 45, 0},      // 9
      {"WR", "", "", 1, 1, 0, 0, 0, 0, 15, 0},      // 10
      {"TE", "", "", 6, 4, 0, 0, 0, 0, 40, 0},      // 11
      {"TE", "", "", 7, 5, 0, 0, 0, 0, 8, 0},       // 12
      {"T", "", "", 8, 8, 0, 0, 0, 0, 0, 0},        // 13
      {"T", "", "", 7, 8, 0, 0, 0, 0, 0, 0},        // 14
      {"G", "", "", 8, 6, 0, 0, 0, 0, 0, 0},        // 15
      {"G", "", "", 6, 7, 0, 0, 0, 0, 0, 0},        // 16
      {"C", "", "", 7, 7, 0, 0, 0, 0, 0, 0},        // 17
      {"T", "", "", 5, 5, 0, 0, 0, 0, 0, 0},        // 18
      {"G", "", "", 5, 4, 0, 0, 0, 0, 0, 0},        // 19
      {"C", "", "", 4, 4, 0, 0, 0, 0, 0, 0},        // 20
      {"", "DE", "", 0, 0, 8, 2, 8, 0, 0, 0},       // 21
      {"", "DE", "", 0, 0, 7, 2, 7, 0, 0, 0},       // 22
      {"", "DT", "", 0, 0, 9, 1, 5, 0, 0, 0},       // 23
      {"", "DT", "", 0, 0, 8, 1, 4, 0, 0, 0},       // 24
      {"", "DL", "", 0, 0, 5, 1, 5, 0, 0, 0},       // 25
      {"", "LB", "", 0, 0, 7, 5, 4, 0, 0, 0},       // 26
      {"", "ILB", "", 0, 0, 8, 4, 3, 0, 0, 0},      // 27
      {"", "OLB", "", 0, 0, 6, 5, 6, 0, 0, 0},      // 28
      {"", "OLB", "", 0, 0, 5, 4, 5, 0, 0, 0},      // 29
      {"", "LB", "", 0, 0, 4, 3, 2, 0, 0, 0},       // 30
      {"", "CB", "", 0, 0, 3, 9, 1, 0, 0, 0},       // 31
      {"", "CB", "", 0, 0, 3, 8, 1, 0, 0, 0},       // 32
      {"", "CB", "", 0, 0, 2, 6, 1, 0, 0, 0},       // 33
      {"", "CB", "", 0, 0, 2, 5, 1, 0, 0, 0},       // 34
      {"", "S", "", 0, 0, 5, 7, 2, 0, 0, 0},        // 35
      {"", "S", "", 0, 0, 5, 6, 2, 0, 0, 0},        // 36
      {"", "DB", "", 0, 0, 4, 5, 1, 0, 0, 0},       // 37
      {"", "", "K", 0, 0, 0, 0, 0, 0, 0, 0},        // 38
      {"", "", "P", 0, 0, 0, 0, 0, 0, 0, 0},        // 39
      {"WR", "", "KR", 1, 1, 0, 0, 0, 0, 3, 0},     // 40
      {"WR", "", "PR", 1, 1, 0, 0, 0, 0, 2, 0},     // 41
  };
  return roster;
}

class LineupsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetLeagueState();
    LeagueState& s = State();
    s.sel.TeamSlot = 1;
    s.settings.RulesRec.MinutesPerQuarter = 15;
    s.slots.TeamRec[1].BaseYear = 1990;
    s.slots.RealLifeScale[1] = 1;
    s.slots.TeamScheduleGames[1] = 16;
    const auto& roster = Roster();
    s.slots.RosterSize[1] = static_cast<Byte>(roster.size());
    for (Long n = 1; n <= static_cast<Long>(roster.size()); ++n) {
      const RosterEntry& p = roster[n - 1];
      PlayerBioRecord& bio = s.slots.PlayerBio(n, 1);
      bio.TeamByte = 5;
      bio.Durability = 3;
      bio.OffPositionCode = p.off;
      bio.DefPositionCode = p.def;
      bio.SpecPositionCode = p.sp;
      bio.RunBlock = p.runBlock;
      bio.PassBlock = p.passBlock;
      bio.RunDefense = p.runDefense;
      bio.PassDefense = p.passDefense;
      bio.PassRush = p.passRush;
      bio.KickoffAverage = n == 38 ? 60 : 0;
      PlayerStatsRecord& real = s.slots.PlayerStats(n, 1, 1);
      real.GamesPlayed = 16;
      real.RushAttempts = p.rushes;
      real.Receptions = p.receptions;
      real.PassAttempts = p.passes;
      real.FieldGoalAttempts = n == 38 ? 30 : 0;
      real.Punts = n == 39 ? 70 : 0;
      real.KickReturns = n == 40 ? 40 : 0;
      real.PuntReturns = n == 41 ? 30 : 0;
    }
  }
  void TearDown() override { testing_random::Release(); }

  // A fresh roster's lineups, filled outside a game, then offensive place `position` of platoon 1
  // emptied in a league game under way; returns who held the place.
  Long OnePlaceOpenInALeagueGame(Long position) {
    ResetLeagueState();
    SetUp();
    testing_random::Seed(7);
    FillTeamLineups();
    LeagueState& s = State();
    const Long held = s.slots.OffenseLineups(1, position, 1);
    s.slots.OffenseLineups(1, position, 1) = 0;
    s.slots.OffensePlatoonFlags(held, 1, 1) = 0;
    LeagueGameUnderWay();
    return held;
  }
  // A league game in its second quarter, neither tight nor a blowout.
  static void LeagueGameUnderWay() {
    LeagueState& s = State();
    s.game.GameInProgress = "Y";
    s.game.GameKind = "L";
    s.play.GameStarted = "Y";
    s.play.TightGameFlag = "N";
    s.play.BlowoutFlag = "N";
    s.game.Quarter = 2;
    s.game.GameClock = 400;
  }

  static std::string Off(Long player) { return State().slots.PlayerBio(player, 1).OffPositionCode.str(); }
  static std::string Def(Long player) { return State().slots.PlayerBio(player, 1).DefPositionCode.str(); }
};

TEST_F(LineupsTest, EveryPlatoonGetsElevenDistinctPlayersAtTheirPositions) {
  testing_random::Seed(11);
  FillTeamLineups();
  const TeamSlots& t = State().slots;
  for (Long f = 1; f <= 7; ++f) {
    SCOPED_TRACE(f);
    std::set<Long> offence, defence;
    for (Long p = 1; p <= 11; ++p) {
      const Long o = t.OffenseLineups(1, p, f);
      const Long d = t.DefenseLineups(1, p, f);
      ASSERT_NE(o, 0) << p;
      ASSERT_NE(d, 0) << p;
      offence.insert(o);
      defence.insert(d);
      EXPECT_EQ(t.OffensePlatoonFlags(o, 1, f), p);
      EXPECT_EQ(t.DefensePlatoonFlags(d, 1, f), p);
      EXPECT_TRUE(DefensiveCodeFits(Def(d), p, f)) << "defence " << p << " " << Def(d);
    }
    EXPECT_EQ(offence.size(), 11u);
    EXPECT_EQ(defence.size(), 11u);
    EXPECT_EQ(t.OffenseLineups(1, 6, f), 1);  // the starting quarterback
    EXPECT_EQ(Off(t.OffenseLineups(1, 9, f)), "C");
    EXPECT_EQ(Off(t.OffenseLineups(1, 7, f)), "T");
    EXPECT_EQ(Off(t.OffenseLineups(1, 11, f)), "T");
    EXPECT_EQ(Off(t.OffenseLineups(1, 8, f)), "G");
    EXPECT_EQ(Off(t.OffenseLineups(1, 10, f)), "G");
    EXPECT_EQ(t.OffenseLineups(1, 1, f), 3);  // the busiest back
  }
  // Platoons 4 and 5 put a receiver at position 2; 6 and 7 a second tight end at 4.
  EXPECT_EQ(Off(t.OffenseLineups(1, 2, 4)), "WR");
  EXPECT_EQ(Off(t.OffenseLineups(1, 4, 6)), "TE");
  EXPECT_EQ(Off(t.OffenseLineups(1, 5, 1)), "TE");

  EXPECT_EQ(t.SpecialSlot1[1], 38);
  EXPECT_EQ(t.SpecialSlot4[1], 38);
  EXPECT_EQ(t.SpecialSlot2[1], 39);
  EXPECT_EQ(t.SpecialSlot3[1], 41);
  EXPECT_EQ(t.ReturnerSlots(1, 1), 40);
  EXPECT_NE(t.ReturnerSlots(1, 2), 0);
  EXPECT_NE(t.ReturnerSlots(1, 2), t.ReturnerSlots(1, 3));
  EXPECT_NE(t.SpecialPlayers(1, 1), t.SpecialPlayers(1, 2));
  EXPECT_EQ(Off(t.SpecialSlot5[1]), "C");
  EXPECT_EQ(State().play.LineupChanged, "Y");

  // Outside a game the marks go into the player records.
  EXPECT_EQ(t.PlayerBio(38, 1).KickerMark, 1);
  EXPECT_EQ(t.PlayerBio(41, 1).PuntReturnerMark, 1);
  EXPECT_EQ(t.PlayerBio(40, 1).KickReturnerMark, 1);
  EXPECT_EQ(t.PlayerBio(t.SpecialPlayers(1, 2), 1).CoverageMark, 2);
}

TEST_F(LineupsTest, InactiveAndInjuredPlayersAreNeverPicked) {
  LeagueState& s = State();
  s.game.GameInProgress = "Y";
  s.slots.PlayerBio(1, 1).InactiveMark = 99;
  s.slots.PlayerBio(38, 1).InactiveMark = 99;
  s.slots.PlayerBio(3, 1).InjuryGames = 2;
  s.slots.PlayerGameInjury(31, 1) = 1;
  s.slots.PlayerBio(13, 1).TeamByte = 255;
  s.slots.PlayerBio(17, 1).TeamByte = 0;
  testing_random::Seed(3);
  FillTeamLineups();
  const std::set<Long> banned = {1, 3, 13, 17, 31, 38};
  const TeamSlots& t = s.slots;
  for (Long f = 1; f <= 7; ++f)
    for (Long p = 1; p <= 11; ++p) {
      EXPECT_EQ(banned.count(t.OffenseLineups(1, p, f)), 0u) << f << " " << p;
      EXPECT_EQ(banned.count(t.DefenseLineups(1, p, f)), 0u) << f << " " << p;
    }
  for (Long place : {t.SpecialSlot1[1], t.SpecialSlot2[1], t.SpecialSlot3[1], t.SpecialSlot4[1],
                     t.SpecialSlot5[1], t.SpecialSlot6[1], t.SpecialPlayers(1, 1), t.SpecialPlayers(1, 2),
                     t.ReturnerSlots(1, 1), t.ReturnerSlots(1, 2), t.ReturnerSlots(1, 3)})
    EXPECT_EQ(banned.count(place), 0u) << place;
  EXPECT_EQ(t.OffenseLineups(1, 6, 1), 2);  // the backup quarterback
  // During a game only the snapper and holder marks reach the records.
  EXPECT_EQ(t.PlayerBio(t.SpecialSlot1[1], 1).KickerMark, 0);
  EXPECT_EQ(t.PlayerBio(t.SpecialSlot5[1], 1).SnapperMark, 1);
  EXPECT_EQ(t.PlayerBio(t.SpecialSlot6[1], 1).HolderMark, 1);
}

TEST_F(LineupsTest, AnInjuredPlayerIsPlaceableOutsideAGame) {
  State().slots.PlayerBio(1, 1).InjuryGames = 3;
  FillTeamLineups();
  EXPECT_EQ(State().slots.OffenseLineups(1, 6, 1), 1);
}

TEST_F(LineupsTest, ExhaustedRosterLeavesPlacesEmptyAndNobodyTwiceInAPlatoon) {
  State().slots.RosterSize[1] = 8;  // quarterbacks, backs and two receivers
  testing_random::Seed(5);
  FillTeamLineups();
  const TeamSlots& t = State().slots;
  for (Long f = 1; f <= 7; ++f) {
    std::set<Long> seen;
    Long filled = 0;
    for (Long p = 1; p <= 11; ++p) {
      const Long o = t.OffenseLineups(1, p, f);
      if (o == 0) continue;
      ++filled;
      EXPECT_TRUE(seen.insert(o).second) << f << " " << p;
    }
    EXPECT_EQ(filled, 8) << f;
  }
}

TEST_F(LineupsTest, FilledPlacesAreKept) {
  State().slots.OffenseLineups(1, 6, 1) = 2;
  State().slots.OffensePlatoonFlags(2, 1, 1) = 6;
  State().slots.SpecialSlot1[1] = 39;
  FillTeamLineups();
  EXPECT_EQ(State().slots.OffenseLineups(1, 6, 1), 2);
  EXPECT_EQ(State().slots.SpecialSlot1[1], 39);
  // The starter, already counted for platoon 1 nowhere, is free for platoon 2.
  EXPECT_EQ(State().slots.OffenseLineups(1, 6, 2), 1);
  for (Long p = 1; p <= 11; ++p) EXPECT_NE(State().slots.OffenseLineups(1, p, 1), 1) << p;
}

TEST_F(LineupsTest, EqualTacklesGoInRosterOrder) {
  State().slots.PlayerBio(14, 1).RunBlock = 8;  // now 8 + 8 like player 13
  FillTeamLineups();
  EXPECT_EQ(State().slots.OffenseLineups(1, 7, 1), 13);
  EXPECT_EQ(State().slots.OffenseLineups(1, 11, 1), 14);
}

TEST_F(LineupsTest, PuntReturnTiesGoToTheLaterPlayerOtherPlacesToTheEarlier) {
  LeagueState& s = State();
  s.slots.PlayerBio(40, 1).SpecPositionCode = "PR";
  s.slots.PlayerStats(40, 1, 1).PuntReturns = 30;
  s.slots.PlayerStats(40, 1, 1).KickReturns = 0;
  FillTeamLineups();
  EXPECT_EQ(s.slots.SpecialSlot3[1], 41);

  // Two equal kickers: the earlier one kicks.
  ResetLeagueState();
  SetUp();
  s.slots.PlayerBio(39, 1).SpecPositionCode = "K";
  s.slots.PlayerStats(39, 1, 1).FieldGoalAttempts = 30;
  FillTeamLineups();
  EXPECT_EQ(s.slots.SpecialSlot1[1], 38);
}

TEST_F(LineupsTest, SkipAutofillOnlyRatesTheUnits) {
  State().play.SkipAutofill = "Y";
  State().play.LineupChanged = "N";
  State().slots.OffenseLineups(1, 7, 1) = 13;
  FillTeamLineups();
  EXPECT_EQ(State().play.LineupChanged, "N");
  EXPECT_EQ(State().slots.OffenseLineups(1, 8, 1), 0);
  EXPECT_EQ(State().slots.SpecialSlot1[1], 0);
  EXPECT_EQ(State().play.PlatoonRunBlock(1, 1), 8);  // the one tackle, in his own place
  EXPECT_EQ(State().play.PlatoonPassBlock(1, 1), 8);
}

TEST_F(LineupsTest, FreshTopRunningBackOutscoresAResterAndExhibitionsIgnoreUsage) {
  LeagueState& s = State();
  LeagueGameUnderWay();
  s.slots.TeamGamesPlayed[1] = 10;
  // Player 3 has worn out his season; player 4 tops the running-back chart.
  s.slots.PlayerStats(3, 1, 2).RushAttempts = 400;
  s.slots.PlayerStats(3, 1, 2).GamesPlayed = 9;
  s.slots.PlayerStats(3, 1, 3).RushAttempts = 20;
  s.slots.PlayerDepthRec(4, 1).DepthRanks[2] = 10;
  FillTeamLineups();
  EXPECT_EQ(s.slots.OffenseLineups(1, 1, 1), 4);
  EXPECT_EQ(s.slots.PlayerResting(3, 1), 1);

  // The same overuse in an exhibition rests nobody.
  for (Long f = 1; f <= 7; ++f)
    for (Long p = 1; p <= 11; ++p) {
      s.slots.OffenseLineups(1, p, f) = 0;
      for (Long n = 1; n <= 41; ++n) s.slots.OffensePlatoonFlags(n, 1, f) = 0;
    }
  s.slots.PlayerDepthRec(4, 1).DepthRanks[2] = 0;
  s.slots.PlayerResting.clear();
  s.game.GameKind = "E";
  s.play.GameStarted = "N";  // before the kickoff nothing is paced
  FillTeamLineups();
  EXPECT_EQ(s.slots.PlayerResting(3, 1), 0);
  EXPECT_EQ(s.slots.OffenseLineups(1, 1, 1), 3);
}

// What a refill knows of the roster's position codes is kept between refills: a code changed in
// a player's record between two refills of a game counts at the second (a safety listed as a
// back, with a back's carries, takes the running back's place).
TEST_F(LineupsTest, ACodeChangedBetweenRefillsCountsAtTheNext) {
  const Long held = OnePlaceOpenInALeagueGame(1);
  LeagueState& s = State();
  FillTeamLineups();
  EXPECT_EQ(s.slots.OffenseLineups(1, 1, 1), held);

  s.slots.OffenseLineups(1, 1, 1) = 0;
  s.slots.OffensePlatoonFlags(held, 1, 1) = 0;
  s.slots.PlayerBio(37, 1).OffPositionCode = "RB";
  s.slots.PlayerStats(37, 1, 1).RushAttempts = 500;
  FillTeamLineups();
  EXPECT_EQ(s.slots.OffenseLineups(1, 1, 1), 37);
}

// Codes are kept between refills by their bytes: one changed in its fifth letter alone is a
// different code (here no longer a runner's) at the next refill.
TEST_F(LineupsTest, ACodeChangedInItsLastLetterCountsAtTheNext) {
  OnePlaceOpenInALeagueGame(1);
  LeagueState& s = State();
  s.slots.PlayerBio(37, 1).OffPositionCode = "RB-WR";
  s.slots.PlayerStats(37, 1, 1).RushAttempts = 500;
  FillTeamLineups();
  ASSERT_EQ(s.slots.OffenseLineups(1, 1, 1), 37);

  s.slots.OffenseLineups(1, 1, 1) = 0;
  s.slots.OffensePlatoonFlags(37, 1, 1) = 0;
  s.slots.PlayerBio(37, 1).OffPositionCode = "RB-WX";
  FillTeamLineups();
  EXPECT_NE(s.slots.OffenseLineups(1, 1, 1), 0);
  EXPECT_NE(s.slots.OffenseLineups(1, 1, 1), 37);
}

// A back is rested for over-use only from his fourth game on, in regulation, after two carries
// today and over his real-life use (here at the lowest draws that can do it); whichever case,
// the refill takes the same draws.
TEST_F(LineupsTest, OverUseRestsABackOnlyWhereSomeDrawCouldDoIt) {
  struct Case {
    const char* what;
    Long games, quarter;
    Integer today, season;
    bool rested;
  };
  const Case cases[] = {
      {"fourth game, two carries, over his use", 4, 4, 2, 400, true},
      {"third game", 3, 4, 2, 400, false},
      {"overtime", 4, 5, 2, 400, false},
      {"one carry today", 4, 4, 1, 400, false},
      {"within his use", 4, 4, 2, 10, false},
  };
  std::vector<std::uint64_t> draws;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(OnePlaceOpenInALeagueGame(1), 3);
    LeagueState& s = State();
    TeamSlots& t = s.slots;
    s.game.Quarter = c.quarter;
    t.TeamGamesPlayed[1] = c.games;
    t.PlayerStats(3, 1, 2).RushAttempts = c.season;
    t.PlayerStats(3, 1, 2).GamesPlayed = 9;
    t.PlayerStats(3, 1, 3).RushAttempts = c.today;
    // The backup quarterback's score (the starter has his place), then the back's games,
    // carries and season draws.
    using testing_random::Face;
    testing_random::Script({Face(1, 3), Face(1, 2), Face(1, 5), Face(1, 5)});
    const std::uint64_t before = testing_random::DrawCount();
    FillTeamLineups();
    draws.push_back(testing_random::DrawCount() - before);
    EXPECT_EQ(t.PlayerResting(3, 1), c.rested ? 1 : 0);
    EXPECT_NE(t.OffenseLineups(1, 1, 1), 0);
  }
  for (std::uint64_t n : draws) EXPECT_EQ(n, draws.front());
}

// At a line place a lineman at home there outscores everyone; anyone else scores one draw, at
// most 10 + 5 for a code one place over. The draws of the others are all taken, and a later
// one-over code can still win on his draw over an earlier one that drew one less.
TEST_F(LineupsTest, ALinePlaceGoesToItsLinemanOrTheBestDrawOneOver) {
  struct Case {
    const char* what;
    bool tackle_free;
    Long chosen;
  };
  for (const Case& c : {Case{"no tackle free", false, 20}, Case{"a tackle free", true, 18}}) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(OnePlaceOpenInALeagueGame(7), 13);
    TeamSlots& t = State().slots;
    // The candidates in roster order: a tackle, a guard and a centre (one place over), a
    // defensive tackle and a punter.
    const std::set<Long> free = {18, 19, 20, 23, 39};
    for (Long n = 1; n <= t.RosterSize[1]; ++n)
      if (!free.count(n) || (n == 18 && !c.tackle_free)) t.PlayerBio(n, 1).InactiveMark = 99;
    using testing_random::Face;
    // Guard 10 + 4, centre 10 + 5, then the defensive tackle's and the punter's draws.
    testing_random::Script({Face(4, 5), Face(5, 5), Face(1, 2), Face(1, 2)}, true);
    FillTeamLineups();
    EXPECT_EQ(t.OffenseLineups(1, 7, 1), c.chosen);
    EXPECT_EQ(testing_random::ScriptRemaining(), 0u);
  }
}

// Off the line a defensive lineman draws by the place: 3 + 1..2 at a tackle's, 1 + 1..2 at a
// guard's, 1 + 1..3 at the centre's; a receiver draws 0 + 1..2 at each. The candidates in roster
// order: a receiver and two defensive tackles.
TEST_F(LineupsTest, ADefensiveLinemanOffTheLineDrawsByThePlace) {
  using testing_random::Face;
  struct Case {
    Long position;
    std::vector<double> draws;  // in roster order, taken or owed
    Long chosen;
  };
  const Case cases[] = {
      {7, {Face(2, 2), Face(1, 2), Face(1, 2)}, 23}, {11, {Face(2, 2), Face(1, 2), Face(1, 2)}, 23},
      {8, {Face(2, 2), Face(1, 2), Face(1, 2)}, 10}, {10, {Face(2, 2), Face(1, 2), Face(1, 2)}, 10},
      {9, {Face(2, 2), Face(2, 3), Face(3, 3)}, 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    OnePlaceOpenInALeagueGame(c.position);
    TeamSlots& t = State().slots;
    const std::set<Long> free = {10, 23, 24};
    for (Long n = 1; n <= t.RosterSize[1]; ++n)
      if (!free.count(n)) t.PlayerBio(n, 1).InactiveMark = 99;
    for (Long n : free) ASSERT_EQ(t.OffensePlatoonFlags(n, 1, 1), 0) << n;
    testing_random::Script(c.draws, true);
    FillTeamLineups();
    EXPECT_EQ(t.OffenseLineups(1, c.position, 1), c.chosen);
    EXPECT_EQ(testing_random::ScriptRemaining(), 0u);
  }
}

// At the quarterback's place anyone without a quarterback's code scores one draw, at most 3 + 3,
// so a later receiver can still win on his draw; a passer over his season's use is rested
// before he is scored, even where his draw is only owed.
TEST_F(LineupsTest, TheQuarterbacksPlaceGoesToAPasserOrTheBestDraw) {
  struct Case {
    const char* what;
    bool backup_free;
    Long chosen;
  };
  for (const Case& c : {Case{"no quarterback free", false, 10}, Case{"the backup free", true, 2}}) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(OnePlaceOpenInALeagueGame(6), 1);
    TeamSlots& t = State().slots;
    // The candidates in roster order: the backup quarterback, a back, a receiver and a guard.
    const std::set<Long> free = {2, 5, 10, 19};
    for (Long n = 1; n <= t.RosterSize[1]; ++n)
      if (!free.count(n) || (n == 2 && !c.backup_free)) t.PlayerBio(n, 1).InactiveMark = 99;
    for (Long n : free) ASSERT_EQ(t.OffensePlatoonFlags(n, 1, 1), 0) << n;
    t.PlayerStats(19, 1, 2).PassAttempts = 3;  // the guard has passed this season
    using testing_random::Face;
    // The back 3 + 2, the receiver 3 + 3, the guard 0 + 3; the backup's draw comes first.
    std::vector<double> draws = {Face(2, 3), Face(3, 3), Face(3, 3)};
    if (c.backup_free) draws.insert(draws.begin(), Face(1, 3));
    testing_random::Script(draws, true);
    FillTeamLineups();
    EXPECT_EQ(t.OffenseLineups(1, 6, 1), c.chosen);
    EXPECT_EQ(t.PlayerResting(19, 1), 1);
    EXPECT_EQ(testing_random::ScriptRemaining(), 0u);
  }
}

// Where candidates clear the rest marks (an exhibition here), the mark a tired tight end's score
// leaves is cleared by the next candidate's, even one who only draws; in a league game it stays.
TEST_F(LineupsTest, EveryLaterCandidateClearsARestMarkWhereCandidatesClearThem) {
  struct Case {
    const char* kind;
    Byte resting;
  };
  for (const Case& c : {Case{"E", 0}, Case{"L", 1}}) {
    SCOPED_TRACE(c.kind);
    ASSERT_NE(OnePlaceOpenInALeagueGame(5), 12);
    LeagueState& s = State();
    TeamSlots& t = s.slots;
    s.game.GameKind = c.kind;
    // The tight end at 12 is made the roster's last receiver (the two returners only return):
    // linemen and defenders follow him.
    t.PlayerBio(40, 1).OffPositionCode = "";
    t.PlayerBio(41, 1).OffPositionCode = "";
    t.PlayerFatigue1(12, 1) = 1;
    FillTeamLineups();
    EXPECT_EQ(t.PlayerResting(12, 1), c.resting);
  }
}

TEST_F(LineupsTest, SlotPositionTable) {
  struct Case {
    const char* code;
    Long position, platoon;
    const char* mismatch;
  };
  const Case cases[] = {
      {"DE", 1, 1, "N"},
      {"DT", 1, 1, "Y"},
      {"DL", 3, 7, "N"},
      {"OLB", 4, 1, "Y"},
      {"OLB", 4, 4, "N"},
      {"CB", 5, 5, "N"},
      {"CB", 5, 1, "Y"},
      {"DE", 5, 6, "N"},
      {"S", 7, 5, "N"},
      {"S", 7, 4, "Y"},
      {LbDbPositionCode, 8, 4, "N"},
      {"CB", 10, 1, "Y"},
      {"CB", 10, 4, "N"},
      {"S", 11, 3, "N"},
      {"CB", 9, 7, "Y"},
      {"LB", 9, 7, "N"},
      {"DE", 0, 1, "Y"},
      {"DE", 1, 8, "Y"},
  };
  for (const Case& c : cases) {
    State().play.DefPosition = c.code;
    State().sel.LoopIndex2 = c.position;
    State().sel.LoopIndex7 = c.platoon;
    CheckSlotPosition();
    EXPECT_EQ(State().play.PositionMismatch, c.mismatch) << c.code << " " << c.position << " " << c.platoon;
  }
}

// Offence, platoon 1: T 13 (8/8) at 7, G 15 (8/6) at 8, a tight end out of place at 9
// (RunBlock 6 -> 4, PassBlock 4 -> 2), nobody at 10, T 14 (7/8) at 11. Defence, platoon 1:
// DE 21 at 1 (fits), CB 31 at 2 (out of place), S 35 at 10 (fits).
void PlaceHandBuiltPlatoons() {
  TeamSlots& t = State().slots;
  t.OffenseLineups(1, 7, 1) = 13;
  t.OffenseLineups(1, 8, 1) = 15;
  t.OffenseLineups(1, 9, 1) = 11;
  t.OffenseLineups(1, 11, 1) = 14;
  t.DefenseLineups(1, 1, 1) = 21;
  t.DefenseLineups(1, 2, 1) = 31;
  t.DefenseLineups(1, 10, 1) = 35;
}

TEST_F(LineupsTest, UnitStrengthsOfAHandBuiltPlatoon) {
  PlaceHandBuiltPlatoons();
  // Back 3 (RunBlock 3) at 1 and tackle 18 (RunBlock 5 -> 3 as a lineman) at 2.
  State().slots.OffenseLineups(1, 1, 1) = 3;
  State().slots.OffenseLineups(1, 2, 1) = 18;
  RateLineupUnits();
  const PlayState& u = State().play;
  EXPECT_EQ(u.PlatoonRunBlock(1, 1), 8 + 8 + 4 + 7 + 3 + 3);
  EXPECT_EQ(u.PlatoonPassBlock(1, 1), 8 + 6 + 2 + 8);
  // Left: 8*1.01 = 8.08 -> 8; + 8*0.5 = 12; + 4*-0.3 = 10.8 -> 11; + 0; + 7*-0.8 = 5.4 -> 5.
  EXPECT_EQ(u.PlatoonRunBlockLeft(1, 1), 5);
  // Right: 8*-0.8 = -6.4 -> -6; -10; 4*-0.3 -> -11.2 -> -11; 0; + 7*1.01 = -3.93 -> -4.
  EXPECT_EQ(u.PlatoonRunBlockRight(1, 1), -4);
  EXPECT_EQ(u.FormationRBCount, 0);  // platoon 7 is the last rated and is empty

  // Run defence: 8 (fits) + 3*0.7 = 10.1 -> 10, + 5 = 15. Pass: 2 + 6.3 = 8.3 -> 8, + 7 = 15.
  // Rush: 8 + 0.7 = 8.7 -> 9, + 2 = 11.
  EXPECT_EQ(u.PlatoonRunDefense(1, 1), 15);
  EXPECT_EQ(u.PlatoonPassDefense(1, 1), 15);
  EXPECT_EQ(u.PlatoonPassRush(1, 1), 11);
  EXPECT_EQ(u.PlatoonDefenseTotal(1, 1), 41);
  // Left: 8*-1 = -8; + 2.1*1.5 = -4.85 -> -5. Middle: -4; -4 - 1.05 = -5.05 -> -5.
  // Right: 12; 12 - 2.1 = 9.9 -> 10.
  EXPECT_EQ(u.PlatoonRunDefLeft(1, 1), -5);
  EXPECT_EQ(u.PlatoonRunDefMiddle(1, 1), -5);
  EXPECT_EQ(u.PlatoonRunDefRight(1, 1), 10);
  // Coverage: CB 9 -> 0.9 -> 1; S 7 -> 1 - 3.5 = -2.5 -> -2. Medium: 2.7 -> 3; + 0.
  EXPECT_EQ(u.PlatoonCoverage(1, 1), -2);
  EXPECT_EQ(u.PlatoonCoverageMedium(1, 1), 3);
}

// The last rating is kept and only changed platoons are rated again: a code changed in a
// player's record, with his place and ratings as they were, is a change.
TEST_F(LineupsTest, ACodeChangedInPlaceIsRatedAgain) {
  PlaceHandBuiltPlatoons();
  TeamSlots& t = State().slots;
  RateLineupUnits();
  const PlayState& u = State().play;
  EXPECT_EQ(u.PlatoonRunBlock(1, 1), 8 + 8 + 4 + 7);
  EXPECT_EQ(u.PlatoonRunDefense(1, 1), 15);

  // The guard at 8 listed as a lineman of the defence (8/6 -> 5/4); the safety at 10 as a
  // corner, out of place there.
  t.PlayerBio(15, 1).OffPositionCode = "DL";
  t.PlayerBio(35, 1).DefPositionCode = "CB";
  RateLineupUnits();
  EXPECT_EQ(u.PlatoonRunBlock(1, 1), 8 + 5 + 4 + 7);
  EXPECT_EQ(u.PlatoonPassBlock(1, 1), 8 + 4 + 2 + 8);
  // Left: 8.08 -> 8; + 2.5 = 10.5 -> 10; - 1.2 = 8.8 -> 9; - 5.6 = 3.4 -> 3.
  EXPECT_EQ(u.PlatoonRunBlockLeft(1, 1), 3);
  // Run defence: 10 + 0.7*5 = 13.5 -> 14. Pass: 8 + 4.9 = 12.9 -> 13. Rush: 9 + 1.4 -> 10.
  EXPECT_EQ(u.PlatoonRunDefense(1, 1), 14);
  EXPECT_EQ(u.PlatoonPassDefense(1, 1), 13);
  EXPECT_EQ(u.PlatoonPassRush(1, 1), 10);
  // Coverage: 1 + 0.7 = 1.7 -> 2. Medium: 3 + 2.1 = 5.1 -> 5.
  EXPECT_EQ(u.PlatoonCoverage(1, 1), 2);
  EXPECT_EQ(u.PlatoonCoverageMedium(1, 1), 5);
}

// Ratings are kept for a few lineups of each platoon: one lineup's are never another's, however
// many lineups come between (one lineman at 7, natural there or blocking at 70%).
TEST_F(LineupsTest, APlatoonPutBackAsItWasGetsItsOwnRatings) {
  struct Case {
    Long tackle;
    Long run, pass;
  };
  const Case cases[] = {{13, 8, 8}, {14, 7, 8}, {15, 5, 4}, {16, 4, 4}, {18, 5, 5}, {19, 3, 2},
                        {20, 2, 2}, {13, 8, 8}, {15, 5, 4}, {14, 7, 8}, {19, 3, 2}, {18, 5, 5},
                        {14, 7, 8}, {13, 8, 8}, {20, 2, 2}, {16, 4, 4}, {15, 5, 4}, {13, 8, 8}};
  TeamSlots& t = State().slots;
  const PlayState& u = State().play;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tackle);
    t.OffenseLineups(1, 7, 1) = static_cast<Byte>(c.tackle);
    RateLineupUnits();
    EXPECT_EQ(u.PlatoonRunBlock(1, 1), c.run);
    EXPECT_EQ(u.PlatoonPassBlock(1, 1), c.pass);
  }
}

// Each platoon of each team slot is rated from its own places and its own slot's records: the
// same three linemen and end, placed in one platoon of one slot at a time, rate that platoon
// alone (a tackle at 7 and 11, a guard at 8; an end at 1, at home there in every platoon). In
// slot 2 the tackle at 7 blocks 9 and the end defends the run at 6.
TEST_F(LineupsTest, EachSlotAndPlatoonIsRatedFromItsOwnPlaces) {
  struct Case {
    Long slot, platoon;
  };
  const Case cases[] = {{1, 1}, {2, 1}, {1, 7}, {2, 7}, {2, 4}, {1, 5}};
  struct Units {
    Long run_block, pass_block, run_defence, pass_rush, run_right;
  };
  const Units rated[] = {{}, {8 + 8 + 7, 8 + 6 + 8, 8, 8, 12}, {9 + 8 + 7, 8 + 6 + 8, 6, 8, 9}};
  TeamSlots& t = State().slots;
  const PlayState& u = State().play;
  for (Long n = 1; n <= t.RosterSize[1]; ++n) t.PlayerBio(n, 2) = t.PlayerBio(n, 1);
  t.PlayerBio(13, 2).RunBlock = 9;
  t.PlayerBio(21, 2).RunDefense = 6;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "slot " << c.slot << " platoon " << c.platoon);
    t.OffenseLineups.clear();
    t.DefenseLineups.clear();
    t.OffenseLineups(c.slot, 7, c.platoon) = 13;
    t.OffenseLineups(c.slot, 8, c.platoon) = 15;
    t.OffenseLineups(c.slot, 11, c.platoon) = 14;
    t.DefenseLineups(c.slot, 1, c.platoon) = 21;
    for (Long slot = 1; slot <= 2; ++slot) {
      State().sel.TeamSlot = slot;
      RateLineupUnits();
    }
    for (Long slot = 1; slot <= 2; ++slot) {
      for (Long platoon = 1; platoon <= 7; ++platoon) {
        const Units want = slot == c.slot && platoon == c.platoon ? rated[slot] : Units{};
        EXPECT_EQ(u.PlatoonRunBlock(slot, platoon), want.run_block) << slot << " " << platoon;
        EXPECT_EQ(u.PlatoonPassBlock(slot, platoon), want.pass_block) << slot << " " << platoon;
        EXPECT_EQ(u.PlatoonRunDefense(slot, platoon), want.run_defence) << slot << " " << platoon;
        EXPECT_EQ(u.PlatoonPassRush(slot, platoon), want.pass_rush) << slot << " " << platoon;
        EXPECT_EQ(u.PlatoonRunDefRight(slot, platoon), want.run_right) << slot << " " << platoon;
      }
    }
  }
}
}  // namespace
}  // namespace zentor
