// The analysis screens on the fixture league: one row per included team with a name, the sums of
// a team's platoon, sorting by a clicked column and the platoon tabs.
#include "coach/forms/analysis_forms.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <string>

#include "league/forms/league_ui_test.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/passer_rating.h"
#include "model/team_files.h"
#include "platform/screenshot.h"
#include "platform/testing_platform.h"
#include "platform/text.h"
#include "support/fixture_league.h"

namespace zentor {
namespace {

namespace tp = platform::testing_platform;
using platform::TheForm;

class AnalysisFormsTest : public testing_league::LeagueUiTest {
 protected:
  void SetUp() override {
    LeagueUiTest::SetUp();
    auto& st = State();
    st.rep.TeamIncluded.clear();
    for (long t : fixture::kFixtureTeams) st.rep.TeamIncluded[t] = 1;
    st.rep.TeamIncluded[5] = 1;  // no team of that number: no row
  }
  static void LoadIntoSlot1(long team) {
    State().sel.TeamSlot = 1;
    State().sel.TeamNumber = team;
    LoadTeam();
    ResetTeamGameStats();
  }
  // Every column's header reads whole in its column at the window's first size: the grid draws
  // a text 2 pixels in from the cell's left edge and 3 from its right line.
  static void ExpectHeadersFit(const platform::Grid& grid) {
    const QFontMetrics metrics(grid.Widget()->font());
    for (int c = 0; c < grid.Cols(); ++c) {
      const std::string header = grid.TextMatrix(0, c);
      EXPECT_LE(metrics.horizontalAdvance(platform::ToQString(header)) + 5,
                grid.ColWidth(c) / platform::kTwipsPerPixel)
          << header;
    }
  }
  static int RowOfTeam(const platform::Grid& grid, long team) {
    for (int r = 1; r < grid.Rows(); ++r)
      if (grid.TextMatrix(r, 0) == State().tables.TeamNames[team]) return r;
    return -1;
  }
};

TEST_F(AnalysisFormsTest, OffensiveRowsSumTheLineupAndSortByTheClickedColumn) {
  auto& f = TheForm<OFFENSIVEANALYSIS>();
  f.Show();
  auto& grid = f.OFFgrid;
  ASSERT_EQ(grid.Rows(), 9);
  EXPECT_EQ(grid.TextMatrix(0, 1), "Run");
  // Team-number order while the name column is current.
  EXPECT_EQ(grid.TextMatrix(1, 0), State().tables.TeamNames[1]);
  EXPECT_EQ(grid.TextMatrix(8, 0), State().tables.TeamNames[20]);

  // Team 17's first platoon, summed here from its lineup.
  LoadIntoSlot1(17);
  auto& slots = State().slots;
  long run = 0, pass = 0, rushes = 0, rush_yards = 0, catches = 0, catch_yards = 0;
  for (long pos = 1; pos <= 11; ++pos) {
    const long p = slots.OffenseLineups(1, pos, 1);
    run += slots.PlayerBio(p, 1).RunBlock;
    pass += slots.PlayerBio(p, 1).PassBlock;
    rushes += slots.PlayerStats(p, 1, 1).RushAttempts;
    rush_yards += slots.PlayerStats(p, 1, 1).RushYards;
    catches += slots.PlayerStats(p, 1, 1).Receptions;
    catch_yards += slots.PlayerStats(p, 1, 1).ReceivingYards;
  }
  const double rating = PasserRatingOf(slots.PlayerStats(slots.OffenseLineups(1, 6, 1), 1, 1));
  const int r = RowOfTeam(grid, 17);
  ASSERT_EQ(r, 5);
  EXPECT_EQ(grid.TextMatrix(r, 1), std::to_string(run));
  EXPECT_EQ(grid.TextMatrix(r, 2), std::to_string(pass));
  EXPECT_EQ(grid.TextMatrix(r, 3), FormatMask(rating, "##0.0"));
  EXPECT_EQ(grid.TextMatrix(r, 4), std::to_string(rushes));
  EXPECT_EQ(grid.TextMatrix(r, 5), FormatMask(rush_yards / (1.0 + rushes), "##0.0"));
  EXPECT_EQ(grid.TextMatrix(r, 6), std::to_string(catches));
  EXPECT_EQ(grid.TextMatrix(r, 7), FormatMask(catch_yards / (1.0 + catches), "##0.0"));
  ExpectHeadersFit(grid);
  platform::Screenshot(f);

  // Sorting by the rushing attempts, highest first; the name column keeps that order.
  tp::ClickCell(grid, 0, 4);
  for (int i = 2; i < grid.Rows(); ++i)
    EXPECT_GE(std::stol(grid.TextMatrix(i - 1, 4)), std::stol(grid.TextMatrix(i, 4)));
  std::vector<std::string> order;
  for (int i = 1; i < grid.Rows(); ++i) order.push_back(grid.TextMatrix(i, 0));
  tp::ClickCell(grid, 0, 0);
  for (int i = 1; i < grid.Rows(); ++i)
    EXPECT_EQ(grid.TextMatrix(i, 0), order[static_cast<std::size_t>(i - 1)]);

  // Another platoon.
  tp::ClickTab(f.OFFtab, 5);
  EXPECT_EQ(State().game.OffPlatoon, 6);
  LoadIntoSlot1(17);
  long run6 = 0;
  for (long pos = 1; pos <= 11; ++pos) run6 += slots.PlayerBio(slots.OffenseLineups(1, pos, 6), 1).RunBlock;
  EXPECT_EQ(grid.TextMatrix(RowOfTeam(grid, 17), 1), std::to_string(run6));
  f.Hide();

  // No team included: the header row only.
  State().rep.TeamIncluded.clear();
  f.Show();
  EXPECT_EQ(grid.Rows(), 1);
  f.Hide();
}

TEST_F(AnalysisFormsTest, DefensiveRowsSumTheLineup) {
  auto& f = TheForm<DEFENSIVEANALYSIS>();
  f.Show();
  EXPECT_EQ(f.Caption(), "Defensive Anaylsis");
  auto& grid = f.DEFgrid;
  ASSERT_EQ(grid.Rows(), 9);
  LoadIntoSlot1(2);
  auto& slots = State().slots;
  long run = 0, pass = 0, rush = 0, ints = 0, sacks = 0;
  std::string standouts;
  for (long pos = 1; pos <= 11; ++pos) {
    const long p = slots.DefenseLineups(1, pos, 1);
    const auto& bio = slots.PlayerBio(p, 1);
    run += bio.RunDefense;
    pass += bio.PassDefense;
    rush += bio.PassRush;
    ints += slots.PlayerStats(p, 1, 1).Interceptions;
    sacks += slots.PlayerStats(p, 1, 1).Sacks;
    const long score = bio.RunDefense + bio.PassDefense + bio.PassRush;
    if (score >= 9) standouts += Trim(bio.ShortName.str()) + "(" + std::to_string(score) + ") ";
  }
  const int r = RowOfTeam(grid, 2);
  ASSERT_EQ(r, 2);
  EXPECT_EQ(grid.TextMatrix(r, 1), std::to_string(run + pass + rush));
  EXPECT_EQ(grid.TextMatrix(r, 2), std::to_string(run));
  EXPECT_EQ(grid.TextMatrix(r, 5), std::to_string(ints));
  EXPECT_EQ(grid.TextMatrix(r, 6), std::to_string(sacks));
  EXPECT_EQ(grid.TextMatrix(r, 7), standouts);
  tp::ClickCell(grid, 0, 1);
  for (int i = 2; i < grid.Rows(); ++i)
    EXPECT_GE(std::stol(grid.TextMatrix(i - 1, 1)), std::stol(grid.TextMatrix(i, 1)));
  ExpectHeadersFit(grid);
  platform::Screenshot(f);
  f.Hide();
}

}  // namespace
}  // namespace zentor
