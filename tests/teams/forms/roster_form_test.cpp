// The roster screen on a fixture team, driven as a coach would: the grid by position page, the
// lineups and depth charts, player commands with their questions, refusals, and Ok saving.
#include "teams/forms/roster_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/forms/game_form.h"
#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/record_file.h"
#include "model/team_files.h"
#include "platform/screenshot.h"
#include "platform/testing_platform.h"
#include "teams/forms/roster_links.h"
#include "teams/forms/team_menu.h"
#include "teams/forms/teams_ui_test.h"
#include "teams/roster_codes.h"
#include "teams/roster_ops.h"
#include "teams/roster_state.h"

namespace zentor {
namespace {

namespace tp = platform::testing_platform;
using platform::MsgResult;
using platform::TheForm;

// Works the roster screen through its tabs, grid, lists and menus, and checks the form, the team
// held in slot 1 and the files on disk. SetUp selects and loads team 1 before a test shows the
// form. Column 0 of the grid holds the player's number at width 0, and tests read it to get from a
// row to the record. Replies to message boxes are queued ahead of the action that raises them, and
// an empty tp::Failures() shows that the boxes came as expected. Other windows are reached through
// link functions, which tests replace with their own.
class RosterFormTest : public testing_teams::TeamsUiTest {
 protected:
  void SetUp() override {
    TeamsUiTest::SetUp();
    // The shared roster state outlives the form, so a platoon or section picked in an earlier test
    // would carry over without this.
    ResetRosterShared();
    auto& s = State();
    s.play.FormMode = "ROSTER";
    s.game.GameInProgress = "N";
    // LoadTeam takes the team and its slot from the selection, so these are set before it is
    // called.
    s.sel.TeamNumber = 1;
    s.sel.TeamSlot = 1;
    s.sel.SlotTeam[1] = 1;
    LoadTeam();
  }
  void TearDown() override {
    // Drops every roster link at once. One test installs a lambda that refers to its own local
    // variables, and it must not be callable after that test ends.
    RosterWindows() = RosterLinks{};
    TeamsUiTest::TearDown();
  }
  // The grid row of player p, or -1.
  static int RowOf(const platform::Grid& grid, long p) {
    // Row 0 holds the headings, so the search starts at 1.
    for (int r = 1; r < grid.Rows(); ++r)
      if (grid.TextMatrix(r, 0) == NumText(p)) return r;
    return -1;
  }
  // The size stands in for a count of free agents: 0 before a release, 695 after one.
  static std::uint64_t AgentBytes() { return FileSize(LeagueFile(kAgentsFile)); }
};

TEST_F(RosterFormTest, ShowsTheTeamByPageWithItsLineupsDepthAndPayroll) {
  auto& f = TheForm<ROSTERFORM>();
  f.Show();
  const auto& team = State().slots.TeamRec[1];
  EXPECT_EQ(f.Caption(), " " + NumText(team.BaseYear) + " " + Trim(team.City.str()) + " " +
                             Trim(team.Nickname.str()) + " Roster");
  EXPECT_EQ(f.TeamButton.Caption(), Trim(team.City.str()));
  EXPECT_EQ(f.ROSTERTAB.Tabs(), 10);
  EXPECT_GT(f.Grid.Rows(), 3);
  EXPECT_EQ(f.Grid.ColWidth(0), 0);
  EXPECT_EQ(f.Grid.TextMatrix(0, 4), "Name");
  EXPECT_EQ(f.OffenseList.ListCount(), 7);
  EXPECT_EQ(f.DefenseList.List(2), "Nickel");
  EXPECT_EQ(f.List9.ListCount(), 11);
  EXPECT_NE(f.OffenseRatingLabel.Caption(), "");
  EXPECT_EQ(f.PLAYERCOUNTLABEL.Caption(), NumText(CountTeamPlayers(1, 1)) + " players on the roster");
  EXPECT_EQ(f.SALARYLABEL.Caption(), "");  // the fixture league has no salary cap
  platform::Screenshot(f);

  // Every page lists players in its own order; the QB page by pass attempts.
  tp::ClickTab(f.ROSTERTAB, 1);
  // Stops the test here if the page has no player rows, since the next checks are about their
  // order.
  ASSERT_GT(f.Grid.Rows(), 1);
  EXPECT_EQ(f.Grid.TextMatrix(0, 17), "Rate");
  // Compares each row with the one above it, equal values allowed. The text is turned into numbers
  // because as strings "99" would sort above "100".
  for (int r = 2; r < f.Grid.Rows(); ++r)
    EXPECT_GE(std::stol(f.Grid.TextMatrix(r - 1, 1)), std::stol(f.Grid.TextMatrix(r, 1)));
  platform::Screenshot(f, "qb");
  // Every page shows its headings and figures whole in their columns.
  for (int page = 0; page < f.ROSTERTAB.Tabs(); ++page) {
    tp::ClickTab(f.ROSTERTAB, page);
    // The result lists the cells whose text does not fit, so a failure prints the cells as well as
    // the page.
    EXPECT_EQ(tp::CutCells(f.Grid), std::vector<std::string>{}) << "page " << page;
  }
  tp::ClickTab(f.ROSTERTAB, 9);
  // Names run upwards here and are compared as plain text, unlike the attempts above.
  for (int r = 2; r < f.Grid.Rows(); ++r) EXPECT_LE(f.Grid.TextMatrix(r - 1, 4), f.Grid.TextMatrix(r, 4));

  tp::ClickTab(f.SSTab1, 1);
  EXPECT_EQ(State().play.LineupSide, "D");
  platform::Screenshot(f, "defense");
  tp::ClickTab(f.SSTab1, 2);
  EXPECT_EQ(State().play.LineupSide, "S");
  // Searching backwards from position 0 can match just at the start, so a result of 0 means the
  // line begins with "Kicker: ".
  EXPECT_EQ(f.List9.List(0).rfind("Kicker: ", 0), 0u);
  platform::Screenshot(f, "special");

  tp::ClickTab(f.MasterTab, 1);
  EXPECT_EQ(f.DepthGrid.Rows(), 11);
  EXPECT_EQ(f.DepthGrid.TextMatrix(1, 0), "1");
  platform::Screenshot(f, "depth");
  tp::Click(f.PLAYGAME);
  EXPECT_FALSE(f.Visible());
  EXPECT_TRUE(tp::Failures().empty());
}

TEST_F(RosterFormTest, ReleasingAsksFirstAndSendsThePlayerToTheFreeAgents) {
  auto& f = TheForm<ROSTERFORM>();
  f.Show();
  // Nobody chosen: a message and nothing else.
  tp::AnswerMessage(MsgResult::Ok, "select a player");
  tp::ChooseMenu(f.RELEASEPLAYER);
  EXPECT_EQ(AgentBytes(), 0u);

  // The number is read now because after the release the player's row is gone and row 1 shows
  // somebody else.
  const long p = std::stol(f.Grid.TextMatrix(1, 0));
  tp::ClickCell(f.Grid, 1, 4);
  EXPECT_EQ(State().net.SelectedRosterRow, p);
  const std::string name = Trim(State().slots.PlayerBio(p, 1).ShortName.str());
  // Expecting the short name in the box shows that the question is about the player who was
  // clicked.
  tp::AnswerMessage(MsgResult::No, name);
  tp::ChooseMenu(f.RELEASEPLAYER);
  EXPECT_EQ(AgentBytes(), 0u);
  // Clicked again so that a player is chosen for the second try, whatever the No did to the
  // selection.
  tp::ClickCell(f.Grid, 1, 4);
  tp::AnswerMessage(MsgResult::Yes, name);
  tp::ChooseMenu(f.RELEASEPLAYER);
  EXPECT_EQ(AgentBytes(), 695u);
  EXPECT_EQ(RowOf(f.Grid, p), -1);
  // The released player's record can still be read from the slot; its TeamByte has gone from the
  // team's number to 255.
  EXPECT_EQ(State().slots.PlayerBio(p, 1).TeamByte, 255);
  EXPECT_EQ(tp::Shown().back().style, platform::kYesNo | platform::kCritical);

  // Ok writes the team: the released player is no longer on file.
  tp::Click(f.PLAYGAME);
  EXPECT_EQ(testing_teams::PlayersOnFile(1).count(p), 0u);
  EXPECT_TRUE(tp::Failures().empty());
}

TEST_F(RosterFormTest, RefusalsChangeNothing) {
  auto& s = State();
  auto& f = TheForm<ROSTERFORM>();
  f.Show();
  tp::AnswerMessage(MsgResult::Ok, "Salary cap not in use!");
  tp::ChooseMenu(f.SALARYREPORT);
  tp::AnswerMessage(MsgResult::Ok, "Salary cap not in use!");
  tp::ChooseMenu(f.RESETSALARIES);
  // Screens not built yet say so.
  tp::AnswerMessage(MsgResult::Ok, "not available yet");
  tp::ChooseMenu(f.CREATEPLAYER);

  // A full team refuses a new player before anything changes.
  for (long q = 1; q <= 75; ++q) {
    auto& bio = s.slots.PlayerBio(q, 1);
    // Places already held by team 1 keep their players; the rest are given a team number and a
    // name until all 75 are taken.
    if (bio.TeamByte != 1) {
      bio.TeamByte = 1;
      bio.ShortName = "Extra";
    }
  }
  // Raised along with the records, because loops over a slot run from 1 to RosterSize and would
  // miss the added players.
  s.slots.RosterSize[1] = 75;
  tp::AnswerMessage(MsgResult::Ok, "This team is full!");
  tp::ChooseMenu(f.CREATEPLAYER);
  tp::AnswerMessage(MsgResult::Ok, "This team is full!");
  tp::ChooseMenu(f.DRAFTPLAYER);
  // A refused command must not leave the form in the mode for creating a player.
  EXPECT_EQ(s.play.FormMode, "ROSTER");

  // Fewer than 20 players: no autofill.
  s.slots.RosterSize[1] = 19;
  // 19 is one short of the limit named in the message.
  tp::AnswerMessage(MsgResult::Ok, "at least 20");
  tp::Click(f.Command3);
  EXPECT_EQ(tp::Shown().back().style, platform::kCritical);
  EXPECT_TRUE(tp::Failures().empty());
}

TEST_F(RosterFormTest, ALineupPlaceThatDoesNotFitIsAskedAboutAndRefusedOnNo) {
  auto& s = State();
  auto& f = TheForm<ROSTERFORM>();
  f.Show();
  tp::ClickTab(f.ROSTERTAB, 1);  // quarterbacks
  const long qb = std::stol(f.Grid.TextMatrix(1, 0));
  tp::ClickCell(f.Grid, 1, 4);
  tp::ClickItem(f.OffenseList, 2);  // platoon 3
  // List items count from 0 and platoons from 1, so item 2 selects platoon 3.
  EXPECT_EQ(RosterShared().SelectedPlatoon, 3);
  // List9 rows count from 0 and lineup places from 1: row 8, double-clicked below, is place 9. Its
  // present player is kept to show that No leaves him there.
  const long centre = s.slots.OffenseLineups(1, 9, 3);
  tp::AnswerMessage(MsgResult::No, "does not play");
  tp::DoubleClickItem(f.List9, 8);
  EXPECT_EQ(s.slots.OffenseLineups(1, 9, 3), centre);
  for (const auto& failure : tp::Failures()) ADD_FAILURE() << failure;
  // back() on an empty list is undefined, so the test stops here if no box was shown.
  ASSERT_FALSE(tp::Shown().empty());
  EXPECT_EQ(tp::Shown().back().style, platform::kYesNo | platform::kCritical);

  // At quarterback he fits, and in platoon 3 only that platoon changes.
  tp::DoubleClickItem(f.List9, 5);
  // Row 5 of List9 is place 6 by the same shift.
  EXPECT_EQ(s.slots.OffenseLineups(1, 6, 3), qb);
  EXPECT_NE(f.List9.List(5).find(Trim(s.slots.PlayerBio(qb, 1).ShortName.str())), std::string::npos);

  // An injured player is refused with his name.
  s.slots.PlayerBio(qb, 1).InjuryGames = 2;
  tp::AnswerMessage(MsgResult::Ok, "is not available");
  tp::DoubleClickItem(f.List9, 5);
  EXPECT_TRUE(tp::Failures().empty());
}

TEST_F(RosterFormTest, PlayerEditorCommandsPrepareTheModeAndTheLinkOpensIt) {
  auto& s = State();
  std::string mode;
  long statset = 0, player = 0;
  RosterWindows().ShowPlayerEditor = [&] {
    // The values are copied at the moment the editor would open; by the time the menu command
    // returns, FormMode is "ROSTER" again.
    mode = s.play.FormMode;
    statset = s.sel.StatSet;
    player = s.sel.LoopIndex;
  };
  auto& f = TheForm<ROSTERFORM>();
  f.Show();
  tp::ChooseMenu(f.CREATEPLAYER);
  EXPECT_EQ(mode, kCreatePlayerMode);
  EXPECT_EQ(statset, 1);
  const long p = std::stol(f.Grid.TextMatrix(2, 0));
  tp::ClickCell(f.Grid, 2, 4);
  tp::ChooseMenu(f.MODIFYPLAYERMENU);
  EXPECT_EQ(mode, kModifyPlayerMode);
  EXPECT_EQ(player, p);
  EXPECT_EQ(s.play.FormMode, "ROSTER");
  EXPECT_TRUE(tp::Failures().empty());
}

TEST_F(RosterFormTest, InAGameTheRosterCommandsAreOffAndOkConfirmsTheLineups) {
  auto& s = State();
  // Replaces the mode from SetUp before Show, so the form comes up with its commands already set
  // for a game.
  s.play.FormMode = kGameLineupMode;
  auto& f = TheForm<ROSTERFORM>();
  f.Show();
  EXPECT_FALSE(f.CREATEPLAYER.Enabled());
  EXPECT_FALSE(f.EDITROSTER.Enabled());
  EXPECT_TRUE(f.VIEWPLAYERMENU.Enabled());
  tp::AnswerMessage(MsgResult::Ok, "during a game");
  tp::ChooseMenu(f.WEEKOFF);
  tp::Click(f.PLAYGAME);
  EXPECT_EQ(s.net.LineupsConfirmed, "Y");
  // Ok hands over to the game through these two values: the confirmation flag and the mode, which
  // goes from the lineup mode to "GAME".
  EXPECT_EQ(s.play.FormMode, "GAME");
  EXPECT_FALSE(f.Visible());
  EXPECT_TRUE(tp::Failures().empty());
}

TEST_F(RosterFormTest, TheTeamListOpensTheInstalledScreen) {
  // InstallRosterForm replaces this link and TearDown does not restore it, so it is kept here and
  // put back by hand below.
  const auto game_link = GameFormWindows().ShowRosterForm;
  InstallRosterForm();
  EXPECT_TRUE(static_cast<bool>(GameFormWindows().ShowRosterForm));
  GameFormWindows().ShowRosterForm = game_link;
  ASSERT_TRUE(static_cast<bool>(TeamMenuWindows().ShowRosterForm));
  // The click closes the modal form; without it the ShowRosterForm call below would not return.
  tp::AnswerModal<ROSTERFORM>([](ROSTERFORM& f) { tp::Click(f.PLAYGAME); });
  TeamMenuWindows().ShowRosterForm();
  // No steps left means the queued lambda was used, so the link did open a ROSTERFORM.
  EXPECT_EQ(tp::StepsLeft(), 0u);
  EXPECT_TRUE(tp::Failures().empty());
  // Cleared by hand because TearDown resets just the roster links, not those of the team menu.
  TeamMenuWindows().ShowRosterForm = nullptr;
}

}  // namespace
}  // namespace zentor
