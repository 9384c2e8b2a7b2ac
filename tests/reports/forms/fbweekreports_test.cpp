// The weekly reports from the main menu on the fixture league after a seeded season.
#include "reports/forms/fbweekreports.h"

#include <gtest/gtest.h>

#include "league/forms/main_menu.h"
#include "platform/screenshot.h"
#include "platform/ui_test.h"
#include "reports/forms/statreport.h"
#include "reports/report_file.h"
#include "reports/report_kinds.h"
#include "reports/team_report_season.h"

namespace zentor {
namespace {

namespace tp = platform::testing_platform;

// Opens the week list from the main menu and double-clicks weeks in it, first with the default
// minimums and then with the filter cleared. What the viewer has been given is compared line by
// line with a report built directly from the same week and minimums.
class WeekReportsFormTest : public platform::UiTest {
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

TEST_F(WeekReportsFormTest, ADoubleClickedWeekShowsItsReport) {
  auto& menu = platform::TheForm<MAINMENU>();
  menu.Show();
  tp::AnswerModal<FBWEEKREPORTS>([](FBWEEKREPORTS& form) {
    EXPECT_EQ(form.Caption(), "Zentor Week Reports");
    const auto weeks = WeekListEntries();
    ASSERT_EQ(form.WeekList.ListCount(), static_cast<int>(weeks.size()));
    EXPECT_EQ(form.WeekList.List(0), weeks[0].text);
    EXPECT_EQ(form.MinimumText(1).Text(), "100");
    EXPECT_EQ(form.MinimumText(15).Text(), "100");
    platform::Screenshot(form);

    double defaults[kWeekMinimums];
    std::copy(std::begin(kWeekMinimumDefaults), std::end(kWeekMinimumDefaults), defaults);
    // Built from entry 1, the row double-clicked below, before the viewer opens.
    const auto expected = BuildWeekReport(weeks[1], defaults);
    // The double click returns only after the viewer has closed, so its answer is registered first
    // and may capture locals by reference.
    tp::AnswerModal<STATREPORT>([&](STATREPORT& viewer) {
      EXPECT_EQ(State().play.ReportKind, WeeklyReportKind);
      EXPECT_EQ(ReadReportFile(), expected);
      platform::Screenshot(viewer, "week");
      tp::CloseBox(viewer);
    });
    tp::DoubleClickItem(form.WeekList, 1);

    // With the filter cleared only the games are listed.
    tp::Click(form.ClearCommand);
    EXPECT_EQ(form.MinimumText(7).Text(), "");
    // The empty initialiser makes every minimum 0, which matches the emptied text boxes.
    const double none[kWeekMinimums] = {};
    const auto games_only = BuildWeekReport(weeks[0], none);
    tp::AnswerModal<STATREPORT>([&](STATREPORT& viewer) {
      EXPECT_EQ(ReadReportFile(), games_only);
      tp::CloseBox(viewer);
    });
    tp::DoubleClickItem(form.WeekList, 0);
    tp::Click(form.CancelCommand);
  });
  tp::ChooseMenu(menu.Ctl<platform::MenuItem>("WEEKREPORTS"));
  EXPECT_EQ(State().play.AutoplayNextFlag, "N");
  menu.Hide();
}

}  // namespace
}  // namespace zentor
