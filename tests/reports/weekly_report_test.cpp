// The weekly report of the fixture league's seeded season.
#include "reports/weekly_report.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "reports/report_kinds.h"
#include "reports/team_report_season.h"

namespace zentor {
namespace {

namespace h = report_headings;

// Matches whole lines, so a heading with anything added to it is not found. The first match wins,
// and -1 means there is none.
long IndexOf(const std::vector<std::string>& lines, std::string_view text) {
  const auto it = std::find(lines.begin(), lines.end(), text);
  return it == lines.end() ? -1 : static_cast<long>(it - lines.begin());
}

class WeeklyReportTest : public ::testing::Test {
 protected:
  void SetUp() override { testing_team_report::OpenPlayedSeason(); }
};

TEST_F(WeeklyReportTest, TheWeeksOfTheSeasonAndAReportWithoutMinimums) {
  const auto weeks = WeekListEntries();
  ASSERT_GE(weeks.size(), 2u);
  EXPECT_EQ(weeks[0].week, 1);
  EXPECT_EQ(weeks[0].text, " 1" + std::string(kWeekEntrySuffix));
  const double none[kWeekMinimums] = {};
  // With every minimum at zero the player groups come out empty: zero does not mean "list
  // everybody".
  const auto lines = BuildWeekReport(weeks[0], none);
  EXPECT_EQ(State().play.ReportKind, WeeklyReportKind);
  // The week's text already starts with a blank and the report adds another, so week 1 opens with
  // two blanks before the digit.
  EXPECT_EQ(lines[0], " " + weeks[0].text);
  ASSERT_EQ(lines[2], h::kWeekly[0]);
  // Eight teams: four games, then five empty groups.
  EXPECT_EQ(IndexOf(lines, std::string(h::kWeekly[1])), 3 + 4 + 1);
  // Three top lines, four games, then an empty line and a heading for each of five groups: 3 + 4 +
  // 10 = 17.
  EXPECT_EQ(lines.size(), 3u + 4u + 5u * 2u);
  for (long g = 3; g < 7; ++g) EXPECT_GE(lines[static_cast<std::size_t>(g)].size(), 48u) << lines[g];
}

TEST_F(WeeklyReportTest, AMinimumIsReachedAtItsOwnValue) {
  const auto week = WeekListEntries().front();
  double minimums[kWeekMinimums] = {};
  // Only the rushing group gets a minimum here, so its heading is followed by players while the
  // others stay at zero.
  minimums[0] = 1;  // rushing yards
  const auto all = BuildWeekReport(week, minimums);
  const long first = IndexOf(all, std::string(h::kWeekly[1])) + 1;
  const std::string& top = all[static_cast<std::size_t>(first)];
  ASSERT_NE(top, std::string(h::kWeekly[2]));
  // " Name(ABC)       att-yds": the most yards come first.
  const long yards = std::stol(top.substr(top.find('-', 16) + 1, 3));
  // The minimum is inclusive: a top rusher with 120 yards stays first at 120 and is gone at 121,
  // and the other minimums, still zero, do not keep the line.
  minimums[0] = static_cast<double>(yards);
  EXPECT_EQ(BuildWeekReport(week, minimums)[static_cast<std::size_t>(first)], top);
  minimums[0] = static_cast<double>(yards + 1);
  const auto fewer = BuildWeekReport(week, minimums);
  EXPECT_EQ(std::find(fewer.begin(), fewer.end(), top), fewer.end());
}

TEST_F(WeeklyReportTest, DefaultMinimumsListOnlyBigGames) {
  const auto week = WeekListEntries().front();
  double defaults[kWeekMinimums];
  std::copy(std::begin(kWeekMinimumDefaults), std::end(kWeekMinimumDefaults), defaults);
  const auto lines = BuildWeekReport(week, defaults);
  const long rushing = IndexOf(lines, std::string(h::kWeekly[1]));
  const long receiving = IndexOf(lines, std::string(h::kWeekly[2]));
  for (long i = rushing + 1; i < receiving; ++i) {
    const std::string& l = lines[static_cast<std::size_t>(i)];
    if (l.empty()) continue;  // the empty line before the next group
    // Attempts run from column 17 up to the hyphen. The search starts at column 16 so that a
    // hyphen within a name is passed over.
    const long att = std::stol(l.substr(17, l.find('-', 16) - 17));
    const long yds = std::stol(l.substr(l.find('-', 16) + 1, 3));
    // One reached minimum is enough: 12-104 qualifies by yards, 35-60 by attempts, and 12-40 only
    // with a touchdown on the line.
    EXPECT_TRUE(yds >= 100 || att >= 35 || l.find(" TD") != std::string::npos) << l;
  }
}

}  // namespace
}  // namespace zentor
