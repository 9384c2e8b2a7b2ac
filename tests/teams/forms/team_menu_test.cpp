// The team list driven as a user would: the locations by division on both pages, choosing a
// location by clicking its row, the refusals of each command, erasing a team and naming the
// league and its divisions.
#include "teams/forms/team_menu.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <string>
#include <vector>

#include "model/settings_files.h"
#include "platform/screenshot.h"
#include "platform/testing_platform.h"
#include "teams/forms/teams_ui_test.h"

namespace zentor {
namespace {

namespace tp = platform::testing_platform;
using platform::MsgResult;
using platform::TheForm;
using testing_teams::MiscOnFile;
using testing_teams::NameOnFile;
using testing_teams::PlayersOnFile;
using testing_teams::TeamOnFile;

class TeamMenuTest : public testing_teams::TeamsUiTest {
 protected:
  // Show returns while the window stays open, so a test can go on clicking through the returned
  // reference.
  TEAMMENU& Open() {
    auto& form = TheForm<TEAMMENU>();
    form.Show();
    return form;
  }
};

TEST_F(TeamMenuTest, ShowsTheLocationsByDivisionOnTwoPages) {
  auto& form = Open();
  EXPECT_EQ(form.Caption(), "Organize Teams and Rosters");
  EXPECT_EQ(form.LEAGUELABEL.Text(), "Fixture League");
  EXPECT_EQ(form.DIRLABEL.Caption(), folder_.string());
  EXPECT_EQ(form.DivLabel(1).Text(), "Harbor Division");
  EXPECT_EQ(form.DivLabel(2).Text(), "Ridge Division");
  // Division 1 holds 1..8 and division 2 17..24; divisions 7..9 share 49..84 twelve apiece.
  EXPECT_EQ(Rows(form.TeamList(1)),
            (std::vector<std::string>{"Harbor City", "Lakeview", "Pinecrest", "Red Rock", "", "", "", ""}));
  // Grids count from 1 and rows from 0. Grid 2 starts at location 17, not 9, because 9..16 belong
  // to division 4; Stonebridge in row 0 is therefore location 17 and Ironton in row 3 is location
  // 20.
  EXPECT_EQ(Rows(form.TeamList(2)),
            (std::vector<std::string>{"Stonebridge", "Fairport", "Elmwood", "Ironton", "", "", "", ""}));
  EXPECT_EQ(form.TeamList(4).Rows(), 8);
  EXPECT_EQ(form.TeamList(7).Rows(), 12);
  // The grids drop their scroll bars once the pending layout has run.
  QCoreApplication::processEvents();
  platform::Screenshot(form);

  tp::ClickTab(form.SSTab1, 1);
  // The second page has twelve rows in each of its nine grids, so a location is 85 + 12 x (grid -
  // 1) + row. Grid 1 row 0 gives 85 and grid 9 row 11 gives 85 + 96 + 11 = 192.
  for (int g = 1; g <= 9; ++g) EXPECT_EQ(form.TeamList(g).Rows(), 12);
  EXPECT_EQ(State().teams.TeamRangeFirst, 85);
  QCoreApplication::processEvents();
  platform::Screenshot(form, "page2");
}

TEST_F(TeamMenuTest, ClickingARowChoosesItsLocation) {
  auto& form = Open();
  // Pages and rows count from 0, grids from 1. On the first page the start depends on the
  // division: grid 4 row 3 is 9 + 3 = 12, while grid 9 begins at 73, so its row 11 is 84.
  const struct {
    int page, grid, row;
    long team;
  } cases[] = {{0, 4, 3, 12}, {0, 2, 3, 20}, {0, 1, 0, 1}, {0, 9, 11, 84}, {1, 1, 0, 85}, {1, 9, 11, 192}};
  for (const auto& c : cases) {
    // The tab is clicked only when the page changes, so the cases of one page follow each other
    // without a reset and each click has to replace the choice made before it.
    if (form.SSTab1.Tab() != c.page) tp::ClickTab(form.SSTab1, c.page);
    tp::ClickCell(form.TeamList(c.grid), c.row, 0);
    EXPECT_EQ(State().sel.TeamNumber, c.team) << c.page << " " << c.grid << " " << c.row;
  }
}

TEST_F(TeamMenuTest, CommandsWithoutAFittingLocationAreRefused) {
  auto& form = Open();
  // Nothing chosen yet.
  const struct {
    platform::CommandButton* button;
    const char* message;
    const char* title;
  } unchosen[] = {
      {&form.CREATETEAM, "You must select a blank location for a team.", "Invalid choice!"},
      {&form.MODIFYTEAM, "You must select a team to modify.", "Invalid choice!"},
      {&form.ERASETEAM, "There is not a team here", "Erase Team"},
      {&form.RELOCATETEAM, "You must select a blank location for a team.", "Invalid choice!"},
      {&form.IMPORTCommand, "You must select a location for an imported team!", "Import Team"},
      {&form.TEAMROSTER, "You must select a team.", "Invalid choice!"},
  };
  for (const auto& c : unchosen) {
    // The answer is queued before the click because the message comes up while the click is still
    // being handled.
    tp::AnswerMessage(MsgResult::Ok, c.message);
    tp::Click(*c.button);
    EXPECT_EQ(tp::Shown().back().title, c.title) << c.message;
  }

  // A team at location 2.
  tp::ClickCell(form.TeamList(1), 1, 0);
  tp::AnswerMessage(MsgResult::Ok, "There is already a team here!");
  tp::Click(form.CREATETEAM);
  tp::AnswerMessage(MsgResult::Ok, "There is already a team here!");
  // Create and import refuse a taken location with the same text, so the title is what shows that
  // this message came from the import.
  tp::Click(form.IMPORTCommand);
  EXPECT_EQ(tp::Shown().back().title, "Import Team");

  // An empty location 6.
  tp::ClickCell(form.TeamList(1), 5, 0);
  // Modify and relocate word an empty location differently from no choice at all, whereas the text
  // expected from erase is the same in both situations.
  tp::AnswerMessage(MsgResult::Ok, "No Team Exists Here!");
  tp::Click(form.MODIFYTEAM);
  tp::AnswerMessage(MsgResult::Ok, "There is not a team here!");
  tp::Click(form.RELOCATETEAM);
  tp::AnswerMessage(MsgResult::Ok, "There is not a team here");
  tp::Click(form.ERASETEAM);
  tp::AnswerMessage(MsgResult::Ok, "You Must Select A Team To Work With!");
  tp::DoubleClickCell(form.TeamList(1), 5, 0);

  // Switching pages forgets the chosen location.
  tp::ClickCell(form.TeamList(1), 0, 0);
  tp::ClickTab(form.SSTab1, 1);
  tp::ClickTab(form.SSTab1, 0);
  tp::AnswerMessage(MsgResult::Ok, "You must select a team to modify.");
  tp::Click(form.MODIFYTEAM);
}

TEST_F(TeamMenuTest, ErasingTakesTwoYesAnswersAndLeavesTheTeamFiles) {
  auto& form = Open();
  tp::ClickCell(form.TeamList(1), 3, 0);
  ASSERT_EQ(State().sel.TeamNumber, 4);
  tp::AnswerMessage(MsgResult::No, "Erase Red Rock!");
  tp::Click(form.ERASETEAM);
  EXPECT_EQ(tp::Shown().back().title, "Erase Team");
  // A No at the second question must stop the command as surely as a No at the first. The file and
  // the grid are read only after both attempts.
  tp::AnswerMessage(MsgResult::Yes, "Erase Red Rock!");
  tp::AnswerMessage(MsgResult::No, "Are you sure...erase Red Rock?");
  tp::Click(form.ERASETEAM);
  EXPECT_EQ(NameOnFile(4), "Red Rock");
  EXPECT_EQ(form.TeamList(1).TextMatrix(3, 0), "Red Rock");

  tp::AnswerMessage(MsgResult::Yes, "Erase Red Rock!");
  tp::AnswerMessage(MsgResult::Yes, "Are you sure...erase Red Rock?");
  tp::Click(form.ERASETEAM);
  EXPECT_EQ(NameOnFile(4), "");
  EXPECT_EQ(form.TeamList(1).TextMatrix(3, 0), "");
  // Only the entry in the list of names goes. The team record still carries its city and the
  // players are still on file, so a location with an empty name can have old team files behind it.
  EXPECT_EQ(Trim(TeamOnFile(4).City.str()), "Red Rock");
  EXPECT_FALSE(PlayersOnFile(4).empty());
}

TEST_F(TeamMenuTest, LeagueAndDivisionNamesTypedOnEitherPageAreSavedOnExit) {
  auto& form = Open();
  tp::ClickTab(form.SSTab1, 1);
  // The box is emptied first so that the typed text is all it holds. Box 12 belongs to the third
  // grid of the second page, since that page starts with division 10.
  form.DivLabel(12).SetText("");
  tp::TypeText(form.DivLabel(12), "  Mountain  ");
  // The second page's text has not been saved by a command yet, so it must survive the switch back
  // and still be there when the exit button saves both pages.
  tp::ClickTab(form.SSTab1, 0);
  form.DivLabel(1).SetText("");
  tp::TypeText(form.DivLabel(1), "Coastal");
  form.LEAGUELABEL.SetText("");
  tp::TypeText(form.LEAGUELABEL, " Renamed League ");
  tp::Click(form.EXITTEAMMENU);
  EXPECT_FALSE(form.Visible());

  auto& s = State();
  // The names in memory are wiped before loading, otherwise the checks could pass on values the
  // form left there. The comparisons trim what was loaded, so they hold whether or not the typed
  // blanks reach the files.
  s.tables.DivisionNames[1] = s.tables.DivisionNames[12] = "";
  s.settings.LeagueName = "";
  LoadDivisionNames();
  LoadLeagueRules();
  EXPECT_EQ(Trim(s.tables.DivisionNames[1]), "Coastal");
  EXPECT_EQ(Trim(s.tables.DivisionNames[12]), "Mountain");
  EXPECT_EQ(Trim(s.tables.DivisionNames[2]), "Ridge Division");
  EXPECT_EQ(Trim(s.settings.LeagueName), "Renamed League");
}

}  // namespace
}  // namespace zentor
