#include "coach/default_programs.h"

#include <gtest/gtest.h>

#include "model/league_state.h"

namespace zentor {
namespace {

// Slot 1 with a running back of `rushes` real-life carries, a receiver of `catches` catches and
// a linebacker and an end with `lb_sacks` and `dl_sacks` sacks.
void Roster(long year, Integer rushes, Byte catches, Byte lb_sacks = 0, Byte dl_sacks = 0) {
  ResetLeagueState();
  auto& st = State();
  st.sel.TeamSlot = 1;
  auto& s = st.slots;
  s.TeamRec[1].BaseYear = static_cast<Integer>(year);
  s.RosterSize[1] = 4;
  s.PlayerStats(1, 1, 1).RushAttempts = rushes;
  s.PlayerStats(2, 1, 1).Receptions = catches;
  s.PlayerBio(3, 1).DefPositionCode = "OLB";
  s.PlayerStats(3, 1, 1).Sacks = lb_sacks;
  s.PlayerBio(4, 1).DefPositionCode = "DE";
  s.PlayerStats(4, 1, 1).Sacks = dl_sacks;
}

struct Weights {
  long d, t, z;
  Byte draw, inside, outside, screen, short_pass, medium, long_pass, bomb, platoon;
};

TEST(DefaultOffense, WeightsFollowTheTeamsRunPassMix) {
  Roster(1990, 400, 250);
  State().slots.PlayerStats(1, 1, 1).Receptions = 50;  // catches of every player count
  BuildOffenseProgram();
  const CoachRecord& c = State().slots.CoachRec[1];
  const Weights cases[] = {
      {0, 3, 0, 4, 10, 11, 4, 9, 18, 10, 4, 0},  // long and bomb raised in the open field
      {2, 0, 2, 5, 12, 14, 0, 15, 17, 4, 0, 0},  // short yardage near the goal: medium absorbs the rest
      {2, 4, 0, 0, 0, 1, 10, 13, 33, 25, 7, 7},  // third and long: a passing platoon
  };
  for (const auto& w : cases) {
    auto at = [&](long e) { return c.OffenseSituationTable(w.d, w.t, w.z, e); };
    EXPECT_EQ(at(0), w.draw) << w.d << w.t << w.z;
    EXPECT_EQ(at(1), w.inside) << w.d << w.t << w.z;
    EXPECT_EQ(at(2), w.outside) << w.d << w.t << w.z;
    EXPECT_EQ(at(3), w.screen) << w.d << w.t << w.z;
    EXPECT_EQ(at(4), w.short_pass) << w.d << w.t << w.z;
    EXPECT_EQ(at(5), w.medium) << w.d << w.t << w.z;
    EXPECT_EQ(at(6), w.long_pass) << w.d << w.t << w.z;
    EXPECT_EQ(at(7), w.bomb) << w.d << w.t << w.z;
    EXPECT_EQ(at(8), w.platoon) << w.d << w.t << w.z;
  }
  // Score and time: the adjustment table and the switch that goes with it.
  EXPECT_EQ(c.OffenseScoreTimeTable(1, 3, 1), 6);
  EXPECT_EQ(c.OffenseScoreTimeTable(1, 3, 0), 4);
  EXPECT_EQ(c.OffenseScoreTimeTable(5, 4, 1), 10);
  EXPECT_EQ(c.OffenseScoreTimeTable(5, 4, 0), 8);
  EXPECT_EQ(c.OffenseScoreTimeTable(4, 8, 1), 3);
  EXPECT_EQ(c.OffenseScoreTimeTable(4, 8, 0), 3);  // score class 8 late in the game
  EXPECT_EQ(c.OffenseScoreTimeTable(3, 8, 0), 0);
  EXPECT_EQ(c.OffenseOptions[2], 10);
  EXPECT_EQ(c.OffenseOptions[6], 25);
}

TEST(DefaultOffense, ARosterWithoutRunsOrCatchesStillGetsAProgram) {
  Roster(1990, 0, 0);
  BuildOffenseProgram();
  const CoachRecord& c = State().slots.CoachRec[1];
  for (long d = 0; d <= 2; ++d) {
    for (long t = 0; t <= 4; ++t) {
      for (long z = 0; z <= 2; ++z) {
        for (long e = 3; e <= 7; ++e) EXPECT_EQ(c.OffenseSituationTable(d, t, z, e), 0);
      }
    }
  }
  // Run base 60.9: first and ten in the open field.
  EXPECT_EQ(c.OffenseSituationTable(0, 3, 0, 1), 24);
  EXPECT_EQ(c.OffenseSituationTable(0, 3, 0, 8), 8);
}

TEST(DefaultOffense, EarlyTeamsKeepTheBasicPlatoon) {
  Roster(1971, 300, 100);
  BuildOffenseProgram();
  const CoachRecord& c = State().slots.CoachRec[1];
  for (long d = 0; d <= 2; ++d) {
    for (long t = 0; t <= 4; ++t) EXPECT_EQ(c.OffenseSituationTable(d, t, 1, 8), 0);
  }
}

TEST(DefaultDefense, CallsOptionsAndPlatoons) {
  Roster(1990, 300, 100, 0, 12);  // only a lineman has sacks: blitzes start from 1
  auto& c = State().slots.CoachRec[1];
  c.DefenseSituationTable(1, 2, 1, 5) = 77;
  BuildDefenseProgram();
  EXPECT_EQ(c.DefenseSituationTable(1, 2, 1, 5), 77);

  // First and 5-8 in the open field: run share 40.
  auto at = [&](long d, long t, long z, long e) { return c.DefenseSituationTable(d, t, z, e); };
  auto opt = [&](long d, long t, long z, long table) { return c.DefenseOptionTables(d, t, z, table); };
  EXPECT_EQ(at(0, 2, 0, 0), 40);
  EXPECT_EQ(at(0, 2, 0, 1), 6);
  EXPECT_EQ(at(0, 2, 0, 2), 18);
  EXPECT_EQ(at(0, 2, 0, 3), 0);
  EXPECT_EQ(at(0, 2, 0, 6), 0);
  EXPECT_EQ(opt(0, 2, 0, 1), 50);
  EXPECT_EQ(opt(0, 2, 0, 2), 1);
  EXPECT_EQ(opt(0, 2, 0, 3), 0);
  EXPECT_EQ(opt(0, 2, 0, 4), 0);
  EXPECT_EQ(opt(0, 2, 0, 6), 20);
  EXPECT_EQ(opt(0, 2, 0, 7), 35);
  // Third and 13 or more: all pass, prevent doubled, blitzes and double coverage raised.
  EXPECT_EQ(at(2, 4, 0, 0), 20);
  EXPECT_EQ(at(2, 4, 0, 1), 0);
  EXPECT_EQ(at(2, 4, 0, 2), 30);
  EXPECT_EQ(at(2, 4, 0, 3), 18);
  EXPECT_EQ(at(2, 4, 0, 6), 8);
  EXPECT_EQ(opt(2, 4, 0, 2), 2);
  EXPECT_EQ(opt(2, 4, 0, 6), 25);
  EXPECT_EQ(opt(2, 4, 0, 7), 7);
  EXPECT_EQ(opt(2, 4, 0, 8), 70);
  // Fourth and inches at the goal line.
  EXPECT_EQ(at(2, 0, 2, 4), 80);
  EXPECT_EQ(at(1, 0, 2, 6), 10);
  EXPECT_EQ(opt(2, 0, 2, 7), 88);  // run share 100: key runners x 2.5
  EXPECT_EQ(c.DefenseScoreTimeTable(5, 4, 0), 10);
  EXPECT_EQ(c.DefenseScoreTimeTable(1, 3, 0), 10);
  EXPECT_EQ(c.DefenseScoreTimeTable(1, 3, 1), 6);
}

TEST(DefaultDefense, LinemenAreKnownByTheirCodeWithoutSurroundingBlanks) {
  Roster(1990, 300, 100, 0, 20);
  State().slots.PlayerBio(4, 1).DefPositionCode = " DE";
  BuildDefenseProgram();
  // The end's sacks do not count: blitz 1 starts from 1, first and 5-8 in the open field.
  EXPECT_EQ(State().slots.CoachRec[1].DefenseOptionTables(0, 2, 0, 2), 1);
}

TEST(DefaultDefense, ManySacksAreHeldToTheTableLimit) {
  Roster(1990, 300, 100, 200, 0);
  State().slots.PlayerStats(2, 1, 1).Sacks = 100;  // 300 sacks would not fit a byte
  BuildDefenseProgram();
  const auto& c = State().slots.CoachRec[1];
  EXPECT_EQ(c.DefenseOptionTables(2, 4, 0, 2), 100);
  EXPECT_EQ(c.DefenseOptionTables(0, 0, 2, 2), 90);  // run share 70: 300 x 0.3
}

TEST(DefaultDefense, EarlyTeamsKeepTheBasicPlatoonsExceptTheFixedCells) {
  Roster(1950, 300, 100);
  BuildDefenseProgram();
  const auto& c = State().slots.CoachRec[1];
  for (long d = 0; d <= 2; ++d) {
    for (long t = 0; t <= 4; ++t) EXPECT_EQ(c.DefenseSituationTable(d, t, 0, 6), 0);
  }
  for (long tc = 0; tc <= 6; ++tc) {
    for (long sc = 0; sc <= 8; ++sc) {
      const Byte expected = (tc >= 4 && sc == 4) ? 10 : 0;
      EXPECT_EQ(c.DefenseScoreTimeTable(tc, sc, 0), expected) << tc << sc;
    }
  }
  // The era bonus of the fifties: run share 40 + 10, run weight (50 / 100) x 25.
  EXPECT_EQ(c.DefenseSituationTable(0, 2, 0, 1), 12);
}

}  // namespace
}  // namespace zentor
