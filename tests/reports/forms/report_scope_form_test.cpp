// The report scope dialog on the sample league, as a user ticks divisions.
#include "reports/forms/report_scope_form.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "league/sample_season.h"
#include "model/league_state.h"
#include "model/settings_files.h"
#include "platform/screenshot.h"
#include "platform/ui_test.h"
#include "reports/report_scope.h"
#include "support/fixture_league.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;
namespace tp = platform::testing_platform;

// Ticks divisions in the report scope dialog and checks which teams the shared report state then
// includes. A click changes the division flags at once, but the team flags follow only when Ok is
// pressed. The three dialogs in the test build on one another, since each opens with the ticks the
// one before it left.
class ReportScopeFormTest : public platform::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ResetLeagueState();
    folder_ = fixture::TempFolder("ReportScopeForm");
    State().sel.ProgramFolder = folder_.string();
    OpenSampleLeagueWhenNoneConfigured();
    LoadDivisionNames();
  }
  void TearDown() override {
    UiTest::TearDown();
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  fs::path folder_;
};

TEST_F(ReportScopeFormTest, TickedDivisionsIncludeTheirTeamsAndTheChoiceIsKept) {
  auto& rep = State().rep;
  tp::AnswerModal<FBREPORTVALID>([](FBREPORTVALID& dialog) {
    EXPECT_EQ(dialog.Caption(), "Choose conferences for this report,");
    ASSERT_EQ(dialog.DivisionList.ListCount(), 18);
    EXPECT_EQ(dialog.DivisionList.List(3), "    Northern");
    tp::ClickItem(dialog.DivisionList, 3);  // the fourth division: team numbers 9..16
    // A click toggles its row: the first ticks division 1, the second unticks it, so its four
    // blanks return.
    tp::ClickItem(dialog.DivisionList, 0);
    tp::ClickItem(dialog.DivisionList, 0);  // and back out
    EXPECT_EQ(dialog.DivisionList.List(3), std::string(kIncludedMark) + "Northern");
    EXPECT_EQ(dialog.DivisionList.List(0), "    Coastal");
    platform::Screenshot(dialog);
    tp::Click(dialog.OkCommand);
  });
  platform::TheForm<FBREPORTVALID>().ShowModal();
  // List rows count from 0 and divisions from 1, so row 3 is division 4; teams 25 and 1 lie
  // outside its range 9 to 16.
  EXPECT_EQ(rep.TeamIncluded[9], 1);
  EXPECT_EQ(rep.TeamIncluded[25], 0);
  EXPECT_EQ(rep.TeamIncluded[1], 0);

  // The dialog offers the last choice again; its close box changes no team flag.
  tp::AnswerModal<FBREPORTVALID>([](FBREPORTVALID& dialog) {
    EXPECT_EQ(dialog.DivisionList.List(3), std::string(kIncludedMark) + "Northern");
    tp::Click(dialog.SelectAllCommand);
    // The mark is four characters wide, like the blanks it replaces, so the names stay in line.
    EXPECT_EQ(dialog.DivisionList.List(17).substr(0, 4), kIncludedMark);
    tp::CloseBox(dialog);
  });
  platform::TheForm<FBREPORTVALID>().ShowModal();
  // Select All had ticked division 1, yet its team stays out because Ok was not pressed.
  EXPECT_EQ(rep.TeamIncluded[1], 0);
  EXPECT_EQ(rep.DivisionIncluded[1], 1);

  // With nothing ticked, Ok leaves every team out.
  tp::AnswerModal<FBREPORTVALID>([](FBREPORTVALID& dialog) {
    tp::Click(dialog.UnselectAllCommand);
    tp::Click(dialog.OkCommand);
  });
  platform::TheForm<FBREPORTVALID>().ShowModal();
  // This covers team 9 too, which the first Ok had included, so Ok also clears old flags.
  for (long t = 1; t <= 192; ++t) EXPECT_EQ(rep.TeamIncluded[t], 0) << t;
}

}  // namespace
}  // namespace zentor
