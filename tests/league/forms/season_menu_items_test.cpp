// The main menu's Schedule, Rules, Playoffs and Stadiums items open their screens modally
// over the fixture league, as a user reaches them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "league/forms/main_menu.h"
#include "league/forms/park_form.h"
#include "league/forms/playoffs.h"
#include "league/forms/rules_menu.h"
#include "league/forms/schedule_menu.h"
#include "model/file_problems.h"
#include "model/league_state.h"
#include "platform/testing_platform.h"
#include "platform/ui_test.h"
#include "support/fixture_league.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;
namespace tp = platform::testing_platform;
using platform::TheForm;

// Runs each test against a fresh fixture league in its own temporary folder with the main menu
// showing. A test first registers its answer to the coming form through AnswerModal and only then
// calls Choose, because Choose does not return until the modal form has been closed.
class SeasonMenuItemsTest : public platform::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ResetLeagueState();
    TakeFileProblems();
    folder_ = fixture::TempFolder("SeasonMenuItems");
    fixture::WriteFixtureLeague(folder_);
    SetProgramExit([] {});
    TheForm<MAINMENU>().Show();
  }
  void TearDown() override {
    UiTest::TearDown();
    SetProgramExit(nullptr);
    // The error_code overload keeps a folder that cannot be removed from throwing out of TearDown.
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  static void Choose(const char* item) { tp::ChooseMenu(TheForm<MAINMENU>().Ctl<platform::MenuItem>(item)); }

  fs::path folder_;
};

TEST_F(SeasonMenuItemsTest, TheScheduleOpensOnWeekOneOfTheStoredSchedule) {
  // Both values are deliberately wrong beforehand: week 1 and 28 games can only appear if opening
  // the form resets the week and reads the stored schedule.
  State().play.ScheduleWeek = 6;
  State().tables.ScheduleCount = 0;
  tp::AnswerModal<SCHEDULEMENU>([](SCHEDULEMENU& form) {
    EXPECT_EQ(form.WeekLabel.Caption(), "Week: 1");
    EXPECT_EQ(form.GameCountLabel.Caption(), " 28 Games");
    tp::Click(form.CancelCommand);
  });
  Choose("SCHEDULELEAGUE");
}

TEST_F(SeasonMenuItemsTest, TheRulesOpenWithTheLeaguesRulesRead) {
  // Zeroed so that the 1998 in the form must come from the league's stored rules.
  State().settings.RulesYear = 0;
  tp::AnswerModal<RULESMENU>([](RULESMENU& form) {
    EXPECT_EQ(form.Text1.Text(), " 1998");
    tp::Click(form.CancelCommand);
  });
  Choose("RULES");
}

TEST_F(SeasonMenuItemsTest, ThePlayoffsOpenAsAPlayoffSetUpThatExitEnds) {
  tp::AnswerModal<FBPLAYOFFS>([](FBPLAYOFFS& form) {
    EXPECT_EQ(State().tables.PlayoffGame, "Y");
    EXPECT_EQ(State().game.GameInProgress, "Y");
    EXPECT_EQ(form.TeamList(1).ListCount(), 9);
    tp::Click(form.Command1);
  });
  Choose("PLAYOFFMENU");
  // The flag was "Y" while the form was open, so closing it with Command1 is what ends the set-up.
  EXPECT_EQ(State().game.GameInProgress, "N");
}

TEST_F(SeasonMenuItemsTest, TheStadiumEditorIsBuiltAnewForEachOpening) {
  tp::AnswerModal<PARKFORM>([](PARKFORM& form) {
    EXPECT_EQ(form.PARKLIST.ListCount(), 2);  // stadium 1 first, then every stadium
    // Adding and then cancelling must leave nothing behind: the second opening again lists 2
    // entries and stands on stadium 1.
    tp::Click(form.AddCommand);
    tp::Click(form.CancelCommand);
  });
  Choose("PARKS");
  EXPECT_FALSE(platform::FormExists<PARKFORM>());
  tp::AnswerModal<PARKFORM>([](PARKFORM& form) {
    EXPECT_EQ(form.PARKLIST.ListCount(), 2);
    EXPECT_EQ(form.CurrentPark(), 1);
    tp::Click(form.CancelCommand);
  });
  Choose("PARKS");
}

}  // namespace
}  // namespace zentor
