// The team comparison from the main menu on the fixture league after a seeded season.
#include "reports/forms/teamcompareform.h"

#include <gtest/gtest.h>

#include "league/forms/main_menu.h"
#include "platform/screenshot.h"
#include "platform/ui_test.h"
#include "reports/forms/report_scope_form.h"
#include "reports/forms/statreport.h"
#include "reports/report_file.h"
#include "reports/report_kinds.h"
#include "reports/team_report_season.h"

namespace zentor {
namespace {

namespace tp = platform::testing_platform;

// Clicks through the comparison screen as the main menu opens it, and compares its lists and its
// report with results computed directly from the same season. Each modal form is answered by a
// handler registered before the click that opens it, nested as the forms are: the viewer's handler
// sits inside the comparison's. Teardown releases the forms, so an option clicked in one test does
// not carry over into another.
class TeamCompareFormTest : public platform::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    testing_team_report::OpenPlayedSeason();
  }
  void TearDown() override {
    UiTest::TearDown();
    platform::ReleaseAllForms();
  }
};

TEST_F(TeamCompareFormTest, TheChartsOfTheChosenDivisionsFromTheMainMenu) {
  auto& menu = platform::TheForm<MAINMENU>();
  menu.Show();
  // Both this handler and the next have to be registered before ChooseMenu, since the scope form
  // and the comparison open while that call is running.
  tp::AnswerModal<FBREPORTVALID>([](FBREPORTVALID& scope) {
    tp::Click(scope.SelectAllCommand);
    tp::Click(scope.OkCommand);
  });
  tp::AnswerModal<TEAMCOMPAREFORM>([](TEAMCOMPAREFORM& form) {
    EXPECT_EQ(form.Caption(), "Team Comparison Charts");
    const auto teams = LoadCompareTeams();
    ASSERT_EQ(teams.size(), 8u);
    const auto offense = MainChartLines(teams, false), defense = MainChartLines(teams, true);
    ASSERT_EQ(form.OffenseBox.ListCount(), 8);
    ASSERT_EQ(form.DefenseBox.ListCount(), 8);
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(form.OffenseBox.List(i), offense[static_cast<std::size_t>(i)]);
      EXPECT_EQ(form.DefenseBox.List(i), defense[static_cast<std::size_t>(i)]);
    }
    EXPECT_FALSE(form.Defense());
    platform::Screenshot(form);
    tp::Click(form.DefenseOption);
    EXPECT_TRUE(form.Defense());
    EXPECT_EQ(form.MainList.List(0), defense[0]);
    platform::Screenshot(form, "defense");

    // Built with defense set to true to match the option just clicked, so a View command that
    // ignored the option would produce a different text here.
    const auto expected = BuildCompareCharts(teams, true, 48, 10);
    tp::AnswerModal<STATREPORT>([&](STATREPORT& viewer) {
      EXPECT_EQ(State().play.ReportKind, CompareReportKind);
      EXPECT_EQ(ReadReportFile(), expected);
      platform::Screenshot(viewer, "compare");
      tp::CloseBox(viewer);
    });
    tp::Click(form.ViewCommand);
    tp::Click(form.ExitCommand);
  });
  tp::ChooseMenu(menu.Ctl<platform::MenuItem>("TEAMCOMPARE"));
  // Exit has to unload the form and not merely hide it.
  EXPECT_FALSE(platform::FormExists<TEAMCOMPAREFORM>());
  menu.Hide();
}

}  // namespace
}  // namespace zentor
