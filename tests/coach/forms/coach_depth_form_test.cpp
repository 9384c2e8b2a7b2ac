// The depth-chart screen on a fixture team: built, edited by hand and cleared, then read back
// from the team's files.
#include "coach/forms/coach_depth_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coach/coach_depth_edit.h"
#include "league/forms/league_ui_test.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/team_files.h"
#include "platform/screenshot.h"
#include "platform/testing_platform.h"

namespace zentor {
namespace {

namespace tp = platform::testing_platform;
using platform::MsgResult;
using platform::TheForm;

class CoachDepthFormTest : public testing_league::LeagueUiTest {
 protected:
  void SetUp() override {
    LeagueUiTest::SetUp();
    State().sel.TeamSlot = 1;
    State().sel.TeamNumber = 1;
    State().sel.SlotTeam[1] = 0;  // outside a game, as the roster screen leaves it
  }
  static Byte Grade(long player, long chart) {
    return State().slots.PlayerDepthRec(player, 1).DepthRanks[chart];
  }
  // Saves the team and loads it again from its files.
  static void SaveAndReload() {
    SaveTeam();
    State().slots.PlayerDepthRec.clear();
    LoadTeam();
  }
  static long FirstWithCode(const std::string& code) {
    for (long p = 1; p <= State().slots.RosterSize[1]; ++p)
      if (Trim(State().slots.PlayerBio(p, 1).OffPositionCode.str()) == code) return p;
    return 0;
  }
  static int RowOf(const FBCoachDepthChart& f, long player) {
    for (std::size_t i = 0; i < f.Players().size(); ++i)
      if (f.Players()[i] == player) return static_cast<int>(i);
    return -1;
  }
};

TEST_F(CoachDepthFormTest, BuildEditAndClearReadBackFromTheFiles) {
  auto& f = TheForm<FBCoachDepthChart>();
  f.Show();
  ASSERT_EQ(f.PlayerList.ListCount(), State().slots.RosterSize[1]);
  EXPECT_EQ(f.Grid.TextMatrix(0, 1), "Quarterback");
  EXPECT_EQ(f.Grid.TextMatrix(10, 0), "10");

  // Computer: asked first; No changes nothing.
  State().slots.PlayerDepthRec.clear();
  f.RedrawCoachDepth();
  tp::AnswerMessage(MsgResult::No);
  tp::Click(f.Command3);
  EXPECT_EQ(f.Grid.TextMatrix(1, 1), "");
  tp::AnswerMessage(MsgResult::Yes);
  tp::Click(f.Command3);
  const std::string first_qb = f.Grid.TextMatrix(1, 1);
  EXPECT_NE(first_qb, "");
  platform::Screenshot(f);
  SaveAndReload();
  f.RedrawCoachDepth();
  EXPECT_EQ(f.Grid.TextMatrix(1, 1), first_qb);

  // A cell with no player chosen: a message, nothing else.
  tp::AnswerMessage(MsgResult::Ok);
  tp::ClickCell(f.Grid, 1, 1);
  EXPECT_EQ(f.Grid.TextMatrix(1, 1), first_qb);

  // A wide receiver placed third on the receivers' chart replaces the holder of that place
  // only; placed again, only the later place stays.
  const long wr = FirstWithCode("WR");
  ASSERT_NE(wr, 0);
  tp::ClickItem(f.PlayerList, RowOf(f, wr));
  EXPECT_EQ(f.SelectedPlayer(), wr);
  std::string holder = f.Grid.TextMatrix(3, 4);
  tp::ClickCell(f.Grid, 3, 4);
  EXPECT_EQ(Grade(wr, 4), 8);
  tp::ClickCell(f.Grid, 5, 4);
  EXPECT_EQ(Grade(wr, 4), 6);
  EXPECT_EQ(f.Grid.TextMatrix(3, 4), "");
  EXPECT_EQ(f.Grid.TextMatrix(5, 4), Trim(State().slots.PlayerBio(wr, 1).FullName.str()));
  (void)holder;

  // A misfit is asked about: No leaves the chart, Yes places him.
  tp::AnswerMessage(MsgResult::No);
  tp::ClickCell(f.Grid, 1, 1);
  EXPECT_EQ(Grade(wr, 1), 0);
  tp::AnswerMessage(MsgResult::Yes);
  tp::ClickCell(f.Grid, 2, 1);
  EXPECT_EQ(Grade(wr, 1), 9);
  // The header row and the place column do nothing.
  tp::ClickCell(f.Grid, 0, 3);
  tp::ClickCell(f.Grid, 4, 0);
  EXPECT_EQ(Grade(wr, 3), 0);
  SaveAndReload();
  EXPECT_EQ(Grade(wr, 4), 6);
  EXPECT_EQ(Grade(wr, 1), 9);

  tp::AnswerMessage(MsgResult::Yes);
  tp::Click(f.Command2);
  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(f.Grid.TextMatrix(r, c), "");
  SaveAndReload();
  for (long p = 1; p <= 75; ++p)
    for (long c = 1; c <= 5; ++c) EXPECT_EQ(Grade(p, c), 0);
  tp::Click(f.Command1);
  EXPECT_FALSE(f.Visible());
}

// The list follows the roster screen's grid as it last stood: its rows in its order, and the
// player picked from the list is the one of that row.
TEST_F(CoachDepthFormTest, ListsTheRosterGridRowsInTheirOrder) {
  auto& work = State().teams;
  const long grid[] = {9, 2, 5};
  for (long r = 1; r <= 3; ++r) work.RosterGridPlayers[r] = grid[r - 1];
  work.RosterGridCount = 3;
  auto& f = TheForm<FBCoachDepthChart>();
  f.Show();
  ASSERT_EQ(f.Players(), (std::vector<long>{9, 2, 5}));
  ASSERT_EQ(f.PlayerList.ListCount(), 3);
  EXPECT_EQ(f.PlayerList.List(0).rfind(Trim(State().slots.PlayerBio(9, 1).FullName.str()), 0), 0u);
  tp::ClickItem(f.PlayerList, 2);
  EXPECT_EQ(f.SelectedPlayer(), 5);
  f.Hide();
}

TEST_F(CoachDepthFormTest, PlayersOfAnotherTeamKeepTheirGradesUnseen) {
  const long p = 3;
  State().slots.PlayerDepthRec(p, 1).DepthRanks[2] = 10;
  const auto cells = DepthChartCells();
  EXPECT_EQ(cells[1][2], Trim(State().slots.PlayerBio(p, 1).FullName.str()));
  State().slots.PlayerBio(p, 1).TeamByte = 99;
  EXPECT_EQ(DepthChartCells()[1][2], "");
  EXPECT_EQ(State().slots.PlayerDepthRec(p, 1).DepthRanks[2], 10);
}

}  // namespace
}  // namespace zentor
