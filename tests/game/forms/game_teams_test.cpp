// The team selection offscreen on the fixture league: its grids and captions, taking teams for
// the two sides, the refusals of Play, and an exhibition played unseen to its booked score.
#include "game/forms/game_teams.h"

#include <gtest/gtest.h>

#include <string>

#include "game/forms/game_setup_form.h"
#include "game/forms/setup_ui.h"
#include "league/forms/rules_menu.h"
#include "platform/screenshot.h"
#include "platform/testing_platform.h"

namespace zentor {
namespace {

namespace tp = platform::testing_platform;
using platform::MsgResult;

class GameTeamsTest : public testing_setup::SetupUiTest {
 protected:
  GAMETEAMS& Open() {
    auto& form = platform::TheForm<GAMETEAMS>();
    form.Show();
    return form;
  }
  // Presses a row of a team grid, then the side's button.
  static void Take(GAMETEAMS& f, int grid, int row, platform::CommandButton& side) {
    tp::ClickCell(f.TeamList(grid), row, 0);
    tp::Click(side);
  }
};

TEST_F(GameTeamsTest, GridsAndCaptionsShowTheLeague) {
  MenuStartsGame("E", false);
  auto& f = Open();
  EXPECT_EQ(f.Caption(), "Zentor Team Selection");
  EXPECT_EQ(f.LEAGUETEXT.Caption(), "Fixture League");
  EXPECT_EQ(f.PLAYERTEXT.Caption(), " " + folder_.string() + " ");
  EXPECT_EQ(f.DivLabel(1).Text(), "Harbor Division");
  EXPECT_EQ(f.DivLabel(2).Text(), "Ridge Division");
  EXPECT_EQ(f.SSTab1.Tab(), 0);
  EXPECT_TRUE(f.Option2.Value());  // an exhibition
  // Teams 1..4 fill the first grid, 17..20 the second; empty team numbers leave empty rows.
  EXPECT_EQ(f.TeamList(1).Rows(), 8);
  EXPECT_EQ(f.TeamList(7).Rows(), 12);
  EXPECT_EQ(f.TeamList(1).TextMatrix(0, 0), State().tables.TeamNames[1]);
  EXPECT_EQ(f.TeamList(2).TextMatrix(3, 0), State().tables.TeamNames[20]);
  EXPECT_EQ(f.TeamList(1).TextMatrix(4, 0), "");
  EXPECT_EQ(f.TeamList(4).TextMatrix(0, 0), "");
  testing_setup::Settle();
  platform::Screenshot(f);

  // The second tab: divisions 10..18, each caption over the grid of its own teams.
  tp::ClickTab(f.SSTab1, 1);
  EXPECT_EQ(State().play.TeamSelectTab, 1);
  for (int grid = 1; grid <= 9; ++grid) {
    EXPECT_EQ(f.TeamList(grid).Rows(), 12);
    const platform::TextBox& caption = f.DivLabel(9 + grid);
    EXPECT_EQ(caption.Left(), f.TeamList(grid).Left()) << grid;
    EXPECT_LT(caption.Top(), f.TeamList(grid).Top()) << grid;
    EXPECT_TRUE(caption.Widget()->isVisible()) << grid;
  }
  EXPECT_FALSE(f.DivLabel(1).Widget()->isVisible());
  EXPECT_EQ(f.SSTab1.TabCaption(1), "Divisions 10-18");
  testing_setup::Settle();
  platform::Screenshot(f, "second-tab");
  // The league's name opens its rules and names; back on the screen its activation shows the
  // first tab again.
  tp::AnswerModal<RULESMENU>([](RULESMENU& rules) { rules.Hide(); });
  tp::Click(f.LEAGUETEXT);
  EXPECT_EQ(f.SSTab1.Tab(), 0);
  EXPECT_EQ(f.TeamList(1).TextMatrix(0, 0), State().tables.TeamNames[1]);
}

TEST_F(GameTeamsTest, SideButtonsTakeTheTeamsAndARepaintDropsThem) {
  MenuStartsGame("L", false);
  RecordFile teams(LeagueFile(kTeamsFile), kTeamRecordLength);
  TeamRecord r = teams.Read<TeamRecord>(18);
  r.Wins = 9;
  r.Losses = 6;
  r.Ties = 1;
  teams.Write(18, r);

  auto& f = Open();
  EXPECT_TRUE(f.Option1.Value());  // a league game
  tp::Click(f.Command1);           // nothing pressed yet: nothing taken
  EXPECT_EQ(f.Command1.Caption(), "&Visitor");
  Take(f, 1, 2, f.Command1);
  Take(f, 2, 1, f.Command2);
  EXPECT_EQ(f.Command1.Caption(), State().tables.TeamNames[3]);
  EXPECT_EQ(f.Command2.Caption(), State().tables.TeamNames[18] + " 9-6-1");
  EXPECT_EQ(State().play.SelectedVisitorTeam, 3);
  EXPECT_EQ(State().play.SelectedHomeTeam, 18);
  testing_setup::Settle();
  platform::Screenshot(f, "chosen");

  f.Hide();
  f.Show();
  EXPECT_EQ(f.Command1.Caption(), "&Visitor");
  EXPECT_EQ(f.Command2.Caption(), "&Home");
  EXPECT_EQ(State().play.SelectedVisitorTeam, 0);
  EXPECT_EQ(State().play.SelectedHomeTeam, 0);
}

TEST_F(GameTeamsTest, PlayNeedsTwoDifferentTeams) {
  MenuStartsGame("E", false);
  auto& f = Open();
  Take(f, 1, 0, f.Command1);
  tp::AnswerMessage(MsgResult::Ok, "You must select two teams for a game!");
  tp::Click(f.Command4);
  Take(f, 1, 0, f.Command2);
  tp::AnswerMessage(MsgResult::Ok, "Visiting and Home teams must be different!");
  tp::PressKey(f, 13);  // Enter presses Play
  // An empty row of the grid is no team.
  Take(f, 1, 6, f.Command2);
  tp::AnswerMessage(MsgResult::Ok, "You must select two teams for a game!");
  tp::Click(f.Command4);
  EXPECT_TRUE(f.Visible());
  for (const auto& prompt : tp::Shown()) EXPECT_EQ(prompt.title, "Invalid Game Information");
}

TEST_F(GameTeamsTest, CancelAndTheCloseBoxGiveUpTheGame) {
  MenuStartsGame("E", false);
  auto& f = Open();
  tp::PressKey(f, 27);  // Escape presses Cancel
  EXPECT_FALSE(f.Visible());
  EXPECT_EQ(State().game.GameInProgress, "N");
  MenuStartsGame("E", false);
  f.Show();
  tp::CloseBox(f);
  EXPECT_FALSE(f.Visible());
  EXPECT_EQ(State().game.GameInProgress, "N");
}

}  // namespace
}  // namespace zentor
