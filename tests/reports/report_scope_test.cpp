// The report scope: included divisions to included team numbers, by the division rule.
#include "reports/report_scope.h"

#include <gtest/gtest.h>

#include "model/league_state.h"

namespace zentor {
namespace {

// Checks how included divisions turn into team numbers and how the division list shows them. Both
// tests reset the shared league state first, since the flags live there and would otherwise carry
// over. This helper collects the flagged numbers from 1 to 192 in rising order, so an expected
// list must be in rising order too.
std::vector<long> IncludedTeams() {
  std::vector<long> teams;
  for (long t = 1; t <= 192; ++t) {
    if (State().rep.TeamIncluded[t] == 1) teams.push_back(t);
  }
  return teams;
}

std::vector<long> Range(long from, long to) {
  std::vector<long> r;
  for (long t = from; t <= to; ++t) r.push_back(t);
  return r;
}

TEST(ReportScope, DivisionsIncludeTheirTeamNumbers) {
  const struct {
    std::vector<long> divisions;
    std::vector<long> teams;
  } cases[] = {
      {{}, {}},
      {{4}, Range(9, 16)},  // the interleaved blocks: not 25..32
      {{18}, Range(181, 192)},
      {{1, 2},
       [] {
         // Divisions 1 and 2 do not lie side by side: they hold 1 to 8 and 17 to 24, and the gap
         // from 9 to 16 belongs to division 4.
         auto r = Range(1, 8);
         for (long t = 17; t <= 24; ++t) r.push_back(t);
         return r;
       }()},
  };
  for (const auto& c : cases) {
    ResetLeagueState();
    State().rep.TeamIncluded[100] = 1;  // cleared by every computation
    for (long d : c.divisions) ToggleDivisionIncluded(d);
    IncludeTeamsOfDivisions();
    EXPECT_EQ(IncludedTeams(), c.teams) << c.divisions.size();
  }
}

TEST(ReportScope, TheListMarksIncludedDivisionsAndNamesUnnamedOnes) {
  ResetLeagueState();
  State().tables.DivisionNames[1] = "Coastal";
  ToggleDivisionIncluded(1);
  const auto entries = DivisionScopeEntries();
  ASSERT_EQ(entries.size(), 18u);
  EXPECT_EQ(entries[0], std::string(kIncludedMark) + "Coastal");
  EXPECT_EQ(entries[1], std::string("    ") + kUnnamedDivision);
  // A second toggle takes the division out again, and four blanks replace the mark.
  ToggleDivisionIncluded(1);
  EXPECT_EQ(DivisionScopeEntries()[0], "    Coastal");
  IncludeAllDivisions(true);
  for (long d = 1; d <= 18; ++d) EXPECT_EQ(State().rep.DivisionIncluded[d], 1);
}

}  // namespace
}  // namespace zentor
