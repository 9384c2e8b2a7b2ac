#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "model/arith.h"
#include "model/league_state.h"
#include "model/types.h"

namespace zentor {
namespace {

TEST(Arithmetic, RoundingAndWholeParts) {
  struct Case {
    double x;
    long even, floor, trunc;
  };
  const Case cases[] = {{2.5, 2, 2, 2},   {3.5, 4, 3, 3},    {-2.5, -2, -3, -2},
                        {-0.5, 0, -1, 0}, {2.4999, 2, 2, 2}, {7.0, 7, 7, 7}};
  for (const auto& c : cases) {
    EXPECT_EQ(RoundHalfEven(c.x), c.even) << c.x;
    EXPECT_EQ(Int(c.x), c.floor) << c.x;
    EXPECT_EQ(Fix(c.x), c.trunc) << c.x;
  }
  // Halves and near-halves at the edges of double precision round as the library's
  // nearest-even rounding does; what is no number gives 0.
  for (double x : {0.49999999999999994, -0.49999999999999994, 1.5, -1.5, 4503599627370495.5,
                   -4503599627370495.5, 4503599627370497.0, 9007199254740993.0, 123456.5, -0.0})
    EXPECT_EQ(RoundHalfEven(x), static_cast<long>(std::nearbyint(x))) << x;
  // Whole parts just off whole numbers, at the edge of double precision and of the sign.
  for (double x : {-1e-300, 1e-300, 0.9999999999999999, -0.9999999999999999, -1.0, -0.0, 4503599627370495.5,
                   -4503599627370495.5, 4503599627370496.0, -4503599627370497.0}) {
    EXPECT_EQ(Int(x), static_cast<long>(std::floor(x))) << x;
    EXPECT_EQ(Fix(x), static_cast<long>(std::trunc(x))) << x;
  }
  struct Clamped {
    long v;
    int byte, integer;
  };
  for (const auto& c : {Clamped{-1, 0, -1}, Clamped{0, 0, 0}, Clamped{255, 255, 255}, Clamped{256, 255, 256},
                        Clamped{-32769, 0, -32768}, Clamped{32768, 255, 32767}, Clamped{-32768, 0, -32768}}) {
    EXPECT_EQ(ClampByte(c.v), c.byte) << c.v;
    EXPECT_EQ(ClampInteger(c.v), c.integer) << c.v;
  }
  EXPECT_EQ(RoundHalfEven(std::nan("")), 0);
  EXPECT_EQ(RoundHalfEven(INFINITY), 0);
}

TEST(Arithmetic, WholeNumbersOfAnyDoubleStayAtTheLimits) {
  constexpr long kMost = std::numeric_limits<long>::max();
  constexpr long kLeast = std::numeric_limits<long>::min();
  struct Case {
    double x;
    long whole;
  };
  const Case cases[] = {{1e300, kMost},
                        {-1e300, kLeast},
                        {9.3e18, kMost},
                        {-9223372036854775808.0, kLeast},
                        {std::numeric_limits<double>::infinity(), 0},
                        {std::numeric_limits<double>::quiet_NaN(), 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(RoundHalfEven(c.x), c.whole) << c.x;
    EXPECT_EQ(Int(c.x), c.whole) << c.x;
    EXPECT_EQ(Fix(c.x), c.whole) << c.x;
  }
  EXPECT_EQ(RatioTenth(1e300, 1), static_cast<double>(kMost) / 10);
  EXPECT_EQ(FormatMask(1e300, "##0"), "1000000000000000000");
  EXPECT_EQ(FormatMask(-std::numeric_limits<double>::infinity(), "#0.0"), "0.0");
  // Large whole numbers stay themselves; binary fractions still round as written.
  EXPECT_EQ(FormatMask(1e9, "#,##0"), "1,000,000,000");
  EXPECT_EQ(FormatMask(1e15, "##0"), "1000000000000000");
  EXPECT_EQ(FormatMask(2.675, "0.00"), "2.68");
  EXPECT_EQ(FormatMask(87.0 / 20, "##0.0"), "4.4");
}

TEST(Arithmetic, NumberText) {
  EXPECT_EQ(Str(5L), " 5");
  EXPECT_EQ(Str(-5L), "-5");
  EXPECT_EQ(Str(0.5), " .5");
  EXPECT_EQ(Str(12.25), " 12.25");
  EXPECT_EQ(FormatMask(0.0, "##0.0"), "0.0");
  EXPECT_EQ(FormatMask(12.345, "##0.0"), "12.3");
  EXPECT_EQ(FormatMask(0.25, "##0.0"), "0.3");
  EXPECT_EQ(FormatMask(1234567, "#,##0"), "1,234,567");
  EXPECT_EQ(FormatMask(-3.14159, "0.00"), "-3.14");
  EXPECT_EQ(FormatMask(45.6, "##0.0%"), "45.6%");
  EXPECT_EQ(RatioTenth(10, 3), 3.3);
  EXPECT_EQ(RatioTenth(5, 0), 0);
  EXPECT_EQ(PadLeft("7", 3), "  7");
  EXPECT_EQ(PadRight("ab", 4), "ab  ");
  EXPECT_EQ(Trim("  QB \0"), "QB");
  EXPECT_EQ(ClampByte(300), 255);
  EXPECT_EQ(ClampInteger(-40000), -32768);
}

TEST(LeagueStateStore, BoundsAndReset) {
  ResetLeagueState();
  LeagueState& st = State();
  st.tables.TeamNames[192] = "Last";
  st.slots.OffenseLineups(2, 11, 7) = 75;
  st.large.AgentBios[12000].Age = 30;
  st.game.Down = 3;

  // An index outside the bounds reads zero and writes nowhere in a release build; a checked
  // build (debug, sanitizers) stops there unless a test asks for the release behaviour.
  {
    testing_types::AbsorbOutOfRange absorb;
    long before = OutOfRangeCount();
    st.slots.OffenseLineups(3, 1, 1) = 9;
    EXPECT_EQ(st.slots.OffenseLineups(3, 1, 1), 0);
    EXPECT_EQ(st.tables.TeamNames[193], "");
    EXPECT_GT(OutOfRangeCount(), before);
  }
  if constexpr (kCheckedIndexes) {
    EXPECT_DEATH(st.slots.OffenseLineups(2, 12, 1) = 9, "array index 12 \\(dimension 2\\) is outside 0..11");
  }
  // Element 0 of an array declared from 0 is a harmless spare.
  EXPECT_EQ(st.slots.OffenseLineups(0, 0, 0), 0);

  ResetLeagueState();
  EXPECT_EQ(st.tables.TeamNames[192], "");
  EXPECT_EQ(st.slots.OffenseLineups(2, 11, 7), 0);
  EXPECT_EQ(st.large.AgentBios[12000].Age, 0);
  EXPECT_EQ(st.game.Down, 0);
}

// Clearing a table of texts empties every text wherever it sits: in a group of texts tested
// together, with the rest of its group empty or not, and among the last few past the groups.
TEST(LeagueStateStore, ClearingATableOfTextsEmptiesEachText) {
  VbArray<std::string, Dim<0, 4>, Dim<1, 2>> table;  // ten texts
  for (long filled = 0; filled < static_cast<long>(table.size()); ++filled) {
    for (const bool neighbours : {false, true}) {
      for (long i = 0; i < static_cast<long>(table.size()); ++i)
        table.data()[i] = i == filled || (neighbours && i % 3 == 0) ? "a text longer than a short one" : "";
      table.clear();
      for (long i = 0; i < static_cast<long>(table.size()); ++i)
        EXPECT_EQ(table.data()[i], "") << "filled " << filled << ", text " << i;
    }
  }
}

// Emptying a row-filled table empties every text written since it was last emptied, whichever
// rows and columns, and however far the rows went the time before.
TEST(LeagueStateStore, ClearingARowFilledTableEmptiesEveryWrittenText) {
  RowFilledTexts<Dim<1, 6>, Dim<0, 2>> table;
  auto expect_empty = [&](const std::string& after) {
    for (long row = 1; row <= 6; ++row)
      for (long column = 0; column <= 2; ++column)
        EXPECT_EQ(std::as_const(table)(row, column), "") << after << ", text " << row << "," << column;
  };
  const std::vector<std::vector<long>> rounds = {{1}, {6}, {3, 2}, {4, 1, 5}, {2}, {}, {6, 6}};
  for (std::size_t round = 0; round < rounds.size(); ++round) {
    for (const long row : rounds[round])
      for (long column = 0; column <= 2; ++column) table(row, column) = "play " + std::to_string(row);
    EXPECT_EQ(std::as_const(table)(rounds[round].empty() ? 1 : rounds[round].front(), 2),
              rounds[round].empty() ? "" : "play " + std::to_string(rounds[round].front()));
    table.clear();
    expect_empty("round " + std::to_string(round));
  }
  // A text reached for writing and written later, after a read of a lower row, is emptied too.
  std::string& kept = table(5, 1);
  std::ignore = table(2, 0);
  kept = "late";
  table.clear();
  expect_empty("a late write");
}

}  // namespace
}  // namespace zentor
