/*
 * Works the schedule screen through simulated clicks and compares its grid, lists and labels with
 * the schedule table in memory and the schedule file. Loading fills the table from the file, and
 * the grid shows the games of the current week. Edits change the table at once, while the file
 * changes only on a save, so cancelling or restoring brings the stored season back. The fixture
 * season has eight teams and 28 games in weeks 1 to 7.
 */
#include "league/forms/schedule_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/forms/league_ui_test.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/random.h"
#include "model/record_file.h"
#include "platform/screenshot.h"
#include "platform/testing_platform.h"
#include "reports/forms/statreport.h"

namespace zentor {
namespace {

namespace tp = platform::testing_platform;
using platform::MsgResult;

class ScheduleMenuTest : public testing_league::LeagueUiTest {
 protected:
  // As the main menu opens the screen: week 1 and the schedule read from its file.
  SCHEDULEMENU& Open() {
    // The week is set before the form is shown, since the screen opens on it. The load replaces
    // the table, so a test that prepares games and then calls this must save them first.
    State().play.ScheduleWeek = 1;
    LoadSchedule();
    auto& form = platform::TheForm<SCHEDULEMENU>();
    form.Show();
    return form;
  }
  static std::vector<std::string> GridRow(const platform::Grid& grid, int row) {
    std::vector<std::string> cells;
    for (int c = 0; c < grid.Cols(); ++c) cells.push_back(grid.TextMatrix(row, c));
    return cells;
  }
  static const std::string& Name(long team) { return State().tables.TeamNames[team]; }
  // Entries count from 1 to ScheduleCount. The reference reaches into the table itself, so a
  // change made through it is in memory only until SaveSchedule.
  ScheduleRecord& Game(long entry) { return State().tables.ScheduleGames[entry]; }
  // Counts the records on disk, which tells a change that is merely shown from one that was saved.
  long FileGames() { return RecordFile(LeagueFile(kScheduleFile), kScheduleRecordLength).RecordCount(); }
};

TEST_F(ScheduleMenuTest, OpensOnTheFirstWeekWithItsGamesAndTheSeasonCount) {
  auto& form = Open();
  EXPECT_EQ(form.Caption(), "Schedule Menu");
  EXPECT_EQ(form.WeekLabel.Caption(), "Week: 1");
  EXPECT_EQ(form.GameCountLabel.Caption(), " 28 Games");
  // The heading is row 0, so four games make five rows.
  ASSERT_EQ(form.SKEDgrid.Rows(), 5);
  EXPECT_EQ(GridRow(form.SKEDgrid, 0),
            (std::vector<std::string>{"Visitor", "Coach", "Home", "Coach", "Score"}));
  EXPECT_EQ(form.SKEDgrid.ColWidth(4), 580);
  EXPECT_GE(form.SKEDgrid.ColWidth(1), 820);
  const ScheduleRecord& first = Game(1);
  EXPECT_EQ(GridRow(form.SKEDgrid, 1), (std::vector<std::string>{Name(first.VisitorTeam), "Computer",
                                                                 Name(first.HomeTeam), "Computer", ""}));
  EXPECT_EQ(tp::CutCells(form.SKEDgrid), std::vector<std::string>{});  // "Computer" shows whole
  // The lists hold the eight teams, the building lists by name, the favourites by number.
  ASSERT_EQ(form.ROADList.ListCount(), 8);
  // The strict comparison also rules out a team listed twice.
  for (int i = 1; i < 8; ++i) EXPECT_LT(form.ROADList.List(i - 1), form.ROADList.List(i));
  EXPECT_EQ(form.FavoriteTeam.List(0), Name(1));
  // A list position is not a team number: position 7 holds team 20.
  EXPECT_EQ(form.FavoriteTeam.List(7), Name(20));
  platform::Screenshot(form);
}

TEST_F(ScheduleMenuTest, TheWeekButtonsStopAtTheFirstAndTheFiftiethWeek) {
  auto& form = Open();
  tp::Click(form.PreviousCommand);
  EXPECT_EQ(State().play.ScheduleWeek, 1);
  // Week 50 is 49 clicks away, so the last eleven of the sixty must have no effect.
  for (int i = 0; i < 60; ++i) tp::Click(form.NextCommand);
  EXPECT_EQ(State().play.ScheduleWeek, 50);
  EXPECT_EQ(form.WeekLabel.Caption(), "Week: 50");
  // A week without games leaves only the heading row.
  EXPECT_EQ(form.SKEDgrid.Rows(), 1);
  // One click back gives 49, which shows that the extra clicks were not counted up beyond the
  // limit.
  tp::Click(form.PreviousCommand);
  EXPECT_EQ(State().play.ScheduleWeek, 49);
}

TEST_F(ScheduleMenuTest, ClickingACoachCellTogglesItAndTheHeadingDoesNothing) {
  auto& form = Open();
  // WeekGames turns a grid row into the entry number in the whole schedule; row 2 is the week's
  // second game.
  const long entry = State().play.WeekGames[2];
  // Column 1 holds the visitor's coach and column 3 the home team's, and each toggles on its own.
  tp::ClickCell(form.SKEDgrid, 2, 1);
  EXPECT_EQ(Game(entry).VisitorCoachKind.str(), "H");
  EXPECT_EQ(form.SKEDgrid.TextMatrix(2, 1), "Human");
  tp::ClickCell(form.SKEDgrid, 2, 3);
  EXPECT_EQ(Game(entry).HomeCoachKind.str(), "H");
  tp::ClickCell(form.SKEDgrid, 2, 1);
  EXPECT_EQ(Game(entry).VisitorCoachKind.str(), "C");
  tp::ClickCell(form.SKEDgrid, 2, 0);  // a team's name
  tp::ClickCell(form.SKEDgrid, 0, 1);  // the heading
  EXPECT_EQ(Game(entry).VisitorCoachKind.str(), "C");
  // The first game is checked too, so a click on the heading that reached the row beneath it would
  // be noticed.
  EXPECT_EQ(Game(State().play.WeekGames[1]).VisitorCoachKind.str(), "C");
  EXPECT_EQ(form.SKEDgrid.TextMatrix(0, 1), "Coach");
}

TEST_F(ScheduleMenuTest, APlayedGameShowsItsScoreOrPlayedUnderTheTicker) {
  LoadSchedule();
  Game(1).GameStatus = "P";
  Game(1).ResultScore = "21-14";
  // Open reads the file again, so the played game has to be saved before it.
  SaveSchedule();
  auto& form = Open();
  EXPECT_EQ(form.SKEDgrid.TextMatrix(1, 4), "21-14");
  State().settings.TickerOn = "YES";
  // The ticker setting changes while the form is already open, so the grid must be drawn again to
  // follow it.
  form.DisplaySked();
  EXPECT_EQ(form.SKEDgrid.TextMatrix(1, 4), "Played");
  // The ticker replaces only the score of a played game; an unplayed one stays blank.
  EXPECT_EQ(form.SKEDgrid.TextMatrix(2, 4), "");
}

TEST_F(ScheduleMenuTest, AddingAGameNeedsTwoDifferentTeamsAndSavingKeepsIt) {
  auto& form = Open();
  tp::AnswerMessage(MsgResult::Ok, "You must select both home and road teams!");
  tp::Click(form.AddCommand);
  // A road team alone is still refused with the same message, as both sides are required.
  tp::ClickItem(form.ROADList, 2);
  tp::AnswerMessage(MsgResult::Ok, "You must select both home and road teams!");
  tp::Click(form.AddCommand);
  // Row 2 is the same team in both lists, which brings up the second message instead of the first.
  tp::ClickItem(form.HOMEList, 2);
  tp::AnswerMessage(MsgResult::Ok, "Home and Visiting teams must be different!");
  tp::Click(form.AddCommand);
  ASSERT_EQ(State().tables.ScheduleCount, 28);
  EXPECT_EQ(tp::Shown().back().title, "Schedule Menu");

  // Nine steps from week 1 reach week 10. The road team picked earlier stays chosen on the way, so
  // only the home team is picked again.
  for (int i = 0; i < 9; ++i) tp::Click(form.NextCommand);  // week 10, past the fixture's season
  tp::ClickItem(form.HOMEList, 5);
  tp::Click(form.AddCommand);
  ASSERT_EQ(State().tables.ScheduleCount, 29);
  // A new game goes behind the last entry, 28 + 1 = 29, as unplayed, in the week on screen and
  // with computer coaches.
  const ScheduleRecord& added = Game(29);
  EXPECT_EQ(added.GameStatus.str(), "U");
  EXPECT_EQ(added.GameWeek, 10);
  EXPECT_EQ(Name(added.VisitorTeam), form.ROADList.List(2));
  EXPECT_EQ(Name(added.HomeTeam), form.HOMEList.List(5));
  EXPECT_EQ(added.HomeCoachKind.str(), "C");
  EXPECT_EQ(form.SKEDgrid.Rows(), 2);
  EXPECT_EQ(form.GameCountLabel.Caption(), " 29 Games");
  EXPECT_EQ(FileGames(), 28);  // nothing is written before the save

  tp::Click(form.SaveCommand);
  EXPECT_FALSE(form.Visible());
  // The table is read again, so the added game must come from the file.
  LoadSchedule();
  ASSERT_EQ(State().tables.ScheduleCount, 29);
  EXPECT_EQ(State().tables.ScheduleGames[29].GameWeek, 10);
}

TEST_F(ScheduleMenuTest, RemovingAGameAsksFirstAndCancelRestoresTheFile) {
  auto& form = Open();
  // The entry number is taken now, because the game leaves the grid when it is removed and its row
  // can no longer lead back to it.
  const long second = State().play.WeekGames[2];
  // A click on the team name selects the row without toggling a coach.
  tp::ClickCell(form.SKEDgrid, 2, 0);
  const std::string question =
      "Remove " + Name(Game(second).VisitorTeam) + " @ " + Name(Game(second).HomeTeam) + "?";
  tp::AnswerMessage(MsgResult::No, question);
  tp::Click(form.RemoveCommand);
  EXPECT_EQ(form.SKEDgrid.Rows(), 5);
  tp::AnswerMessage(MsgResult::Yes, question);
  tp::Click(form.RemoveCommand);
  // Removing one game marks its entry "E" and leaves it in its place in the table; the grid and
  // the game count pass over it.
  EXPECT_EQ(Game(second).GameStatus.str(), "E");
  EXPECT_EQ(form.SKEDgrid.Rows(), 4);
  EXPECT_EQ(form.GameCountLabel.Caption(), " 27 Games");
  EXPECT_EQ(tp::Shown().back().title, "Remove Game?");

  tp::Click(form.CancelCommand);
  EXPECT_FALSE(form.Visible());
  // Cancel reads the schedule back, so the entry is unplayed again.
  EXPECT_EQ(State().tables.ScheduleCount, 28);
  EXPECT_EQ(Game(second).GameStatus.str(), "U");
  EXPECT_EQ(FileGames(), 28);
}

TEST_F(ScheduleMenuTest, TheToolsMenuWorksOnTheWholeSchedule) {
  LoadSchedule();
  Game(3).GameStatus = "P";
  Game(3).ResultScore = "7-3";
  // Saved here, the played game is what the restore further down has to bring back.
  SaveSchedule();
  auto& form = Open();
  auto& t = State().tables;

  tp::ChooseMenu(form.AllHumanItem);
  for (long g = 1; g <= t.ScheduleCount; ++g) {
    EXPECT_EQ(Game(g).HomeCoachKind.str(), "H");
    EXPECT_EQ(Game(g).VisitorCoachKind.str(), "H");
  }
  EXPECT_EQ(form.SKEDgrid.TextMatrix(1, 3), "Human");
  tp::ChooseMenu(form.AllComputerItem);
  EXPECT_EQ(Game(5).VisitorCoachKind.str(), "C");

  // Position 0 of this list is team 1. All coaches were just set to computer, so the human marks
  // checked below come from this choice alone.
  tp::ClickItem(form.FavoriteTeam, 0);  // team 1 is human-coached in all its games
  long team_one_games = 0;
  for (long g = 1; g <= t.ScheduleCount; ++g) {
    const bool home = Game(g).HomeTeam == 1, away = Game(g).VisitorTeam == 1;
    // The condition counts as 0 or 1, so this adds up the games in which team 1 takes part.
    team_one_games += home || away;
    EXPECT_EQ(Game(g).HomeCoachKind.str(), home ? "H" : "C") << g;
    EXPECT_EQ(Game(g).VisitorCoachKind.str(), away ? "H" : "C") << g;
  }
  EXPECT_EQ(team_one_games, 7);

  tp::AnswerMessage(MsgResult::No, "Erase All Scores?");
  tp::ChooseMenu(form.EraseScoresItem);
  EXPECT_EQ(Game(3).GameStatus.str(), "P");
  tp::AnswerMessage(MsgResult::Yes, "Erase All Scores?");
  tp::ChooseMenu(form.EraseScoresItem);
  // Erasing the scores turns a played game back into an unplayed one and empties its result.
  EXPECT_EQ(Game(3).GameStatus.str(), "U");
  EXPECT_EQ(Game(3).ResultScore.str(), "");

  // The file still holds the played game, so restoring returns it and undoes the coach changes as
  // well.
  tp::ChooseMenu(form.RestoreItem);
  EXPECT_EQ(Game(3).GameStatus.str(), "P");
  EXPECT_EQ(Game(1).VisitorCoachKind.str(), "C");

  tp::AnswerMessage(MsgResult::Yes, "Remove All Games From The Schedule?");
  tp::ChooseMenu(form.RemoveAllItem);
  // Removing all games empties the table, whereas removing a single one only marks its entry.
  EXPECT_EQ(t.ScheduleCount, 0);
  EXPECT_EQ(form.SKEDgrid.Rows(), 1);
  EXPECT_EQ(form.GameCountLabel.Caption(), " 0 Games");
  EXPECT_EQ(tp::Shown().back().title, "Remove All Games");
}

TEST_F(ScheduleMenuTest, TheTeamViewListsWeeksOneToTwentyFive) {
  LoadSchedule();
  auto& t = State().tables;
  // A late game of team 1 beyond week 25 stays out of its view.
  ScheduleRecord late = t.ScheduleGames[1];
  late.GameWeek = 26;
  // The count is raised before it is used as the index, so the copy lands in entry 29. It was
  // copied before entry 1 was marked as played.
  t.ScheduleGames[++t.ScheduleCount] = late;
  t.ScheduleGames[1].GameStatus = "P";
  t.ScheduleGames[1].ResultScore = "10-3";
  SaveSchedule();
  auto& form = Open();
  int index = -1;
  // The row is looked up by name, because a position in the list does not give the team number.
  for (int i = 0; i < form.ViewList.ListCount(); ++i)
    if (form.ViewList.List(i) == Name(1)) index = i;
  tp::ClickItem(form.ViewList, index);
  // This grid has no heading: row 0 is already the first game.
  ASSERT_EQ(form.ViewGrid.Rows(), 7);
  long week = 0;
  for (int r = 0; r < 7; ++r) {
    const long w = std::stol(form.ViewGrid.TextMatrix(r, 0));
    // Seven strictly rising weeks that end at 7 can only be weeks 1 to 7, so the game of week 26
    // is left out.
    EXPECT_GT(w, week);
    week = w;
    const std::string opponent = form.ViewGrid.TextMatrix(r, 1);
    // "@" marks an away game, and four blanks keep the home opponents in line.
    EXPECT_TRUE(opponent.rfind("@", 0) == 0 || opponent.rfind("    ", 0) == 0) << opponent;
  }
  EXPECT_EQ(week, 7);
  // Week 1's game, played, carries its score.
  const ScheduleRecord& first = t.ScheduleGames[1];
  const long opponent = first.HomeTeam == 1 ? first.VisitorTeam : first.HomeTeam;
  // If team 1 is at home the cell is four blanks and the visitor's name, otherwise "@" and the
  // home team's name.
  EXPECT_EQ(form.ViewGrid.TextMatrix(0, 1), (first.HomeTeam == 1 ? "    " : "@") + Name(opponent));
  EXPECT_EQ(form.ViewGrid.TextMatrix(0, 2), "10-3");
  platform::Screenshot(form, "team");
}

TEST_F(ScheduleMenuTest, ThePrintedScheduleListsEveryWeekUpToFifty) {
  LoadSchedule();
  Game(2).GameStatus = "E";
  Game(1).GameStatus = "P";
  Game(1).ResultScore = "24-17";
  // The form is shown directly, because Open would read the file again and lose the unsaved marks
  // on entries 1 and 2.
  auto& form = platform::TheForm<SCHEDULEMENU>();
  State().play.ScheduleWeek = 1;
  form.Show();
  std::string text;
  // The viewer shows the report; closing it removes the report file.
  tp::AnswerModal<STATREPORT>([&](STATREPORT& viewer) {
    EXPECT_EQ(State().play.ReportKind, "SCHEDULE");
    // Title and blank line make 2, the 28 games less the erased one make 27, and each of the 50
    // weeks ends with a blank line: 79 in all.
    EXPECT_EQ(viewer.LineCount(), 2 + 27 + 50);
    const auto bytes = ReadWholeFile(ProgramFile("TEMPZOR.TXT"));
    text.assign(bytes.begin(), bytes.end());
    // Closing the viewer ends the dialog, so that the menu choice below can return.
    viewer.EXITREPORT_Click();
  });
  tp::ChooseMenu(form.PrintItem);
  const auto& t = State().tables;
  std::string expected = "Fixture League Schedule\n\n";
  for (long week = 1; week <= 50; ++week) {
    for (long g = 1; g <= t.ScheduleCount; ++g) {
      const ScheduleRecord& game = t.ScheduleGames[g];
      // Entry 2 was marked "E", so the report must leave it out.
      if (game.GameWeek != week || g == 2) continue;
      std::string line = " " + std::to_string(week) + " ";
      // The week is padded to 14 characters: " 1 " has three and gets eleven blanks, and one more
      // blank follows before the visitor.
      line.resize(14, ' ');
      expected += line + " " + Name(game.VisitorTeam) + " @ " + Name(game.HomeTeam) + "  " +
                  (g == 1 ? "24-17" : "") + "\n";
    }
    // The blank line is printed for weeks without games too, here 8 to 50.
    expected += "\n";
  }
  EXPECT_EQ(text, expected);
}

TEST_F(ScheduleMenuTest, TheComputerSchedulerReplacesTheSeasonAndChecksWhatIsTyped) {
  auto& form = Open();
  EXPECT_EQ(form.DIVISIONTEXT.Text(), "2");
  EXPECT_EQ(form.WEEKTEXT.Text(), "17");
  EXPECT_EQ(form.GAMETEXT.Text(), "16");
  form.WEEKTEXT.SetText("");
  tp::TypeText(form.WEEKTEXT, "ten");
  tp::AnswerMessage(MsgResult::Ok, "Weeks must be a whole number of at least 1.");
  tp::Click(form.GenerateCommand);
  // A refused value leaves the existing season untouched.
  EXPECT_EQ(State().tables.ScheduleCount, 28);

  // Two divisional legs of four teams take six weeks; five more hold one game against each
  // team of the other division, and a spare week.
  form.WEEKTEXT.SetText("11");
  form.GAMETEXT.SetText("10");
  // A fixed seed makes the generated schedule, and with it the picture, the same on every run.
  testing_random::Seed(5);
  tp::AnswerMessage(MsgResult::Ok, "Schedule complete");
  tp::Click(form.GenerateCommand);
  testing_random::Release();
  EXPECT_EQ(tp::Shown().back().title, "Complete Schedule");
  // Each team plays 2 x 3 games in its division and 4 against the other, 10 in all, so eight teams
  // make 8 x 10 / 2 = 40. The old 28 games are replaced, not added to.
  EXPECT_EQ(State().tables.ScheduleCount, 40);
  EXPECT_EQ(form.GameCountLabel.Caption(), " 40 Games");
  EXPECT_EQ(FileGames(), 28);  // shown, not saved
  platform::Screenshot(form, "generated");
}

}  // namespace
}  // namespace zentor
