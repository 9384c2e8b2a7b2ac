// The automatic-play window offscreen: a week of the fixture league's schedule played from it,
// its week grid and standings following, pause and cancel between games, the grid's clicks and
// a game with a human coach handed to the game set-up.
#include "game/forms/autoplay_sked.h"

#include <gtest/gtest.h>

#include <string>

#include "game/forms/game_setup_form.h"
#include "game/forms/setup_ui.h"
#include "model/game_records.h"
#include "platform/screenshot.h"
#include "platform/testing_platform.h"
#include "reports/forms/statreport.h"

namespace zentor {
namespace {

namespace tp = platform::testing_platform;
using platform::MsgResult;

class AutoplaySkedTest : public testing_setup::SetupUiTest {
 protected:
  AUTOPLAYSKED& Open() {
    // As the main menu's Scheduled League Games item opens it.
    auto& s = State();
    s.game.NoShowFlag = "N";
    s.play.ComputerCallsDefense = s.play.ComputerCallsOffense = "N";
    s.settings.CompSpeed = "INSTANT";
    auto& f = platform::TheForm<AUTOPLAYSKED>();
    f.Show();
    return f;
  }
  // The timer's ticks until automatic play asks for no further game.
  static void RunTimer(AUTOPLAYSKED& f) {
    for (int tick = 0; tick < 100 && State().play.AutoplayNextFlag == "Y"; ++tick) tp::FireTimer(f.Timer1);
  }
  // The schedule as it stands on disk (the store's copy left alone): entries by status.
  static long OnDisk(const char* status) {
    RecordFile file(LeagueFile(kScheduleFile), kScheduleRecordLength, false);
    long n = 0;
    for (long i = 1; i <= file.RecordCount(); ++i)
      if (file.Read<ScheduleRecord>(i).GameStatus.str() == status) ++n;
    return n;
  }
  static long GamesInTeamRecords() {
    RecordFile teams(LeagueFile(kTeamsFile), kTeamRecordLength, false);
    long games = 0;
    for (long team : fixture::kFixtureTeams) {
      const TeamRecord r = teams.Read<TeamRecord>(team);
      games += r.Wins + r.Losses + r.Ties;
    }
    return games / 2;
  }
};

TEST_F(AutoplaySkedTest, AWeekIsPlayedFromTheWindowAndItsResultsAndStandingsShow) {
  auto& f = Open();
  EXPECT_EQ(f.Caption(), "Autoplay Schedule");
  EXPECT_EQ(f.Label1.Caption(), "Week: 1");
  ASSERT_EQ(f.Grid.Rows(), 5);  // the heading and the week's four games
  EXPECT_EQ(f.Grid.TextMatrix(0, 1), "Visitor");
  EXPECT_EQ(f.Grid.TextMatrix(0, 3), "Home");
  EXPECT_EQ(f.Grid.TextMatrix(0, 5), "Rushing");
  EXPECT_EQ(f.Grid.TextMatrix(0, 8), "Misc");
  EXPECT_EQ(f.Grid.TextMatrix(1, 0), "Unplayed");
  EXPECT_EQ(f.StandTab.TabCaption(2), "Divisions 13-18");
  EXPECT_EQ(f.StandList.TextMatrix(0, 0), "  Harbor Division");
  EXPECT_EQ(f.StandList.TextMatrix(1, 1), "0");

  tp::Click(f.Command2);  // Select Week
  EXPECT_EQ(f.Grid.TextMatrix(1, 0), "Chosen");
  tp::Click(f.Command7);  // Play: the first game, then the timer plays the rest
  tp::AnswerMessage(MsgResult::Ok, "finished");
  RunTimer(f);

  EXPECT_EQ(OnDisk("P"), 4);
  EXPECT_EQ(testing_game::ScoresRecords(), 8);
  EXPECT_EQ(GamesInTeamRecords(), 4);
  EXPECT_EQ(f.Label1.Caption(), "Week: 1");
  for (int row = 1; row <= 4; ++row) {
    const ScheduleRecord& e = State().tables.ScheduleGames[State().play.WeekGames[row]];
    EXPECT_EQ(f.Grid.TextMatrix(row, 0), "Final " + e.ResultScore.str()) << row;
    EXPECT_NE(Trim(f.Grid.TextMatrix(row, 5)), "") << row;  // the leading rusher
  }
  // The standings: every game gave one side a win, or both a tie.
  long wins = 0, ties = 0;
  for (int block : {0, 4}) {
    for (int row = 1; row <= 4; ++row) {
      wins += std::stol("0" + Trim(f.StandList.TextMatrix(row, block + 1)));
      ties += std::stol("0" + Trim(f.StandList.TextMatrix(row, block + 3)));
    }
  }
  EXPECT_EQ(2 * wins + ties, 2 * 4);
  testing_setup::Settle();
  platform::Screenshot(f, "week-played");

  // Two more weeks: the middle of the season.
  for (int week = 2; week <= 3; ++week) {
    tp::Click(f.Command4);  // Next Week
    EXPECT_EQ(f.Label1.Caption(), "Week: " + std::to_string(week));
    tp::Click(f.Command2);
    tp::Click(f.Command7);
    tp::AnswerMessage(MsgResult::Ok, "finished");
    RunTimer(f);
  }
  EXPECT_EQ(OnDisk("P"), 12);
  EXPECT_EQ(f.Label1.Caption(), "Week: 3");
  EXPECT_EQ(f.Grid.TextMatrix(4, 0).substr(0, 5), "Final");
  tp::Click(f.Command4);
  tp::Click(f.Command2);  // week 4 chosen, not yet played
  tp::Click(f.Command5);  // back to week 3's results
  testing_setup::Settle();
  platform::Screenshot(f, "mid-season");
}

TEST_F(AutoplaySkedTest, PauseAndCancelBetweenGamesLeaveEachPlayedGameBookedOnce) {
  auto& f = Open();
  tp::Click(f.Command3);                                 // every game chosen
  EXPECT_EQ(OnDisk("U"), State().tables.ScheduleCount);  // the choice is saved by Play
  tp::Click(f.Command7);                                 // the first game
  EXPECT_EQ(State().play.AutoplayNextFlag, "Y");
  tp::FireTimer(f.Timer1);  // the second
  tp::Click(f.Command1);    // Pause
  RunTimer(f);              // the timer starts nothing while paused
  EXPECT_EQ(OnDisk("P"), 2);
  EXPECT_EQ(OnDisk("N"), State().tables.ScheduleCount - 2);
  EXPECT_EQ(testing_game::ScoresRecords(), 4);
  EXPECT_EQ(GamesInTeamRecords(), 2);
  EXPECT_EQ(State().game.GameInProgress, "N");

  // Play again goes on with the next chosen game, then Cancel.
  tp::Click(f.Command7);
  tp::PressKey(f, 27);  // Escape presses Cancel
  EXPECT_FALSE(f.Visible());
  EXPECT_EQ(OnDisk("P"), 3);
  EXPECT_EQ(OnDisk("N"), 0);
  EXPECT_EQ(OnDisk("U"), State().tables.ScheduleCount - 3);
  EXPECT_EQ(testing_game::ScoresRecords(), 6);
  EXPECT_EQ(GamesInTeamRecords(), 3);
  // Each played entry keeps its own game number in the scores file.
  for (long i = 1, seen = 0; i <= State().tables.ScheduleCount; ++i) {
    const ScheduleRecord& e = State().tables.ScheduleGames[i];
    if (e.GameStatus.str() != "P") continue;
    EXPECT_EQ(e.ScoresGameNumber, ++seen);
  }
}

TEST_F(AutoplaySkedTest, GridClicksChooseGamesCoachesAndShowBoxScores) {
  auto& f = Open();
  tp::ClickCell(f.Grid, 2, 0);
  EXPECT_EQ(f.Grid.TextMatrix(2, 0), "Chosen");
  tp::ClickCell(f.Grid, 2, 0);
  EXPECT_EQ(f.Grid.TextMatrix(2, 0), "Unplayed");
  tp::ClickCell(f.Grid, 1, 4);
  EXPECT_EQ(f.Grid.TextMatrix(1, 4), "H");
  tp::AnswerMessage(MsgResult::Ok, "not been played");
  tp::ClickCell(f.Grid, 1, 6);
  tp::AnswerMessage(MsgResult::Ok, "No games have been chosen");
  tp::Click(f.Command7);

  // The ticker hides results and standings counts.
  tp::ClickCell(f.Grid, 3, 0);
  tp::Click(f.Command7);
  tp::AnswerMessage(MsgResult::Ok, "finished");
  RunTimer(f);
  tp::Click(f.TickerCheck);
  EXPECT_EQ(State().settings.TickerOn, "YES");
  EXPECT_EQ(f.Grid.TextMatrix(3, 0), "Played");
  EXPECT_EQ(f.StandList.TextMatrix(1, 1), "");
  tp::Click(f.TickerCheck);
  // A played game's box score in the report viewer.
  tp::AnswerModal<STATREPORT>([](STATREPORT& viewer) {
    EXPECT_EQ(State().play.ReportKind, "BOXSCORE");
    EXPECT_GT(viewer.LineCount(), 40);
    viewer.Hide();
  });
  tp::ClickCell(f.Grid, 3, 7);
  tp::AnswerMessage(MsgResult::Ok, "already been played");
  tp::ClickCell(f.Grid, 3, 0);
}

TEST_F(AutoplaySkedTest, AGameWithAHumanCoachIsHandedToTheGameSetupAndTheGameScreen) {
  auto& f = Open();
  tp::ClickCell(f.Grid, 1, 0);
  tp::ClickCell(f.Grid, 1, 2);  // the visitor coached by a human
  tp::AnswerModal<GAMESETUP>([](GAMESETUP& g) {
    EXPECT_TRUE(g.VISITORHUMAN.Value());
    EXPECT_TRUE(g.LEAGUEOPTION.Value());
    tp::Click(g.Command2);
  });
  tp::Click(f.Command7);
  EXPECT_FALSE(f.Visible());
  EXPECT_EQ(screen_.game_forms_shown, 1);
  EXPECT_EQ(State().game.AutoplayOn, "Y");
  EXPECT_EQ(State().game.CoachTypes[1], "H");
  EXPECT_EQ(State().play.AutoplayNextFlag, "N");  // one shown game per Play
  EXPECT_EQ(testing_game::ScoresRecords(), 0);
}

}  // namespace
}  // namespace zentor
