// The scenario set-up offscreen: its boxes and their limits, a wrong entry refused, and a
// scenario game set up through the team selection and the game preferences whose first snap
// is played from the situation typed.
#include "game/forms/scenario_form.h"

#include <gtest/gtest.h>

#include <string>

#include "game/forms/setup_ui.h"
#include "game/game_setup.h"
#include "platform/screenshot.h"
#include "platform/testing_platform.h"

namespace zentor {
namespace {

namespace tp = platform::testing_platform;
using platform::MsgResult;
using testing_setup::Type;
using testing_setup::TypeSituation;

class ScenarioFormTest : public testing_setup::SetupUiTest {
 protected:
  void PrepareScenario() {
    MenuStartsGame("E", true);
    State().play.SelectedVisitorTeam = 2;
    State().play.SelectedHomeTeam = 18;
    ASSERT_EQ(PrepareSelectedGame(GameChoice::Scenario), TeamChoiceProblem::None);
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

}  // namespace
}  // namespace zentor
