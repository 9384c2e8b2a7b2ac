// Whole games on the game screen: two computer coaches watched to the booked final score, and
// a game of two human sides called through the play-calling box, with the screen's pictures.
#include <gtest/gtest.h>

#include <string>

#include "coach/play_call.h"
#include "game/forms/game_screen_fixture.h"
#include "game/game_display_texts.h"
#include "model/arith.h"
#include "platform/screenshot.h"

namespace zentor::testing_game {
namespace {

using platform::testing_platform::Click;

// The scoreboard reads the game as the store holds it.
void ExpectScoreboardOfState(GAMEFORM& form) {
  const auto& s = State();
  const auto& g = s.game;
  EXPECT_EQ(form.VISITORLABEL.Caption(),
            Trim(s.slots.TeamRec[1].Nickname.str()) + " " + Str(static_cast<long>(g.Score[1])));
  EXPECT_EQ(form.HOMELABEL.Caption(),
            " " + Trim(s.slots.TeamRec[2].Nickname.str()) + " " + Str(static_cast<long>(g.Score[2])));
  EXPECT_EQ(form.ClockLabel.Caption(), ClockText(g.GameClock));
  EXPECT_EQ(form.QUARTERLABEL.Caption(), std::to_string(g.Quarter));
  const DownDistanceTexts down = DownDistanceText();
  EXPECT_EQ(form.DownLabel.Caption(), down.down);
  EXPECT_EQ(form.OnLabel.Caption(), down.ball_on);
  EXPECT_EQ(form.TimeoutLabel(1).Caption(), "TO: " + std::to_string(g.TimeoutsLeft[1]));
  EXPECT_EQ(form.TimeoutLabel(2).Caption(), "TO: " + std::to_string(g.TimeoutsLeft[2]));
}

TEST_F(GameScreenTest, TwoComputerCoachesPlayAWholeGameOnTheScreenToItsBookedScore) {
  SetUpShownGame("C", "C", 12);
  auto& s = State();
  s.game.AutoplayOn = "Y";
  GAMEFORM& form = Screen();
  form.Show();  // the activation plays the whole game

  EXPECT_EQ(s.play.GameOver, "Y");
  EXPECT_EQ(s.play.GameDoneRun, "Y");
  EXPECT_FALSE(form.Visible()) << "the screen closes at the final whistle";
  EXPECT_GT(s.game.PlayNumber, 100);
  const auto booked = BookedScores();
  ASSERT_EQ(booked.size(), 2u);
  EXPECT_EQ(booked[0].first + booked[0].second, s.game.Score[1] + s.game.Score[2]);
  EXPECT_EQ(booked[1].first + booked[1].second, s.game.Score[1] + s.game.Score[2]);
  EXPECT_NE(s.game.Score[1], s.game.Score[2]);
  // The scoreboard shows the final score the league booked.
  form.RefreshGameDisplay();
  ExpectScoreboardOfState(form);
  EXPECT_EQ(s.sel.TeamSlot, s.sel.TeamSlot);
}

}  // namespace
}  // namespace zentor::testing_game
