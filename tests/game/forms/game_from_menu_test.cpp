// Games started from the main menu offscreen, as a user starts them: an exhibition between two
// computers played unseen to its booked score, a scenario game whose first snap is played from
// the situation typed, and a week of the schedule played from the automatic-play window.
#include <gtest/gtest.h>

#include <string>

#include "coach/snap_loop.h"
#include "engine/game_clock.h"
#include "game/forms/autoplay_sked.h"
#include "game/forms/game_setup_form.h"
#include "game/forms/game_teams.h"
#include "game/forms/scenario_form.h"
#include "game/forms/setup_ui.h"
#include "league/forms/main_menu.h"
#include "model/game_records.h"
#include "platform/testing_platform.h"

namespace zentor {
namespace {

namespace tp = platform::testing_platform;
using platform::MsgResult;
using platform::TheForm;

class GameFromMenuTest : public testing_setup::SetupUiTest {
 protected:
  MAINMENU& OpenMenu() {
    auto& menu = TheForm<MAINMENU>();
    menu.Show();
    return menu;
  }
  // Presses a row of a team grid, then the side's button.
  static void Take(GAMETEAMS& f, int grid, int row, platform::CommandButton& side) {
    tp::ClickCell(f.TeamList(grid), row, 0);
    tp::Click(side);
  }
};

TEST_F(GameFromMenuTest, AnExhibitionBetweenTwoComputersIsPlayedUnseenAndBooked) {
  auto& menu = OpenMenu();
  ASSERT_EQ(testing_game::ScoresRecords(), 0);
  tp::AnswerModal<GAMETEAMS>([](GAMETEAMS& f) {
    EXPECT_TRUE(f.Option2.Value());
    Take(f, 1, 1, f.Command1);  // team 2 visits
    Take(f, 2, 2, f.Command2);  // team 19
    tp::Click(f.Command4);
  });
  tp::AnswerModal<GAMESETUP>([](GAMESETUP& f) {
    tp::Click(f.VISITORCOMPUTER);
    tp::Click(f.HOMECOMPUTER);
    tp::Click(f.INSTANTOPTION);
    tp::Click(f.Command2);
  });
  tp::ChooseMenu(menu.Ctl<platform::MenuItem>("EXHIBITION"));

  EXPECT_EQ(screen_.game_forms_shown, 0);  // nothing to watch
  const auto& s = State();
  EXPECT_EQ(s.play.GameOver, "Y");
  EXPECT_EQ(s.game.GameInProgress, "N");
  ASSERT_EQ(testing_game::ScoresRecords(), 2);
  RecordFile scores(LeagueFile(kScoresFile), kGameScoreRecordLength, false);
  const GameScoreRecord visitor = scores.Read<GameScoreRecord>(1);
  const GameScoreRecord home = scores.Read<GameScoreRecord>(2);
  EXPECT_EQ(visitor.TeamNumber, 2);
  EXPECT_EQ(visitor.OpponentNumber, 19);
  EXPECT_EQ(home.TeamNumber, 19);
  EXPECT_EQ(visitor.Points, home.OpponentPoints);
  EXPECT_EQ(home.Points, visitor.OpponentPoints);
  EXPECT_GT(visitor.Points + home.Points, 0);
  // Back on the main menu the game is over and the menus are open again.
  menu.Hide();
  menu.Show();
  EXPECT_TRUE(menu.Ctl<platform::MenuItem>("PLAYGAME").Enabled());
}

TEST_F(GameFromMenuTest, AScenarioGameStartsFromTheSituationTyped) {
  auto& menu = OpenMenu();
  struct Snap {
    Long quarter = 0, clock = 0, down = 0, to_go = 0, spot = 0, offense = 0, visitor = 0, home = 0;
    std::string phase;
  } first;
  screen_.on_game_form = [&first] {
    // The game screen would now wait for a human call; the computer takes both sides instead.
    auto& g = State().game;
    first = {g.Quarter,     g.GameClock, g.Down,     g.YardsToGo, g.BallSpot,
             g.OffenseTeam, g.Score[1],  g.Score[2], g.PlayPhase};
    g.CoachTypes[1] = g.CoachTypes[2] = "C";
    State().settings.CompSpeed = "INSTANT";
    SetPlaybox();
  };
  tp::AnswerModal<GAMETEAMS>([](GAMETEAMS& f) {
    EXPECT_TRUE(f.Option3.Value());
    Take(f, 1, 3, f.Command1);
    Take(f, 2, 0, f.Command2);
    tp::Click(f.Command4);
  });
  tp::AnswerModal<GAMESETUP>([](GAMESETUP& f) { tp::Click(f.Command2); });
  tp::AnswerModal<SCENARIOFORM>([](SCENARIOFORM& f) {
    testing_setup::TypeSituation(f, "3", "7", "30", "3", "6", "42");
    testing_setup::Type(f.VISITORSCORE, "10");
    testing_setup::Type(f.HOMESCORE, "17");
    tp::ClickItem(f.POSSLIST, 1);  // the home side has the ball
    tp::Click(f.Command1);
  });
  tp::ChooseMenu(menu.Ctl<platform::MenuItem>("SCENARIOGAME"));

  ASSERT_EQ(screen_.game_forms_shown, 1);
  EXPECT_EQ(first.quarter, 3);
  EXPECT_EQ(first.clock, 450);
  EXPECT_EQ(first.down, 3);
  EXPECT_EQ(first.to_go, 6);
  EXPECT_EQ(first.spot, 42);
  EXPECT_EQ(first.offense, 2);  // no coin toss took the ball away
  EXPECT_EQ(first.visitor, 10);
  EXPECT_EQ(first.home, 17);
  EXPECT_EQ(first.phase, "OFFENSE");
  // The play log: the third-quarter mark, then the first snap itself.
  const GameState& g = State().game;
  EXPECT_EQ(Trim(g.PlayLog[1].PlayText.str()), "3rd Quarter");
  EXPECT_EQ(Trim(g.PlayLog[2].DownText.str()), Trim(DownTextOf(3, 6)));
  EXPECT_EQ(Trim(g.PlayLog[2].ClockText.str()), Trim(ClockTextOf(450)));
  EXPECT_EQ(Trim(g.PlayLog[2].SpotText.str()), "opp42");
  EXPECT_EQ(State().play.GameOver, "Y");
  EXPECT_EQ(testing_game::ScoresRecords(), 2);
}

TEST_F(GameFromMenuTest, AWeekOfTheScheduleIsPlayedFromTheAutomaticPlayWindow) {
  auto& menu = OpenMenu();
  tp::AnswerModal<AUTOPLAYSKED>([](AUTOPLAYSKED& f) {
    tp::Click(f.Command2);  // Select Week
    tp::Click(f.Command7);  // Play
    tp::AnswerMessage(MsgResult::Ok, "finished");
    for (int tick = 0; tick < 20 && State().play.AutoplayNextFlag == "Y"; ++tick) tp::FireTimer(f.Timer1);
    for (int row = 1; row <= 4; ++row) EXPECT_EQ(f.Grid.TextMatrix(row, 0).substr(0, 5), "Final") << row;
    EXPECT_EQ(f.StandList.TextMatrix(0, 0), "  Harbor Division");
    long decided = 0;
    for (int block : {0, 4})
      for (int row = 1; row <= 4; ++row)
        decided += 2 * std::stol("0" + Trim(f.StandList.TextMatrix(row, block + 1))) +
                   std::stol("0" + Trim(f.StandList.TextMatrix(row, block + 3)));
    EXPECT_EQ(decided, 8);  // four games: a win each, or a tie on both sides
    tp::Click(f.Command6);  // Cancel
  });
  tp::Click(menu.Ctl<platform::CommandButton>("Label5"));  // the "Play" button
  EXPECT_EQ(testing_game::ScoresRecords(), 8);
  EXPECT_EQ(State().game.GameInProgress, "N");
}

TEST_F(GameFromMenuTest, TheGamePreferencesOutsideAGameKeepOnlyThePreferences) {
  auto& menu = OpenMenu();
  tp::AnswerModal<GAMESETUP>([](GAMESETUP& f) {
    EXPECT_FALSE(f.Frame1.Enabled());
    tp::ClickItem(f.OpeningFontCheck, 9);
    tp::Click(f.Command2);
  });
  tp::ChooseMenu(menu.Ctl<platform::MenuItem>("GAMEPREFERENCES"));
  EXPECT_EQ(State().settings.PrefsRec.OpeningFontSize, 9);
  EXPECT_EQ(State().game.GameInProgress, "N");
}

}  // namespace
}  // namespace zentor
