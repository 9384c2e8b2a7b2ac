// The team reports screen on the fixture league after a seeded season, driven as a user would:
// pick a team, leaf through the statistics tabs, open a game's box score, build the report.
#include "reports/forms/teamreports.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "league/forms/main_menu.h"
#include "platform/screenshot.h"
#include "platform/ui_test.h"
#include "reports/forms/statreport.h"
#include "reports/report_file.h"
#include "reports/report_kinds.h"
#include "reports/team_box_view.h"
#include "reports/team_report_season.h"
#include "reports/team_stats_tabs.h"

namespace zentor {
namespace {

namespace tp = platform::testing_platform;

// Runs the team reports screen through its modal loop and checks it against the report functions
// called directly: what the grid, the game list and the viewer show must equal their results, line
// for line. The report file is the meeting point, because tab clicks, box scores and builds each
// replace its text, so it has to be read before the next action. Handlers for the viewer are
// registered just before the click that opens it. The tests differ in how the form is entered,
// which decides whether the user may pick a team.
class TeamReportsFormTest : public platform::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    testing_team_report::OpenPlayedSeason();
  }
  void TearDown() override {
    UiTest::TearDown();
    platform::ReleaseAllForms();
  }

  // Reads column 0 alone, because the form puts a whole report line in one cell; the result can
  // then be compared directly with TeamStatTabLines.
  static std::vector<std::string> GridRows(TEAMREPORTS& form) {
    std::vector<std::string> rows;
    for (int r = 0; r < form.StatGrid.Rows(); ++r) rows.push_back(form.StatGrid.TextMatrix(r, 0));
    return rows;
  }
  // Translates a team number into its list row, which differ because the list is sorted by name.
  // Returns -1 for a team that is not listed.
  static int RowOf(TEAMREPORTS& form, long team) {
    const auto& teams = form.ListedTeams();
    for (std::size_t i = 0; i < teams.size(); ++i)
      if (teams[i] == team) return static_cast<int>(i);
    return -1;
  }
};

TEST_F(TeamReportsFormTest, AUserLeafsThroughATeamsSeasonAndBuildsItsReport) {
  auto& st = State();
  // Team number 0 means no team is chosen yet, so in this mode the form must open with its team
  // list on show and no games.
  st.sel.TeamSlot = 1;
  st.sel.TeamNumber = 0;
  st.play.FormMode = "TEAMREPORT";
  tp::AnswerModal<TEAMREPORTS>([](TEAMREPORTS& form) {
    EXPECT_EQ(form.Caption(), "Team Reports");
    ASSERT_EQ(form.TeamList.ListCount(), 8);
    EXPECT_TRUE(form.TeamList.Visible());
    EXPECT_TRUE(form.ViewFrame.Visible());
    EXPECT_EQ(form.GameList.ListCount(), 0);
    // The list is sorted by name.
    for (int i = 1; i < form.TeamList.ListCount(); ++i)
      EXPECT_LT(form.TeamList.List(i - 1), form.TeamList.List(i));

    tp::ClickItem(form.TeamList, RowOf(form, 1));
    EXPECT_EQ(State().sel.TeamNumber, 1);
    // The record adds up to the games expected below: 6 wins and 8 losses make 14.
    EXPECT_EQ(form.TeamLabel.Caption(), "Harbor City 6-8");
    ASSERT_EQ(form.GameList.ListCount(), 14);
    EXPECT_EQ(form.GameList.List(0), GameListLine(form.Games()[0]));
    platform::Screenshot(form);

    // Every tab shows its table, one line to a row, and leaves it in the report file.
    for (int tab = 0; tab < kTeamStatTabs; ++tab) {
      tp::ClickTab(form.SSTab1, tab);
      const auto rows = GridRows(form);
      EXPECT_EQ(rows, TeamStatTabLines(tab)) << tab;
      EXPECT_EQ(ReadReportFile(), rows) << tab;
      std::string state(kTeamStatTabCaptions[tab]);
      // Blanks in the tab caption become hyphens before it is used to name the screenshot.
      std::replace(state.begin(), state.end(), ' ', '-');
      platform::Screenshot(form, state);
    }
    tp::ClickTab(form.SSTab1, 0);
    const auto rushing = GridRows(form);
    // At least two rows, so that the total checked next is not also the first line of the table.
    ASSERT_GE(rushing.size(), 2u);
    EXPECT_EQ(rushing.back().substr(0, 4), "Team");

    // A game of the list: its stored box score in the viewer.
    const TeamGame game = form.Games()[2];
    std::vector<std::string> box;
    ASSERT_TRUE(BoxScoreViewLines(game.game_number, game.score.BoxLayout, box));
    tp::AnswerModal<STATREPORT>([&](STATREPORT& viewer) {
      EXPECT_EQ(State().play.ReportKind, BoxScoreReportKind);
      EXPECT_EQ(viewer.LineCount(), static_cast<long>(box.size()));
      EXPECT_EQ(ReadReportFile(), box);
      platform::Screenshot(viewer, "boxscore");
      tp::CloseBox(viewer);
    });
    tp::ClickItem(form.GameList, 2);

    // Every section of the team, from the computer season.
    for (int k = 1; k <= kTeamReportSections; ++k) form.SectionCheck(k).SetValue(1);
    EXPECT_TRUE(form.ComputerOption.Value());
    tp::Click(form.OneTeamOption);
    // Built from the form's own choice before the click, so both sides work from the same sections
    // and options.
    const std::vector<std::string> expected = BuildTeamReports(form.Choice(), {});
    // Loads team 1 again, so the form's build starts from the team picked in the list whatever the
    // direct call above left loaded.
    LoadReportTeam(1);
    tp::AnswerModal<STATREPORT>([&](STATREPORT& viewer) {
      // The report kind follows the sections: with all of them on it is the run analysis kind,
      // with salaries alone, further down, the salary kind.
      EXPECT_EQ(State().play.ReportKind, RunAnalysisReportKind);
      EXPECT_EQ(ReadReportFile(), expected);
      EXPECT_EQ(viewer.LineCount(), static_cast<long>(expected.size()));
      platform::Screenshot(viewer, "teamreport");
      tp::CloseBox(viewer);
    });
    tp::Click(form.BuildCommand);

    // All teams, salaries only: one salary list per team.
    for (int k = 1; k <= kTeamReportSections; ++k)
      form.SectionCheck(k).SetValue(k == kSalariesSection ? 1 : 0);
    tp::Click(form.AllTeamsOption);
    tp::AnswerModal<STATREPORT>([&](STATREPORT&) {
      long lists = 0;
      // Searching backwards from position 0 matches only at the start of a line, so a line with
      // the word further in is not counted. Eight teams give eight such lines.
      for (const auto& line : ReadReportFile()) lists += line.rfind("Payroll", 0) == 0 ? 1 : 0;
      EXPECT_EQ(lists, 8);
      EXPECT_EQ(State().play.ReportKind, kSalaryReportKind);
      tp::CloseBox(platform::TheForm<STATREPORT>());
    });
    tp::Click(form.BuildCommand);
    // A build over all teams must leave the user's own choice of team as it was.
    EXPECT_EQ(State().sel.TeamNumber, 1);
    tp::Click(form.ExitCommand);
  });
  platform::TheForm<TEAMREPORTS>().ShowModal();
  // Leaving the form brings back the team number from before ShowModal, although team 1 was picked
  // inside.
  EXPECT_EQ(st.sel.TeamNumber, 0);
  EXPECT_EQ(st.play.FormMode, "");
}

TEST_F(TeamReportsFormTest, FromTheRosterScreenOnlyItsTeamIsShown) {
  auto& st = State();
  // The team has to be loaded before the form opens, because in this mode there is no list to pick
  // one from.
  LoadReportTeam(17);
  st.play.FormMode = "ROSTER";
  tp::AnswerModal<TEAMREPORTS>([](TEAMREPORTS& form) {
    EXPECT_FALSE(form.TeamList.Visible());
    EXPECT_FALSE(form.ViewFrame.Visible());
    EXPECT_TRUE(form.OneTeamOption.Value());
    EXPECT_GT(form.GameList.ListCount(), 0);
    // No tab has been clicked, so the expected table is taken from whichever tab the form opened
    // on.
    EXPECT_EQ(GridRows(form), TeamStatTabLines(form.SSTab1.Tab()));
    platform::Screenshot(form, "roster");
    tp::CloseBox(form);
  });
  platform::TheForm<TEAMREPORTS>().ShowModal();
  EXPECT_EQ(st.sel.TeamNumber, 17);
}

TEST_F(TeamReportsFormTest, TheMainMenuOpensItForAnyTeam) {
  auto& menu = platform::TheForm<MAINMENU>();
  menu.Show();
  tp::AnswerModal<TEAMREPORTS>([](TEAMREPORTS& form) {
    EXPECT_TRUE(form.TeamList.Visible());
    EXPECT_TRUE(form.ViewFrame.Visible());
    EXPECT_EQ(form.GameList.ListCount(), 0);
    EXPECT_EQ(form.TeamLabel.Caption(), "");
    tp::Click(form.ExitCommand);
  });
  // The test sets no form mode itself; the menu item must bring the form up with its team list,
  // and the mode must be empty again afterwards.
  tp::ChooseMenu(menu.Ctl<platform::MenuItem>("TEAMSTATS"));
  EXPECT_EQ(State().play.FormMode, "");
  menu.Hide();
}

}  // namespace
}  // namespace zentor
