// The player database, the player search and the encyclopedia from the main menu on the
// fixture league, driven as a person would.
#include <gtest/gtest.h>

#include <filesystem>

#include "career/encyclopedia.h"
#include "career/forms/fbdatabase.h"
#include "career/forms/fbencyclopedia.h"
#include "career/forms/searchform.h"
#include "league/forms/main_menu.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/settings_files.h"
#include "platform/screenshot.h"
#include "platform/ui_test.h"
#include "reports/forms/statreport.h"
#include "reports/report_file.h"
#include "reports/report_kinds.h"
#include "support/fixture_league.h"
#include "teams/forms/roster_links.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;
namespace tp = platform::testing_platform;
using platform::MsgResult;

// Runs each test on a fresh fixture league with the platform's UI test support around it.
class CareerScreensTest : public platform::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    folder_ = fixture::FixtureLeague("career_screens");
    LoadTeamList();
  }
  void TearDown() override {
    UiTest::TearDown();
    // The forms are kept between uses, so they are released here; otherwise the next test would
    // meet the choices and grids left by this one.
    platform::ReleaseAllForms();
    // A test may have set this hook to a lambda that refers to its local variables, which are gone
    // by now.
    RosterWindows().ShowPlayerCard = nullptr;
    fs::remove_all(folder_);
  }
  fs::path folder_;
};

TEST_F(CareerScreensTest, TheDatabaseListsFiltersSortsAndPrints) {
  auto& menu = platform::TheForm<MAINMENU>();
  menu.Show();
  // The script for a modal form is handed over before the menu choice that opens it, and it ends
  // by clicking the button that closes the form.
  tp::AnswerModal<FBDATABASE>([](FBDATABASE& form) {
    EXPECT_EQ(form.Caption(), "Zentor Data Base");
    EXPECT_EQ(form.ReportList.ListCount(), 14);
    EXPECT_EQ(form.TeamList.List(form.TeamList.ListCount() - 1), "Free Agents");
    ASSERT_GT(form.Grid.Rows(), 2);
    EXPECT_EQ(form.Grid.TextMatrix(0, 1), "Rushing");
    platform::Screenshot(form);

    // Passing, quarterbacks of the second team in the list, with age and value.
    form.ReportList.SetListIndex(2);
    form.ReportList_Click();
    form.TeamList.SetListIndex(1);
    form.TeamList_Click();
    form.AgeCheck.SetValue(1);
    tp::Click(form.RefreshCommand);
    EXPECT_EQ(form.Grid.TextMatrix(0, 1), "Passing");
    // The age column goes in after the team and moves the report's figures one column to the
    // right.
    EXPECT_EQ(form.Grid.TextMatrix(0, 3), "Age");
    // Row 0 holds the headings. The team is taken from the first player row and the other rows are
    // compared with it, so the test needs no fixture team name.
    const std::string team = form.Grid.TextMatrix(1, 2);
    for (int r = 1; r < form.Grid.Rows(); ++r) EXPECT_EQ(form.Grid.TextMatrix(r, 2), team);
    platform::Screenshot(form, "passing");

    // A heading click sorts ascending, a second one descending.
    form.ReportList.SetListIndex(0);
    form.TeamList.SetListIndex(0);
    tp::Click(form.RefreshCommand);
    // The age box is still ticked, so column 4 is the first column after the age.
    tp::ClickCell(form.Grid, 0, 4);
    const long first = std::atol(form.Grid.TextMatrix(1, 4).c_str());
    tp::ClickCell(form.Grid, 0, 4);
    // After the descending sort the top figure cannot be smaller than the one that led the
    // ascending order. Equal is allowed, as the column may hold one value throughout.
    EXPECT_GE(std::atol(form.Grid.TextMatrix(1, 4).c_str()), first);
    // The line number belongs to the place and not to the player, so the first row still reads 1.
    EXPECT_EQ(form.Grid.TextMatrix(1, 0), "1");

    form.PrintDiskMax.SetListIndex(1);  // 10 lines
    // The report viewer opens on top of the database form, so its script is set inside this one,
    // before the print click.
    tp::AnswerModal<STATREPORT>([&](STATREPORT& viewer) {
      EXPECT_EQ(State().play.ReportKind, DatabaseReportKind);
      const auto report = ReadReportFile();
      // Ten lines and a heading make 11. A grid with fewer players gives one line for each and the
      // heading: 6 players would give 7.
      EXPECT_EQ(report.size(), std::min<std::size_t>(11, form.Shown().rows.size() + 1));
      tp::CloseBox(viewer);
    });
    tp::Click(form.PrintDiskCommand);
    tp::Click(form.Command1);
  });
  tp::ChooseMenu(menu.Ctl<platform::MenuItem>("VIEWDATABASE"));
  // The choices are kept.
  LoadPreferences();
  EXPECT_EQ(State().settings.PrefsRec.DatabaseSettingsA[7], 1);
  EXPECT_EQ(State().settings.PrefsRec.DatabasePrintMax, 1);
  menu.Hide();
}

// Shows each report of the form's list with `show` and checks that its grid has rows and cuts
// no text.
template <class Form>
void ExpectEveryReportWhole(Form& form, platform::CommandButton& show) {
  // Works for both forms because each has a ReportList and a Grid; the button that fills the grid
  // has a different name in each and is passed in.
  for (int report = 0; report < form.ReportList.ListCount(); ++report) {
    form.ReportList.SetListIndex(report);
    tp::Click(show);
    // A failed assertion leaves this helper but not the script that called it, so the form is
    // still closed and the test can end. The report's name is added to the message to tell which
    // one failed.
    ASSERT_GT(form.Grid.Rows(), 1) << form.ReportList.List(report);
    EXPECT_EQ(tp::CutCells(form.Grid), std::vector<std::string>{}) << form.ReportList.List(report);
  }
}

// Every report of the database, with all its optional columns, and of the encyclopedia shows
// its headings and figures whole in their columns.
TEST_F(CareerScreensTest, EveryDatabaseAndEncyclopediaReportShowsItsTextsWhole) {
  // The fixture league starts with no encyclopedia. Without a season added here its grids would
  // hold the heading row alone and fail the row check.
  CareerEnc();
  auto& menu = platform::TheForm<MAINMENU>();
  menu.Show();
  tp::AnswerModal<FBDATABASE>([](FBDATABASE& form) {
    // With the optional columns switched on together the grid is at its fullest, the hardest case
    // for texts to fit.
    for (platform::CheckBox* extra :
         {&form.ValueCheck, &form.FumbleCheck, &form.AgeCheck, &form.PositionCheck})
      extra->SetValue(1);
    ExpectEveryReportWhole(form, form.RefreshCommand);
    tp::Click(form.Command1);
  });
  tp::ChooseMenu(menu.Ctl<platform::MenuItem>("VIEWDATABASE"));
  tp::AnswerModal<FBENCYCLOPEDIA>([](FBENCYCLOPEDIA& form) {
    ExpectEveryReportWhole(form, form.SEARCHVIEWCommand);
    tp::Click(form.OKCommand);
  });
  tp::ChooseMenu(menu.Ctl<platform::MenuItem>("ENCYCLOPEDIA"));
  menu.Hide();
}

TEST_F(CareerScreensTest, ThePlayerSearchFindsPlayersAndOpensTheirCard) {
  auto& menu = platform::TheForm<MAINMENU>();
  menu.Show();
  long cards = 0;
  // Takes the place of the real player card: it counts the calls and checks which player was
  // selected when the card was asked for.
  RosterWindows().ShowPlayerCard = [&] {
    ++cards;
    EXPECT_EQ(State().sel.TeamNumber, 1);
    EXPECT_EQ(State().sel.LoopIndex, 2);
  };
  tp::AnswerModal<searchform>([&](searchform& form) {
    EXPECT_EQ(form.Caption(), "Player Search");
    EXPECT_EQ(form.FOUNDLabel.Caption(), "Players Found");
    tp::Click(form.SEARCHCommand);
    const long all = form.List1.ListCount();
    EXPECT_GT(all, 300);
    EXPECT_EQ(form.FOUNDLabel.Caption(), NumText(all) + " Players Found");
    // List lines count from 0, so item 1 is the second player found. Results start with team 1 at
    // roster place 1, which makes him place 2 of team 1, the values the hook expects.
    tp::DoubleClickItem(form.List1, 1);
    EXPECT_EQ(cards, 1);
    tp::TypeText(form.OFFText, "g");
    tp::Click(form.SEARCHCommand);
    EXPECT_GT(form.List1.ListCount(), 0);
    // The count must fall below that of the search without a filter, or the typed code would have
    // had no effect.
    EXPECT_LT(form.List1.ListCount(), all);
    platform::Screenshot(form);
    // Command2 empties the search fields, while Command1 closes the form.
    tp::Click(form.Command2);
    EXPECT_EQ(form.OFFText.Text(), "");
    tp::Click(form.Command1);
  });
  tp::ChooseMenu(menu.Ctl<platform::MenuItem>("PLAYERSEARCH"));
  menu.Hide();
}

TEST_F(CareerScreensTest, TheEncyclopediaSearchesReportsAndErases) {
  // Gives the encyclopedia one season, so that there is something to search, report and erase.
  CareerEnc();
  auto& menu = platform::TheForm<MAINMENU>();
  menu.Show();
  tp::AnswerModal<FBENCYCLOPEDIA>([&](FBENCYCLOPEDIA& form) {
    EXPECT_EQ(form.Caption(), "Zentor Encyclopedia");
    EXPECT_EQ(form.ReportList.ListCount(), 13);
    tp::Click(form.SEARCHVIEWCommand);
    // More than 100 rows without a minimum leave room for the filter below to show its effect.
    ASSERT_GT(form.Grid.Rows(), 100);
    form.Minimum(0).SetText("100");  // rush attempts
    tp::Click(form.SEARCHVIEWCommand);
    // The heading row is not a player. The count is used again for the last row and for the length
    // of the report.
    const int runners = form.Grid.Rows() - 1;
    ASSERT_GT(runners, 0);
    // Column 4 holds the attempts and column 5 the yards, after line number, name, year and team.
    for (int r = 1; r <= runners; ++r) EXPECT_GE(std::atol(form.Grid.TextMatrix(r, 4).c_str()), 100);
    tp::ClickCell(form.Grid, 0, 5);  // yards: most first
    // The first and last rows are compared, which is enough to tell a descending order from an
    // ascending one unless the figures are equal.
    EXPECT_GE(std::atol(form.Grid.TextMatrix(1, 5).c_str()),
              std::atol(form.Grid.TextMatrix(runners, 5).c_str()));
    platform::Screenshot(form);
    tp::AnswerModal<STATREPORT>([&](STATREPORT& viewer) {
      const auto report = ReadReportFile();
      // Besides the player rows there are four lines: the heading, an empty line and the two lines
      // of totals.
      EXPECT_EQ(report.size(), static_cast<std::size_t>(runners) + 4);
      platform::Screenshot(viewer, "encyclopedia");
      tp::CloseBox(viewer);
    });
    // On this form Command1 opens the report and OKCommand closes the form; on the database form
    // Command1 is the one that closes.
    tp::Click(form.Command1);
    tp::Click(form.CLEARCOMMAND);
    EXPECT_EQ(form.Minimum(0).Text(), "");

    // The add dialog: nothing chosen yet, then the league folder itself.
    tp::AnswerModal<ADDENCYCLOPEDIA>([&](ADDENCYCLOPEDIA& dialog) {
      platform::Screenshot(dialog);
      // The answer is set before the click that brings up the message. With no folder highlighted,
      // Command1 asks for one and the dialog stays open until Command2.
      tp::AnswerMessage(MsgResult::Ok, "Highlight");
      tp::Click(dialog.Command1);
      tp::Click(dialog.Command2);
    });
    tp::ChooseMenu(form.Ctl<platform::MenuItem>("ADDTOENCY"));

    // Erasing asks first, and the records go after a Yes.
    tp::AnswerMessage(MsgResult::Yes, "Erase");
    tp::ChooseMenu(form.Ctl<platform::MenuItem>("ERASEENCY"));
    EXPECT_TRUE(ReadEncyclopedia().empty());
    // The open grid is emptied along with the file, down to its heading row, so no erased player
    // stays on the screen.
    EXPECT_EQ(form.Grid.Rows(), 1);
    tp::Click(form.OKCommand);
  });
  tp::ChooseMenu(menu.Ctl<platform::MenuItem>("ENCYCLOPEDIA"));
  menu.Hide();
}

}  // namespace
}  // namespace zentor
