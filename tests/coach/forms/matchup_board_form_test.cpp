// The match-up board driven as a person would: teams, platoons, a carrier and a play chosen from
// the lists, the red panel until the call can be evaluated, the key and double lists following
// the defence.
#include "coach/forms/matchup_board_form.h"

#include <gtest/gtest.h>

#include "coach/play_call.h"
#include "league/forms/league_ui_test.h"
#include "model/league_state.h"
#include "platform/screenshot.h"
#include "platform/testing_platform.h"

namespace zentor {
namespace {

namespace tp = platform::testing_platform;
using platform::MsgResult;
using platform::TheForm;

class MatchupBoardFormTest : public testing_league::LeagueUiTest {};

TEST_F(MatchupBoardFormTest, ChoosingTeamsAndACallShowsTheFigures) {
  auto& f = TheForm<FBGAMEBOARD>();
  tp::AnswerModal<FBGAMEBOARD>([&](FBGAMEBOARD& board) {
    // Before both teams are chosen the panel covers the grid.
    EXPECT_TRUE(board.InvalidPicture.Visible());
    EXPECT_EQ(zentor::State().game.BallSpot, 80);
    EXPECT_EQ(board.GameTempList.List(board.GameTempList.ListIndex()), "70");
    platform::Screenshot(board, "invalid");
    tp::ClickItem(board.TeamListOffense, 0);
    tp::ClickItem(board.TeamListDefense, 1);
    EXPECT_EQ(board.OPlist.ListCount(), 6);
    EXPECT_EQ(board.KeyList.ListCount(), 8);
    EXPECT_EQ(board.CoverList.ListCount(), 5);
    EXPECT_TRUE(board.InvalidPicture.Visible());  // no ball carrier yet
    tp::ClickItem(board.OPlist, 0);
    tp::ClickItem(board.OffenseList, 6);  // sweep left
    EXPECT_FALSE(board.InvalidPicture.Visible());
    EXPECT_EQ(board.Grid.TextMatrix(0, 0), "Average");
    EXPECT_NE(board.Grid.TextMatrix(1, 1), "");
    platform::Screenshot(board);

    // The key list follows the defence: open for the keyed basic defence, closed for pass.
    tp::ClickItem(board.DefenseList, 1);
    EXPECT_TRUE(board.KeyList.Enabled());
    tp::ClickItem(board.KeyList, 2);
    tp::ClickItem(board.DefenseList, 4);
    EXPECT_FALSE(board.KeyList.Enabled());
    EXPECT_EQ(board.KeyList.ListIndex(), 0);
    // The double entry opens the double lists and selects man coverage.
    tp::ClickItem(board.DefenseList, 2);
    EXPECT_TRUE(board.DoubleList(1).Enabled());
    EXPECT_EQ(board.CoverageList.ListIndex(), 1);
    // A run defence against the nickel cannot be evaluated.
    tp::ClickItem(board.DplatList, 2);
    tp::ClickItem(board.DefenseList, 3);
    EXPECT_TRUE(board.InvalidPicture.Visible());
    tp::ClickItem(board.DplatList, 0);
    EXPECT_FALSE(board.InvalidPicture.Visible());

    // A medium pass to a receiver.
    tp::ClickItem(board.OPlist, 2);
    tp::ClickItem(board.OffenseList, 19);
    EXPECT_FALSE(board.InvalidPicture.Visible());
    EXPECT_EQ(board.Grid.TextMatrix(6, 0), "Average");
    platform::Screenshot(board, "pass");

    // Linked boxes.
    tp::Click(board.PlayActionCheck);
    tp::Click(board.CounterCheck);
    EXPECT_EQ(board.PlayActionCheck.Value(), 0);
    tp::Click(board.HeadOBCheck);
    tp::Click(board.StayInBoundsCheck);
    EXPECT_EQ(board.HeadOBCheck.Value(), 0);
    // The corner fade outside the 20 is refused with a message.
    tp::AnswerMessage(MsgResult::Ok);
    tp::ClickItem(board.OffenseList, 34);
    EXPECT_EQ(zentor::State().call.PassModifier, SlantRoute);
    tp::Click(board.Command1);
  });
  f.ShowModal();
  EXPECT_FALSE(f.Visible());
  EXPECT_EQ(zentor::State().game.GameInProgress, "N");
}

}  // namespace
}  // namespace zentor
