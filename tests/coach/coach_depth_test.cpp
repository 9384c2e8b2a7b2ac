/*
 * Checks how the automatic depth charts grade a roster built in memory. Each test adds players to
 * slot 2 with the few figures that matter, runs BuildCoachDepth and reads the grades back per
 * chart. The best candidate of a chart gets 10, the next 9, and so on down to 1. The league state
 * is shared by the tests, so it is reset before each of them, and the team slot is chosen before
 * anything is built.
 */
#include "coach/coach_depth.h"

#include <gtest/gtest.h>

#include "model/league_state.h"

namespace zentor {
namespace {

// The values index DepthRanks directly, so they start at 1 and their order must match the charts.
enum Chart { kQb = 1, kRb, kBlockingBack, kWr, kTe };

class CoachDepthTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetLeagueState();
    State().sel.TeamSlot = 2;
  }
  long Add(const char* code, Integer rushes = 0, Byte catches = 0, Byte run_block = 0, Integer passes = 0) {
    auto& s = State().slots;
    // Player numbers start at 1 and follow the order of the calls, which decides the tie test
    // below.
    const long p = ++s.RosterSize[2];
    s.PlayerBio(p, 2).OffPositionCode = code;
    s.PlayerBio(p, 2).RunBlock = run_block;
    s.PlayerStats(p, 2, 1).RushAttempts = rushes;
    s.PlayerStats(p, 2, 1).Receptions = catches;
    s.PlayerStats(p, 2, 1).PassAttempts = passes;
    return p;
  }
  Byte Grade(long p, Chart chart) { return State().slots.PlayerDepthRec(p, 2).DepthRanks[chart]; }
};

TEST_F(CoachDepthTest, TheTenBestGetTheGradesAndTheRestNone) {
  long receivers[14];
  for (int i = 0; i < 14; ++i) receivers[i] = Add("WR", 0, static_cast<Byte>(10 + 5 * i));
  State().slots.PlayerDepthRec(receivers[0], 2).DepthRanks[kQb] = 7;  // cleared first
  BuildCoachDepth();
  for (int i = 0; i < 14; ++i) {
    // Catches run from 10 to 75 in steps of 5. Players 4 to 13 are the ten best and get 1 to 10;
    // the four lowest get 0.
    const Byte expected = i >= 4 ? static_cast<Byte>(i - 3) : 0;
    EXPECT_EQ(Grade(receivers[i], kWr), expected) << i;
  }
  EXPECT_EQ(Grade(receivers[0], kQb), 0);
}

TEST_F(CoachDepthTest, EqualKeysFollowTheExchangeOrder) {
  const long first = Add("QB", 0, 0, 0, 2);
  const long second = Add("QB", 0, 0, 0, 2);
  const long best = Add("QB-RB", 0, 0, 0, 3);
  BuildCoachDepth();
  EXPECT_EQ(Grade(best, kQb), 10);
  // With equal pass attempts, the player added later ranks higher.
  EXPECT_EQ(Grade(second, kQb), 9);
  EXPECT_EQ(Grade(first, kQb), 8);
  EXPECT_EQ(Grade(best, kRb), 0);  // a quarterback-back is no running-back candidate
}

TEST_F(CoachDepthTest, BacksAndEndsByTheirCharts) {
  const long halfback = Add("HB", 120, 30, 2);
  const long blocker = Add(" RB", 50, 0, 3);  // codes are compared without blanks
  const long runner = Add("RB", 400, 10, 0);
  const long split = Add("RB-WR", 100, 41, 1);
  const long end = Add("TE", 0, 35, 1);
  BuildCoachDepth();
  EXPECT_EQ(Grade(runner, kRb), 10);
  EXPECT_EQ(Grade(halfback, kRb), 9);  // 120 + 15
  EXPECT_EQ(Grade(split, kRb), 8);     // 100 + 20.5
  EXPECT_EQ(Grade(blocker, kBlockingBack), 10);
  EXPECT_EQ(Grade(halfback, kBlockingBack), 9);
  EXPECT_EQ(Grade(split, kBlockingBack), 8);
  EXPECT_EQ(Grade(runner, kBlockingBack), 7);
  // Tight ends are ranked by catches plus 20 for each point of run blocking: 70 for the halfback
  // against 55 for the end.
  EXPECT_EQ(Grade(halfback, kTe), 10);  // 30 + 40
  EXPECT_EQ(Grade(end, kTe), 9);        // 35 + 20
  EXPECT_EQ(Grade(split, kWr), 10);
  EXPECT_EQ(Grade(end, kWr), 0);

  ClearCoachDepth();
  for (long p = 1; p <= 5; ++p) {
    for (long c = 1; c <= 5; ++c) EXPECT_EQ(State().slots.PlayerDepthRec(p, 2).DepthRanks[c], 0);
  }
}

}  // namespace
}  // namespace zentor
