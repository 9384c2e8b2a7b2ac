/*
 * Plays scheduled games of a fixture league without a person at the controls and checks what
 * reaches the screen and the disk. A run starts with ActivateAutoplay, then games are chosen by
 * setting their status or through the selection calls, and AutoplayPlay or RunAutoplay plays them.
 * Selections, schedule and team slots all live in the shared State(), so reading a team between
 * those steps disturbs them. Results are mostly checked after the schedule or the teams have been
 * loaded again. Standings, clicks on the week grid and the box score report are tested on the same
 * league.
 */
#include "game/autoplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "game/league_game.h"
#include "game/recording_screen.h"
#include "game/saved_game_file.h"
#include "model/game_records.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/random.h"
#include "model/record_file.h"
#include "model/team_files.h"
#include "support/fixture_league.h"
#include "support/league_folder_test.h"

namespace zentor {
namespace {

// A team as it stands on disk: its record and the sum of its players' computer-season figures.
struct TeamOnDisk {
  TeamRecord record;
  long passing_yards = 0, receiving_yards = 0, rush_yards = 0, games_played = 0;
};

// The team is loaded into slot 1, which replaces the team and the selection that were there. A
// test that goes on to play has to prepare the state again afterwards.
TeamOnDisk ReadTeam(long team) {
  auto& s = State();
  s.sel.TeamSlot = 1;
  s.sel.TeamNumber = team;
  LoadTeam();
  TeamOnDisk t;
  t.record = s.slots.TeamRec[1];
  for (long p = 1; p <= s.slots.RosterSize[1]; ++p) {
    // Roster places whose player does not carry this team's number are left out of the sums.
    if (s.slots.PlayerBio(p, 1).TeamByte != team) continue;
    const PlayerStatsRecord& st = s.slots.PlayerStats(p, 1, 2);
    t.passing_yards += st.PassingYards;
    t.receiving_yards += st.ReceivingYards;
    t.rush_yards += st.RushYards;
  }
  t.games_played = t.record.Wins + t.record.Losses + t.record.Ties;
  return t;
}

using testing_game::ScoresRecords;

// The fixed seed makes the games repeat from run to run, and TearDown releases it before the base
// class cleans up. The recording screen counts the calls and keeps the messages that a player
// would have seen.
class AutoplayTest : public fixture::LeagueFolderTest {
 protected:
  void SetUp() override {
    LeagueFolderTest::SetUp();
    fixture::WriteFixtureLeague(folder_);
    testing_game::OpenFixtureLeague(folder_);
    testing_random::Seed(12);
  }
  void TearDown() override {
    testing_random::Release();
    LeagueFolderTest::TearDown();
  }
  testing_game::RecordingScreen screen;
  AutoplayView view;
};

TEST_F(AutoplayTest, AnUnseenGameIsPlayedToItsEndAndBookedOnce) {
  ActivateAutoplay();
  // This is a copy, not a reference, because the schedule is loaded again below while the two team
  // numbers are still needed.
  const ScheduleRecord first = State().tables.ScheduleGames[1];
  const TeamOnDisk visitor_before = ReadTeam(first.VisitorTeam);
  const TeamOnDisk home_before = ReadTeam(first.HomeTeam);
  // ReadTeam has used slot 1 and the selection, so autoplay is prepared a second time before the
  // entry is marked "N", the game to be played.
  ActivateAutoplay();
  State().tables.ScheduleGames[1].GameStatus = "N";

  AutoplayPlay(false, view);

  const auto& s = State();
  EXPECT_EQ(s.play.GameOver, "Y");
  EXPECT_EQ(s.play.GameDoneRun, "Y");
  EXPECT_GE(s.game.Quarter, 4);
  EXPECT_EQ(s.game.PlayPhase, "");
  EXPECT_EQ(screen.game_form_hidden, 1);
  EXPECT_EQ(screen.box_shown, 0);  // nobody was asked for a call
  EXPECT_TRUE(screen.messages.empty());
  EXPECT_EQ(s.play.AutoplayNextFlag, "Y");  // the timer would look for the next game
  // A game adds two records to the scores, one for each side.
  EXPECT_EQ(ScoresRecords(), 2);

  // Loading again makes the checks below look at the stored schedule and not at what the game left
  // in memory.
  LoadSchedule();
  const ScheduleRecord& played = State().tables.ScheduleGames[1];
  EXPECT_EQ(played.GameStatus.str(), "P");
  EXPECT_EQ(played.ScoresGameNumber, 1);
  EXPECT_FALSE(played.ResultScore.str().empty());

  for (const auto& [team, before] :
       {std::pair{first.VisitorTeam, visitor_before}, {first.HomeTeam, home_before}}) {
    SCOPED_TRACE(team);
    const TeamOnDisk after = ReadTeam(team);
    EXPECT_EQ(after.games_played, before.games_played + 1);
    // Only the growth is compared, so the totals the fixture started with do not matter. The
    // team's passing yards must grow by the sum of its passers' yards, and that again by the sum
    // of its receivers' yards.
    const long team_passing = after.record.SeasonTotals[season_total::kOwnPassYards] -
                              before.record.SeasonTotals[season_total::kOwnPassYards];
    EXPECT_EQ(team_passing, after.passing_yards - before.passing_yards);
    EXPECT_EQ(after.passing_yards - before.passing_yards, after.receiving_yards - before.receiving_yards);
    const long team_rushing = after.record.SeasonTotals[season_total::kOwnRushYards] -
                              before.record.SeasonTotals[season_total::kOwnRushYards];
    EXPECT_EQ(team_rushing, after.rush_yards - before.rush_yards);
  }
}

TEST_F(AutoplayTest, ASeasonMarksEveryChosenEntryPlayedOnce) {
  ActivateAutoplay();
  SelectAllGames();
  // One game of the last week stays out of the run.
  const long count = State().tables.ScheduleCount;
  State().tables.ScheduleGames[count].GameStatus = "U";
  RunAutoplay(view);

  LoadSchedule();
  std::set<long> numbers;
  for (long i = 1; i < count; ++i) {
    const ScheduleRecord& e = State().tables.ScheduleGames[i];
    EXPECT_EQ(e.GameStatus.str(), "P") << i;
    numbers.insert(e.ScoresGameNumber);
  }
  EXPECT_EQ(State().tables.ScheduleGames[count].GameStatus.str(), "U");
  // As many different numbers as games means that none was given twice. Together with a lowest of
  // 1 and a highest of count - 1, this proves that the numbers run without a gap.
  EXPECT_EQ(static_cast<long>(numbers.size()), count - 1);
  EXPECT_EQ(*numbers.begin(), 1);
  EXPECT_EQ(*numbers.rbegin(), count - 1);
  EXPECT_EQ(ScoresRecords(), 2 * (count - 1));
}

TEST_F(AutoplayTest, AGameWithAHumanSideStopsTheRun) {
  ActivateAutoplay();
  SelectWeek();
  // Only the second entry gets a human coach, so the run has one game to finish before it must
  // stop.
  State().tables.ScheduleGames[2].HomeCoachKind = "H";
  RunAutoplay(view);
  LoadSchedule();
  // The first game was played unseen; the second waits on the game screen for its human side.
  EXPECT_EQ(State().tables.ScheduleGames[1].GameStatus.str(), "P");
  EXPECT_EQ(State().tables.ScheduleGames[2].GameStatus.str(), "N");
  EXPECT_EQ(State().play.AutoplayNextFlag, "N");
  EXPECT_GE(screen.box_shown, 1);
}

TEST_F(AutoplayTest, PlayWithNothingChosenSaysSo) {
  // Activating chooses no game by itself, so the run has nothing to play and must answer with this
  // one message.
  ActivateAutoplay();
  RunAutoplay(view);
  ASSERT_EQ(screen.messages.size(), 1u);
  EXPECT_EQ(screen.messages[0], "No games have been chosen for automatic play.");
}

TEST_F(AutoplayTest, StandingsRankByRecordAndDropImpossibleCounts) {
  auto& s = State();
  RecordFile teams(LeagueFile(kTeamsFile), kTeamRecordLength, false);
  // The whole record is read and written back, so only the three counts change on disk.
  auto set_record = [&](long team, long w, long l, long t) {
    TeamRecord r = teams.Read<TeamRecord>(team);
    r.Wins = static_cast<Byte>(w);
    r.Losses = static_cast<Byte>(l);
    r.Ties = static_cast<Byte>(t);
    teams.Write(team, r);
  };
  // Teams 2, 3 and 1 have winning shares of .750, .625 (a tie as half a win) and .250, which is
  // the expected order. Team 4's 20 wins would put it on top by number of wins, but its counts are
  // dropped, so it comes last with "0".
  set_record(1, 1, 3, 0);
  set_record(2, 3, 1, 0);
  set_record(3, 2, 1, 1);
  set_record(4, 20, 6, 0);  // 26 games: not a season
  s.settings.TickerOn = "NO";
  const auto divisions = DisplayAutoplayStandings();
  ASSERT_EQ(divisions.size(), 18u);
  const auto& rows = divisions[0].rows;
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].team, 2);
  EXPECT_EQ(rows[1].team, 3);
  EXPECT_EQ(rows[2].team, 1);
  EXPECT_EQ(rows[3].team, 4);
  EXPECT_EQ(rows[3].won, "0");
  EXPECT_EQ(divisions[0].header, "  Harbor Division");
  EXPECT_TRUE(divisions[5].header.empty());

  // With the ticker on, the rows are still there but their win counts are blank.
  s.settings.TickerOn = "YES";
  EXPECT_TRUE(DisplayAutoplayStandings()[0].rows[0].won.empty());
}

TEST_F(AutoplayTest, WeekGridClicksChooseGamesAndSwitchCoaches) {
  ActivateAutoplay();
  auto rows = DisplaySked();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].cells[0], "Unplayed");
  // Clicks count rows from 1 and columns from 0, while the returned rows count from 0, so a click
  // on row 1 changes rows[0]. Column 0 switches the choice on and off, column 2 changes a coach,
  // and column 5 asks for the box score.
  ClickWeekGrid(1, 0, view);
  ClickWeekGrid(2, 2, view);
  rows = DisplaySked();
  EXPECT_EQ(rows[0].cells[0], "Chosen");
  EXPECT_EQ(rows[1].cells[2], "H");
  ClickWeekGrid(1, 0, view);
  EXPECT_EQ(DisplaySked()[0].cells[0], "Unplayed");
  // A game not yet played has no box score.
  ClickWeekGrid(1, 5, view);
  ASSERT_EQ(screen.messages.size(), 1u);
}

TEST_F(AutoplayTest, ABoxScoreKeepsTheBoxAndTheLogAndStopsAtTheClosingLine) {
  auto& s = State();
  ActivateAutoplay();
  ScheduleRecord& entry = s.tables.ScheduleGames[1];
  entry.GameStatus = "P";
  entry.FormatYear = kScheduleFormatYear;
  entry.ScoresGameNumber = 7;
  {
    // The inner block closes the box file before the report is made from it.
    RecordFile box(GameFilePath(GameBoxFile(7)), 100);
    auto line = [&](long record, std::string_view text) {
      std::string padded(text);
      // Each record must fill exactly 100 bytes, so the text is padded with spaces. None of them
      // may show up in the report.
      padded.resize(100, ' ');
      box.WriteBytes(record, std::span(reinterpret_cast<const std::uint8_t*>(padded.data()), padded.size()));
    };
    // Filling all 400 records first means that a wrong jump would bring "skipped" into the report.
    for (long r = 1; r <= 400; ++r) line(r, "skipped");
    // Lines of the block count from record 35: the marks jump to lines 126 and 346.
    line(35, "Box line");
    line(36, kBoxTextEndMark);
    line(35 + 125, "Log line");
    line(35 + 126, kPlayLogEndMark);
    line(35 + 345, "Last line");
    line(35 + 346, "Game over");  // the closing line, in any case, ends the report
    line(35 + 347, "not shown");
  }
  ASSERT_TRUE(WriteScheduleBoxScore(1));
  const auto bytes = ReadWholeFile(ProgramFile("TEMPZOR.TXT"));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "Box line\nLog line\nLast line\n");
}

TEST_F(AutoplayTest, ABoxScoreOfAPlayedGameIsReadToItsEnd) {
  // A booked game's box file has the play log's end mark both after the log and on its fixed
  // line; reading must go on past the second one.
  ActivateAutoplay();
  State().tables.ScheduleGames[1].GameStatus = "N";
  AutoplayPlay(false, view);
  ASSERT_EQ(State().tables.ScheduleGames[1].GameStatus.str(), "P");
  ASSERT_TRUE(WriteScheduleBoxScore(1));
  const auto bytes = ReadWholeFile(ProgramFile("TEMPZOR.TXT"));
  const std::string report(bytes.begin(), bytes.end());
  // A report cut off at one of the marks would be short, so the number of lines shows that reading
  // went on. The mark itself must not be copied.
  EXPECT_GT(std::count(report.begin(), report.end(), '\n'), 40);
  EXPECT_EQ(report.find(kPlayLogEndMark), std::string::npos);
}

}  // namespace
}  // namespace zentor
