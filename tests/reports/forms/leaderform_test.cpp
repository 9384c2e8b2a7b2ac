// The league leaders screen from the main menu on the fixture league after a seeded season.
#include "reports/forms/leaderform.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QListWidget>
#include <QScrollBar>
#include <algorithm>
#include <string>
#include <vector>

#include "league/forms/main_menu.h"
#include "platform/screenshot.h"
#include "platform/testing_platform.h"
#include "platform/ui_test.h"
#include "reports/forms/report_scope_form.h"
#include "reports/forms/statreport.h"
#include "reports/report_file.h"
#include "reports/report_kinds.h"
#include "reports/team_report_season.h"

namespace zentor {
namespace {

namespace tp = platform::testing_platform;

class LeaderFormTest : public platform::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    testing_team_report::OpenPlayedSeason();
  }
  // The main menu reads the preferences when it shows; the leaders' choices are made after.
  static MAINMENU& ShowMenu() {
    auto& menu = platform::TheForm<MAINMENU>();
    menu.Show();
    auto& prefs = State().settings.PrefsRec;
    prefs.LeadersStatSetChoice = 1;
    prefs.LeadersConferenceChoice = 0;
    return menu;
  }
  void TearDown() override {
    UiTest::TearDown();
    platform::ReleaseAllForms();
  }
};

TEST_F(LeaderFormTest, TheGridsShowTheLeadersAndTheReportIsBuiltFromTheBoxes) {
  auto& menu = ShowMenu();
  tp::AnswerModal<LEADERFORM>([](LEADERFORM& form) {
    EXPECT_EQ(form.Caption(), "Zentor League Leaders");
    EXPECT_EQ(form.ConferenceList.ListCount(), 21);
    EXPECT_EQ(form.LeaderZlist.ListIndex(), 1);
    EXPECT_GT(Leaders().count, 300);
    // A hundred rows of rushers whatever their number; the first is the rushing leader.
    EXPECT_EQ(form.RushGrid.Rows(), 101);
    EXPECT_EQ(form.PassGrid.Rows(), 51);
    EXPECT_EQ(form.RushGrid.TextMatrix(1, 1),
              Leaders().bios[static_cast<std::size_t>(Leaders().lists[kRushingLeaders][0])].ShortName.str());
    EXPECT_EQ(form.RushGrid.TextMatrix(100, 0), "100");
    EXPECT_EQ(form.RushGrid.TextMatrix(100, 1), "");
    // Every column fits beside the rows' scroll bar, none hidden behind a sideways scroll, and
    // together they fill the grid as it is on screen.
    for (const platform::Grid* grid : {&form.RushGrid, &form.CatchGrid, &form.PassGrid}) {
      int columns = 0;
      for (int c = 0; c < grid->Cols(); ++c) columns += grid->ColWidth(c);
      const auto* area = static_cast<const QAbstractScrollArea*>(grid->Widget());
      const int inside = area->viewport()->width() * platform::kTwipsPerPixel;
      EXPECT_LE(columns, inside) << grid->Name();
      EXPECT_GE(columns, inside - platform::kTwipsPerPixel) << grid->Name();
      EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << grid->Name();
      // Headings such as "Int%" and ratings such as "137.5" show whole.
      EXPECT_EQ(platform::testing_platform::CutCells(*grid), std::vector<std::string>{}) << grid->Name();
    }
    // The longest division entry can be read whole by scrolling the list sideways.
    const auto* list = static_cast<const QListWidget*>(form.ConferenceList.Widget());
    int longest = 0;
    for (int i = 0; i < list->count(); ++i)
      longest = std::max(longest, list->fontMetrics().horizontalAdvance(list->item(i)->text()));
    EXPECT_GE(list->horizontalScrollBar()->maximum() + list->viewport()->width(), longest);
    platform::Screenshot(form);

    // Two categories, eight leaders each, boards of three.
    tp::Click(form.Command5);
    form.RUSHINGCHECK.SetValue(1);
    form.TACKLESCheck.SetValue(1);
    form.PRIMARYText.SetText("8");
    form.SECONDARYTEXT.SetText("3");
    tp::Click(form.Command1);
    tp::Click(form.Command3);
    EXPECT_EQ(form.MAXTEXT(12).Text(), "8");
    EXPECT_EQ(form.OPTIONText(5).Text(), "3");
    LeaderReportChoice choice;
    for (int c : {kRushingLeaders, kTackleLeaders}) {
      choice.on[c] = true;
      choice.primary_lines[c] = 8;
      choice.board_length[c] = 3;
    }
    std::vector<std::string> shown;
    tp::AnswerModal<STATREPORT>([&](STATREPORT& viewer) {
      EXPECT_EQ(State().play.ReportKind, LeadersReportKind);
      shown = ReadReportFile();
      platform::Screenshot(viewer, "leaders");
      tp::CloseBox(viewer);
    });
    tp::Click(form.VIEWCommand);
    // The boards leave their order to the next: the same report follows the same loading and
    // the grids' three boards.
    LoadLeaders();
    for (int c : {kRushingLeaders, kReceivingLeaders, kPassingLeaders}) PrimaryBoard(c);
    EXPECT_EQ(shown, LeadersReport(choice));
    tp::Click(form.Command2);
  });
  tp::ChooseMenu(menu.Ctl<platform::MenuItem>("LEAGUELEADERS"));
  // The choices reach the preferences.
  const auto& prefs = State().settings.PrefsRec;
  EXPECT_EQ(prefs.LeaderCategoryOn[kRushingLeaders], 1);
  EXPECT_EQ(prefs.LeaderCategoryOn[kPassingLeaders], 0);
  EXPECT_EQ(prefs.MaxText[kTackleLeaders], 8);
  EXPECT_EQ(Leaders().count, 0);
  menu.Hide();
}

TEST_F(LeaderFormTest, AwardsFromTheMainMenuCoverTheChosenDivisions) {
  auto& menu = platform::TheForm<MAINMENU>();
  menu.Show();
  tp::AnswerModal<FBREPORTVALID>([](FBREPORTVALID& scope) {
    tp::Click(scope.SelectAllCommand);
    tp::Click(scope.OkCommand);
  });
  tp::AnswerModal<STATREPORT>([](STATREPORT& viewer) {
    EXPECT_EQ(State().play.ReportKind, AwardsReportKind);
    const auto lines = ReadReportFile();
    ASSERT_GT(lines.size(), 20u);
    EXPECT_EQ(lines[0].find("Season Awards") != std::string::npos, true);
    platform::Screenshot(viewer, "awards");
    tp::CloseBox(viewer);
  });
  tp::ChooseMenu(menu.Ctl<platform::MenuItem>("AWARDS"));
  menu.Hide();
}

}  // namespace
}  // namespace zentor
