// The scenario set-up offscreen: its boxes and their limits, a wrong entry refused, and a
// scenario game set up through the team selection and the game preferences whose first snap
// is played from the situation typed.
#include "game/forms/scenario_form.h"

#include <gtest/gtest.h>

#include <string>

#include "coach/snap_loop.h"
#include "engine/game_clock.h"
#include "game/forms/game_setup_form.h"
#include "game/forms/game_teams.h"
#include "game/forms/setup_ui.h"
#include "game/game_setup.h"
#include "platform/screenshot.h"
#include "platform/testing_platform.h"

namespace zentor {
namespace {

namespace tp = platform::testing_platform;
using platform::MsgResult;

class ScenarioFormTest : public testing_setup::SetupUiTest {
 protected:
  void PrepareScenario() {
    MenuStartsGame("E", true);
    State().play.SelectedVisitorTeam = 2;
    State().play.SelectedHomeTeam = 18;
    ASSERT_EQ(PrepareSelectedGame(GameChoice::Scenario), TeamChoiceProblem::None);
  }
  // Types the situation into the boxes, each emptied first.
  static void Type(platform::TextBox& box, const std::string& text) {
    box.SetText("");
    box.SetFocus();
    tp::TypeText(box, text);
  }
  static void TypeSituation(SCENARIOFORM& f, const std::string& quarter, const std::string& minutes,
                            const std::string& seconds, const std::string& down, const std::string& to_go,
                            const std::string& spot) {
    Type(f.QUARTERText, quarter);
    Type(f.MINUTESText, minutes);
    Type(f.SECONDSText, seconds);
    Type(f.DOWNText, down);
    Type(f.TOGOText, to_go);
    Type(f.YARDSTOGOALText, spot);
  }
};

TEST_F(ScenarioFormTest, BoxesKeepTheirLimitsAndAWrongEntryIsRefused) {
  PrepareScenario();
  auto& f = platform::TheForm<SCENARIOFORM>();
  f.Show();
  EXPECT_EQ(f.Caption(), "Scenario Setup");
  EXPECT_EQ(f.DOWNText.Text(), "1");
  EXPECT_EQ(f.TOGOText.Text(), "10");
  EXPECT_EQ(f.YARDSTOGOALText.Text(), "80");
  EXPECT_EQ(f.POSSLIST.ListCount(), 5);
  EXPECT_EQ(f.POSSLIST.ListIndex(), 0);
  EXPECT_EQ(f.VISITORLabel.Caption(), Trim(State().slots.TeamRec[1].City.str()) + " points");

  // One character for the quarter and the down, two for the rest.
  struct Box {
    platform::TextBox* box;
    const char* typed;
    const char* kept;
  };
  const Box boxes[] = {{&f.QUARTERText, "34", "3"},    {&f.DOWNText, "21", "2"},
                       {&f.MINUTESText, "123", "12"},  {&f.SECONDSText, "456", "45"},
                       {&f.TOGOText, "105", "10"},     {&f.YARDSTOGOALText, "100", "10"},
                       {&f.VISITORSCORE, "217", "21"}, {&f.HOMESCORE, "7000", "70"}};
  for (const Box& b : boxes) {
    Type(*b.box, b.typed);
    EXPECT_EQ(b.box->Text(), b.kept) << b.box->Name();
  }

  // A clock past the quarter's length: the message, the window stays, nothing is taken.
  const Long quarter_before = State().game.Quarter;
  TypeSituation(f, "2", "16", "0", "1", "10", "50");
  tp::AnswerMessage(MsgResult::Ok, "0:01 to 15:00");
  tp::PressKey(f, 13);  // Enter presses OK
  EXPECT_TRUE(f.Visible());
  EXPECT_EQ(State().game.Quarter, quarter_before);
  // Letters where a number belongs.
  TypeSituation(f, "2", "5", "0", "x", "10", "50");
  tp::AnswerMessage(MsgResult::Ok, "down");
  tp::Click(f.Command1);
  EXPECT_TRUE(f.Visible());
  testing_setup::Settle();
  platform::Screenshot(f);

  // The whole first quarter left: asked whether to play a regular game instead; no.
  TypeSituation(f, "1", "15", "", "1", "10", "80");
  tp::AnswerMessage(MsgResult::No, "regular league game");
  tp::Click(f.Command1);
  EXPECT_FALSE(f.Visible());
  EXPECT_EQ(State().game.ScenarioGame, "Y");
}

TEST_F(ScenarioFormTest, RandomDrawsASituationAndTakesIt) {
  PrepareScenario();
  auto& f = platform::TheForm<SCENARIOFORM>();
  f.Show();
  using testing_random::Face;
  // Third quarter, 8:20 left, second and 10 at the 30, the home side's ball; the scores after.
  testing_random::Script(
      {Face(3, 4), Face(8, 15), Face(21, 60), Face(2, 4), Face(7, 10), Face(30, 99), Face(5, 5), Face(2, 4)});
  tp::Click(f.RANDOMCommand);
  EXPECT_FALSE(f.Visible());
  EXPECT_EQ(f.QUARTERText.Text(), "3");
  EXPECT_EQ(f.MINUTESText.Text(), "8");
  EXPECT_EQ(f.SECONDSText.Text(), "20");
  EXPECT_EQ(f.TOGOText.Text(), "10");
  EXPECT_EQ(f.POSSLIST.ListIndex(), 1);
  const auto& g = State().game;
  EXPECT_EQ(g.Quarter, 3);
  EXPECT_EQ(g.GameClock, 500);
  EXPECT_EQ(g.Down, 2);
  EXPECT_EQ(g.BallSpot, 30);
  EXPECT_EQ(g.OffenseTeam, 2);
  EXPECT_EQ(std::to_string(g.Score[1]), f.VISITORSCORE.Text());
  EXPECT_EQ(std::to_string(g.Score[2]), f.HOMESCORE.Text());
}

TEST_F(ScenarioFormTest, AScenarioGameStartsFromTheSituationTyped) {
  MenuStartsGame("E", true);
  struct Snap {
    Long quarter = 0, clock = 0, down = 0, to_go = 0, spot = 0, offense = 0;
    std::string phase;
  } first;
  screen_.on_game_form = [&first] {
    // The game screen would now wait for a human call; the computer takes both sides instead.
    auto& g = State().game;
    first = {g.Quarter, g.GameClock, g.Down, g.YardsToGo, g.BallSpot, g.OffenseTeam, g.PlayPhase};
    g.CoachTypes[1] = g.CoachTypes[2] = "C";
    State().settings.CompSpeed = "INSTANT";
    SetPlaybox();
  };
  tp::AnswerModal<GAMETEAMS>([](GAMETEAMS& f) {
    EXPECT_TRUE(f.Option3.Value());
    tp::ClickCell(f.TeamList(1), 3, 0);
    tp::Click(f.Command1);
    tp::ClickCell(f.TeamList(2), 0, 0);
    tp::Click(f.Command2);
    tp::Click(f.Command4);
  });
  tp::AnswerModal<GAMESETUP>([](GAMESETUP& f) { tp::Click(f.Command2); });
  tp::AnswerModal<SCENARIOFORM>([this](SCENARIOFORM& f) {
    TypeSituation(f, "3", "7", "30", "3", "6", "42");
    Type(f.VISITORSCORE, "10");
    Type(f.HOMESCORE, "17");
    tp::ClickItem(f.POSSLIST, 1);  // the home side has the ball
    tp::Click(f.Command1);
  });
  platform::TheForm<GAMETEAMS>().ShowModal();

  ASSERT_EQ(screen_.game_forms_shown, 1);
  EXPECT_EQ(first.quarter, 3);
  EXPECT_EQ(first.clock, 450);
  EXPECT_EQ(first.down, 3);
  EXPECT_EQ(first.to_go, 6);
  EXPECT_EQ(first.spot, 42);
  EXPECT_EQ(first.offense, 2);  // no coin toss took the ball away
  EXPECT_EQ(first.phase, "OFFENSE");
  // The first snap's play-log line: the third-quarter mark, then the snap itself.
  const GameState& g = State().game;
  EXPECT_EQ(Trim(g.PlayLog[1].PlayText.str()), "3rd Quarter");
  EXPECT_EQ(Trim(g.PlayLog[2].DownText.str()), Trim(DownTextOf(3, 6)));
  EXPECT_EQ(Trim(g.PlayLog[2].ClockText.str()), Trim(ClockTextOf(450)));
  EXPECT_EQ(Trim(g.PlayLog[2].SpotText.str()), "opp42");
  EXPECT_EQ(State().play.GameOver, "Y");
  EXPECT_EQ(testing_game::ScoresRecords(), 2);
}

}  // namespace
}  // namespace zentor
