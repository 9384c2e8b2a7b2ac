// Hand edits of the coach program and the depth charts, on coach records in memory.
#include "coach/coach_program_edit.h"

#include <gtest/gtest.h>

#include "coach/coach_depth_edit.h"

namespace zentor {
namespace {

// The first three weights are runs and the other five passes. With weights 1 and 7, the single
// percentages are cut to 12 and 87, but the run and pass shares are rounded to 13 and 88, so these
// may add up to 101. Weights that are all zero give zeros, not a division by zero.
TEST(CoachProgramEdit, OffenseBreakdownTruncatesPercentagesAndRoundsShares) {
  struct Case {
    std::array<long, 8> w;
    long pct0, pct4, run, pass;
  };
  const Case cases[] = {
      {{0, 0, 0, 0, 0, 0, 0, 0}, 0, 0, 0, 0},     {{1, 1, 1, 0, 0, 0, 0, 0}, 33, 0, 100, 0},
      {{1, 0, 0, 0, 7, 0, 0, 0}, 12, 87, 13, 88}, {{1, 0, 0, 0, 1, 0, 0, 0}, 50, 50, 50, 50},
      {{1, 0, 0, 1, 0, 0, 0, 6}, 12, 0, 13, 88},
  };
  for (const Case& c : cases) {
    const OffenseShares s = OffenseBreakdown(c.w);
    EXPECT_EQ(s.pct[0], c.pct0);
    EXPECT_EQ(s.pct[4], c.pct4);
    EXPECT_EQ(s.run, c.run);
    EXPECT_EQ(s.pass, c.pass);
  }
}

TEST(CoachProgramEdit, DefenseBreakdownRoundsHalfUp) {
  EXPECT_EQ(DefenseBreakdown({1, 2, 0, 0, 0}), (std::array<long, 5>{33, 67, 0, 0, 0}));
  EXPECT_EQ(DefenseBreakdown({1, 1, 0, 0, 0}), (std::array<long, 5>{50, 50, 0, 0, 0}));
  // 12.5 and 87.5 both round up, so the shares total 101 and are not evened out.
  EXPECT_EQ(DefenseBreakdown({1, 7, 0, 0, 0}), (std::array<long, 5>{13, 88, 0, 0, 0}));
}

TEST(CoachProgramEdit, DefenseButtonsReachTheOptionTablesByName) {
  // Bars: Man Coverage, Vary Depth, Line Slants, Blitz 1, Blitz 2, Blitz 3, Key Runners,
  // Dbl Receivers; record tables: man, blitz 1..3, slants, depth, key, double.
  const long expected[9] = {0, 1, 6, 5, 2, 3, 4, 7, 8};
  // Bars count from 1, so entry 0 is a filler. Bar 2, Vary Depth, leads to table 6.
  for (long bar = 1; bar <= 8; ++bar) EXPECT_EQ(DefenseOptionTableOfBar(bar), expected[bar]);
  CoachRecord coach;
  coach.DefenseSituationTable(1, 2, 1, 5) = 9;
  AdjustDefenseValueEverywhere(coach, 4, 1);   // Prevent
  AdjustDefenseValueEverywhere(coach, 7, 1);   // Vary Depth
  // A value of 0 must stay 0: stepping below it would wrap the byte round to 255.
  AdjustDefenseValueEverywhere(coach, 2, -1);  // Run, already 0
  EXPECT_EQ(coach.DefenseSituationTable(2, 4, 2, 3), 1);
  // Entry 5 belongs to none of the three buttons pressed, so the 9 must survive.
  EXPECT_EQ(coach.DefenseSituationTable(1, 2, 1, 5), 9);
  EXPECT_EQ(coach.DefenseSituationTable(0, 0, 0, 1), 0);
  // Buttons 1 to 5 change the situation weights and the bars follow from 6, so button 7 is bar 2
  // and reaches table 6.
  EXPECT_EQ(coach.DefenseOptionTables(0, 0, 0, 6), 1);
  EXPECT_EQ(coach.DefenseOptionTables(0, 0, 0, 1), 0);
}

TEST(CoachProgramEdit, DepthChartFits) {
  struct Case {
    const char* code;
    bool qb, rb, bb, wr, te;
  };
  const Case cases[] = {
      {"QB", true, false, false, false, false},    {"QB-RB", true, true, true, false, false},
      {"RB", false, true, true, false, false},     {"HB", false, true, true, false, true},
      {"RB-WR", false, true, true, true, false},   {"TE-WR", false, false, false, true, true},
      {" W R ", false, false, false, true, false}, {"OL", false, false, false, false, false},
  };
  for (const Case& c : cases) {
    const bool fits[6] = {false, c.qb, c.rb, c.bb, c.wr, c.te};
    // A hand edit accepts QB-RB on both back charts, although the automatic build leaves such a
    // player out of the running-back chart.
    for (long chart = 1; chart <= 5; ++chart) EXPECT_EQ(FitsDepthChart(c.code, chart), fits[chart]) << c.code;
  }
}

}  // namespace
}  // namespace zentor
