// Whole games on the game screen: two computer coaches watched to the booked final score, and
// a game of two human sides called through the play-calling box, with the screen's pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coach/play_call.h"
#include "game/forms/game_screen_fixture.h"
#include "game/game_display_texts.h"
#include "model/arith.h"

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
  // Each side's record holds its own points first.
  const std::pair<long, long> visitor{s.game.Score[1], s.game.Score[2]},
      home{s.game.Score[2], s.game.Score[1]};
  EXPECT_TRUE((booked[0] == visitor && booked[1] == home) || (booked[0] == home && booked[1] == visitor))
      << booked[0].first << "-" << booked[0].second << ", " << booked[1].first << "-" << booked[1].second;
  EXPECT_NE(s.game.Score[1], s.game.Score[2]);
  // The scoreboard shows the final score the league booked, and the refresh leaves the
  // team selector where it found it.
  s.sel.TeamSlot = 2;
  form.RefreshGameDisplay();
  ExpectScoreboardOfState(form);
  EXPECT_EQ(s.sel.TeamSlot, 2);
}

// The frame of the play-calling box that the phase calls for is the one shown, its buttons
// captioned with the play list's lines.
void ExpectFrameOfPhase(GAMEFORM& form) {
  const std::string phase = State().game.PlayPhase;
  SCOPED_TRACE("phase " + phase);
  const bool offence = phase == "OFFENSE" || phase == "EXTRAPOINTOFFENSE";
  const bool player = phase == OffenseCalledPhase || phase == TryOffenseCalledPhase;
  const bool defence = phase == "DEFENSE" || phase == "EXTRAPOINTDEFENSE";
  const bool kicking = !offence && !player && !defence;
  EXPECT_EQ(form.OffenseFrame.Visible(), offence);
  EXPECT_EQ(form.OffPlayerFrame.Visible(), player);
  EXPECT_EQ(form.DefenseFrame.Visible(), defence);
  EXPECT_EQ(form.SpecialTeamsFrame.Visible(), kicking);
  EXPECT_FALSE(form.DefPlayerFrame.Visible());
  EXPECT_FALSE(form.SpecialOffenseFrame.Visible());
  const int lines = form.List1.ListCount();
  // The lines each phase offers: 36 plays, 6 players, 15 defences, 1 to 5 kicking choices.
  const int expected_lines = offence ? 36 : player ? 6 : defence ? 15 : lines;
  EXPECT_EQ(lines, expected_lines);
  GAMEFORM::Array<GAMEFORM::Button>* buttons = player    ? &form.OffPlayerCommand
                                               : defence ? &form.DefCommand
                                               : kicking ? &form.SpecialCommand
                                                         : nullptr;
  for (int i = 0; buttons != nullptr && i < lines; ++i)
    EXPECT_EQ((*buttons)(i + 1).Caption(), form.List1.List(i)) << "line " << i;
  if (kicking) {
    EXPECT_GE(lines, 1);
    EXPECT_LE(lines, 5);
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(form.SpecialCommand(i).Visible(), i <= lines) << i;
    const bool punt = phase == "PUNT" || phase == "PUNTRETURN";
    EXPECT_EQ(form.PuntImage.Visible(), punt);
    EXPECT_EQ(form.FieldGoalImage.Visible(), !punt);
  }
}

// The game screen's services with a picture taken just before the screen closes.
class PictureAtTheWhistle : public AnsweringScreen {
 public:
  PictureAtTheWhistle() { InstallGameScreen(this); }
  ~PictureAtTheWhistle() override { InstallGameScreen(nullptr); }
  void HideGameForm() override {
    TakePicture(GameForm(), "final");
    closed = true;
    AnsweringScreen::HideGameForm();
  }
  bool closed = false;
};

TEST_F(GameScreenTest, TwoHumanSidesCallAWholeGameThroughThePlayCallingBox) {
  PictureAtTheWhistle screen;
  SetUpShownGame("H", "H", 31);
  auto& s = State();
  GAMEFORM& form = Screen();
  form.Show();
  ASSERT_EQ(s.game.PlayPhase, "KICKOFF");
  ExpectFrameOfPhase(form);
  // Both sides stand on the vertical field, each mark named, waiting for the kick.
  ASSERT_EQ(s.settings.PrefsRec.DisplayStyle, 0);
  for (int i = 1; i <= 11; ++i) {
    EXPECT_TRUE(form.Olab(i).Visible() && form.OlabText(i).Visible()) << "offence " << i;
    EXPECT_TRUE(form.Dlab(i).Visible() && form.DlabText(i).Visible()) << "defence " << i;
    EXPECT_FALSE(form.DlabText(i).Caption().empty()) << "defence " << i;
  }
  TakePicture(form, "kickoff");

  bool third_down = false, punt = false, field_goal = false;
  long snaps = 0;
  while (s.play.GameDoneRun != "Y" && snaps < 3000) {
    ASSERT_TRUE(form.Visible());
    ExpectFrameOfPhase(form);
    if (::testing::Test::HasFailure()) return;
    const std::string& phase = s.game.PlayPhase;
    if (!third_down && s.game.Quarter == 2 && s.game.Down == 3 && phase == "OFFENSE") {
      third_down = true;
      form.RefreshGameDisplay();
      ExpectScoreboardOfState(form);
      TakePicture(form, "third-down");
      // The panels' figures stand in columns: a line takes the room of as many digits, and the
      // lines fit their picture.
      for (int k = 1; k <= 2; ++k) platform::testing_platform::ClickTab(form.LineupTab(k), 2);
      for (int k = 1; k <= 2; ++k) {
        const struct {
          platform::PictureBox& picture;
          std::vector<std::string> lines;
          int left, top;
        } panels[] = {{form.GameStatsPicture(k), GameStatsLines(), 75, 50},
                      {form.TeamStatPicture(k), TeamStatLines(k), 50, 0}};
        for (const auto& panel : panels) {
          ASSERT_FALSE(panel.lines.empty());
          const platform::PictureBox& picture = panel.picture;
          for (const std::string& line : panel.lines) {
            EXPECT_EQ(picture.TextWidth(line), picture.TextWidth(std::string(line.size(), '0'))) << line;
            EXPECT_LE(panel.left + picture.TextWidth(line), picture.ScaleWidth()) << line;
          }
          const int lines = static_cast<int>(panel.lines.size());
          EXPECT_LE(panel.top + lines * picture.TextHeight(), picture.ScaleHeight()) << picture.Name();
        }
      }
      TakePicture(form, "box");
      for (int k = 1; k <= 2; ++k) platform::testing_platform::ClickTab(form.LineupTab(k), 0);
    }
    if (!punt && phase == "PUNTRETURN") {
      punt = true;
      TakePicture(form, "punt");
    }
    if (!field_goal && phase == "FIELDGOALRETURN") {
      field_goal = true;
      TakePicture(form, "field-goal");
    }
    CallNextSnap(form);
    ++snaps;
  }
  EXPECT_TRUE(screen.closed);
  EXPECT_TRUE(third_down && punt && field_goal);
  const auto booked = BookedScores();
  ASSERT_EQ(booked.size(), 2u);
  EXPECT_EQ(booked[0].first + booked[0].second, s.game.Score[1] + s.game.Score[2]);
}

}  // namespace
}  // namespace zentor::testing_game
