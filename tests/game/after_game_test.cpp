// After the game: the big-game chart and the game logs as the viewer and the grid get them, the
// game film written and read back, and what the Game Over dialog hands to the mail.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/record_book.h"
#include "game/big_game_chart.h"
#include "game/game_done.h"
#include "game/game_films.h"
#include "game/game_logs.h"
#include "game/saved_game_file.h"
#include "model/arith.h"
#include "model/game_records.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/record_file.h"
#include "model/team_files.h"
#include "support/fixture_league.h"
#include "support/league_folder_test.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

// Each test starts from a newly written fixture league with team 1 in slot 1, the visitor's side,
// and team 17 in slot 2, the home side. The base class's SetUp comes first, since the other two
// steps work on its folder_.
class AfterGameTest : public fixture::LeagueFolderTest {
 protected:
  void SetUp() override {
    LeagueFolderTest::SetUp();
    fixture::WriteFixtureLeague(folder_);
    fixture::LoadFixtureTeams(folder_, 1, 17);
  }
};

// --- the big-game chart ---

void AddBigGame(const char* name, long value, const char* team, const char* opponent, double date,
                const char* figures, std::string_view category) {
  BigGameRecord r;
  r.BigGameName = name;
  r.BigGameValue = static_cast<Integer>(value);
  r.BigGameTeam = team;
  r.BigGameOpponent = opponent;
  r.BigGameDate = date;
  r.BigGameText = figures;
  r.BigGameCategory = category;
  // Records count from 1, so writing at RecordCount() + 1 appends. The file is opened anew on each
  // call, and the entries therefore stay in the order the calls are made.
  RecordFile file(LeagueFile(kBigGamesFile), kBigGameRecordLength);
  file.Write(file.RecordCount() + 1, r);
}

// The passing entries go in as 312, 405, 338, neither rising nor falling, with other categories
// between them. A chart that kept file order or failed to filter would therefore show it.
void WriteBigGames() {
  AddBigGame("Smith, J", 312, "BOS", "DEN", 45566, "22-31 312 yds 2 TD", kPassingBigGameKind);
  AddBigGame("Jones, A", 131, "DEN", "BOS", 45566, "24 car 131 yds", kRushingBigGameKind);
  AddBigGame("Brown, T", 405, "CHI", "DET", 45573, "30-44 405 yds 4 TD", kPassingBigGameKind);
  AddBigGame("Denver", 187, "", "BOS", 45566, "187 yards allowed", kDefenseBigGameKind);
  AddBigGame("Lane, R", 338, "DET", "CHI", 45573, "25-37 338 yds 1 TD", kPassingBigGameKind);
  AddBigGame("Chicago", 152, "", "DET", 45573, "152 yards allowed", kDefenseBigGameKind);
}

TEST_F(AfterGameTest, TheBigGameChartListsACategoryBestFirst) {
  WriteBigGames();
  const std::vector<std::string> passing = {
      "  300 Yard Passing Games",
      "",
      "  1 Brown, T    405  CHI vs DET  10/08/2024   30-44 405 yds 4 TD",
      "  2 Lane, R     338  DET vs CHI  10/08/2024   25-37 338 yds 1 TD",
      "  3 Smith, J    312  BOS vs DEN  10/01/2024   22-31 312 yds 2 TD",
  };
  // The quantity of 25 exceeds the three passing entries, so all of them are listed and only the
  // order and the filter are at work: 405, 338, 312.
  EXPECT_EQ(BigGameChartLines(1, "25"), passing);
  // Team defence lists the fewest yards allowed first.
  const std::vector<std::string> defence = {
      "  Defenses Under 200 Yards",
      "",
      "  1 Chicago     152      vs DET  10/08/2024   152 yards allowed",
      "  2 Denver      187      vs BOS  10/01/2024   187 yards allowed",
  };
  // The order turns round here, 152 before 187. These entries were written with an empty team,
  // which leaves the column before "vs" blank.
  EXPECT_EQ(BigGameChartLines(8, "25"), defence);
}

TEST_F(AfterGameTest, TheBigGameChartTakesTheQuantityAsANumber) {
  WriteBigGames();
  const struct {
    const char* quantity;
    // The count includes the title and the empty line below it. "2" gives 2 + 2 = 4 and "999"
    // gives 2 + 3 = 5, as there are only three passing entries. Text without a leading number,
    // zero and a negative number leave just the two heading lines, while "2x" counts as 2.
    std::size_t lines;
  } cases[] = {{"2", 4}, {"999", 5}, {"0", 2}, {"", 2}, {"abc", 2}, {"2x", 4}, {"-3", 2}};
  for (const auto& c : cases) EXPECT_EQ(BigGameChartLines(1, c.quantity).size(), c.lines) << c.quantity;
  // A category without entries: its title and an empty line.
  EXPECT_EQ(BigGameChartLines(6, "25"), (std::vector<std::string>{"  2 Sack Games", ""}));
  // No big-games file at all reads as none.
  fs::remove(LeagueFile(kBigGamesFile));
  EXPECT_EQ(BigGameChartLines(1, "25").size(), 2u);
  EXPECT_EQ(BigGameCaption(1), "300 Yards Passing ");
  EXPECT_EQ(BigGameCaption(3), "100 Yards Receiving ");
}

// --- game logs ---

// One booked game of team 1: its box file (team 1 in `side`) and its two score records.
void BookGame(long game, long side, const PlayerStatsRecord& figures, long place) {
  // Team 1 is loaded into the slot named by `side`, with team 17 in the other, so a test can book
  // it as visitor or as home team. The figures go into set 3 of the player's statistics, the
  // game's own, and reach the box file through the save.
  auto& s = State();
  fixture::LoadFixtureTeams(LeagueFolderPath(), side == 1 ? 1 : 17, side == 1 ? 17 : 1);
  s.slots.PlayerStats(place, side, 3) = figures;
  // The file name has to be set before the save, which takes no argument and finds its target in
  // the state.
  s.game.SavedGameFile = GameBoxFile(game);
  ASSERT_TRUE(SaveGameAndBoxScore());
  RecordFile scores(LeagueFile(kScoresFile), kGameScoreRecordLength);
  for (long k = 1; k <= 2; ++k) {
    GameScoreRecord r;
    // With `side` 1, the first record reads team 1 against 17 and the second 17 against 1, and
    // both name 17 as the home team. With `side` 2 the teams change places and team 1 is at home.
    r.TeamNumber = static_cast<Byte>(k == side ? 1 : 17);
    r.OpponentNumber = static_cast<Byte>(k == side ? 17 : 1);
    r.HomeTeamNumber = static_cast<Byte>(side == 2 ? 1 : 17);
    r.GameNumber = static_cast<Integer>(game);
    r.Side = static_cast<Byte>(k);
    scores.Write(scores.RecordCount() + 1, r);
  }
}

// Team 1 loaded for the log, with `played` games on its record.
void OpenTeamOneLog(long played) {
  // The wins stand in for the number of games played, which limits how many score records the log
  // shows. Saving and loading again puts the changed record on disk before the scores are read
  // against it.
  auto& s = State();
  s.sel.TeamSlot = 1;
  s.sel.TeamNumber = 1;
  LoadTeam();
  s.slots.TeamRec[1].Wins = static_cast<Byte>(played);
  SaveTeam();
  LoadTeam();
  LoadGameLogScores();
}

TEST_F(AfterGameTest, AGameLogShowsEachGameFromItsBoxFileAndTheSeasonLast) {
  PlayerStatsRecord first;
  first.RushAttempts = 18, first.RushYards = 97, first.LongestRun = 31, first.RushTouchdowns = 1;
  first.PassAttempts = 20, first.PassCompletions = 13, first.PassingYards = 211;
  first.PassingTouchdowns = 2, first.InterceptionsThrown = 1, first.TimesSacked = 3;
  PlayerStatsRecord second;  // a game without a carry
  second.Receptions = 2, second.ReceivingYards = 15, second.LongestReception = 9;
  second.Tackles = 1;
  // Team 1 is the visitor in game 1 and the home team in game 2, so the log has to find the
  // player's line on either side of a box file.
  BookGame(1, 1, first, 3);
  BookGame(2, 2, second, 3);
  OpenTeamOneLog(2);
  auto& s = State();
  ASSERT_EQ(s.after.GameLogScoreCount, 2);
  // BookGame fills only the game figures, so the season set, number 2, is filled by hand as the
  // sum of both games. This comes after OpenTeamOneLog, which loads the team again.
  PlayerStatsRecord& season = s.slots.PlayerStats(3, 1, 2);
  season = first;
  season.Receptions = 2, season.ReceivingYards = 15, season.LongestReception = 9, season.Tackles = 1;
  s.net.SelectedRosterRow = 3;

  // One line per game comes first and the season's line last. The average is 97 / 18 = 5.39, shown
  // as 5.4, and a game without a carry shows 0.0 rather than dividing by zero.
  EXPECT_EQ(GameLogLines(0), (std::vector<std::string>{"  18   97   5.4  31   1",  //
                                                       "   0    0   0.0   0   0",  //
                                                       "  18   97   5.4  31   1"}));
  // The receiving average is 15 / 2 = 7.5.
  EXPECT_EQ(GameLogLines(1), (std::vector<std::string>{"   0   0    0   0.0   0   0",  //
                                                       "   2   0   15   7.5   9   0",  //
                                                       "   2  0   15   7.5   9   0"}));
  // The game line rates the passer by the published formula; the season line by the league's.
  const std::vector<std::string> passing = GameLogLines(2);
  ASSERT_EQ(passing.size(), 3u);
  // Interceptions stand before touchdowns here: 1, then 2, then the 3 sacks. The rating's four
  // parts are 1.75, 1.8875, 2.0 and 1.125; their sum 6.7625, divided by 6 and times 100, gives
  // 112.7.
  EXPECT_EQ(passing[0], "  20  13  211  1   2   3 112.7");
  EXPECT_EQ(passing[1], "   0   0    0  0   0   0   0.0");
  // The comparison stops after the touchdowns, because the season's rating follows another formula
  // and would not be 112.7.
  EXPECT_EQ(passing[2].substr(0, 23), "  20  13  211  1   2   ");
  EXPECT_EQ(GameLogLines(3)[1], "   1    0    0    0    0");
  // No player chosen, or no game played: nothing.
  s.net.SelectedRosterRow = 0;
  EXPECT_TRUE(GameLogLines(0).empty());
}

// A game's line is the player's own: a player who took the place after the game shows nothing
// for it; a box file gone shows zeros; score records beyond the games played are not shown.
TEST_F(AfterGameTest, AGameLogNeverShowsAnotherPlayersLine) {
  // Three games are booked but the team's record is opened with two, so the log must hold two game
  // lines and the season line. The third pair of score records stays out.
  PlayerStatsRecord figures;
  figures.RushAttempts = 12, figures.RushYards = 40;
  BookGame(1, 1, figures, 5);
  BookGame(2, 1, figures, 5);
  BookGame(3, 1, figures, 5);
  OpenTeamOneLog(2);
  auto& s = State();
  s.net.SelectedRosterRow = 5;
  const std::vector<std::string> mine = GameLogLines(0);
  ASSERT_EQ(mine.size(), 3u);
  EXPECT_EQ(mine[0], "  12   40   3.3   0   0");
  EXPECT_EQ(mine[1], mine[0]);

  // Only the second game's box file goes, so its line turns to zeros while keeping its place in
  // the list.
  fs::remove(LeagueFolderPath() / GameBoxFile(2));
  EXPECT_EQ(GameLogLines(0)[1], "   0    0   0.0   0   0");

  // The box file of game 1 still carries the former player's name in place 5. The new name no
  // longer matches it, and the 12 carries must not appear under the newcomer.
  s.slots.PlayerBio(5, 1).FullName = "Newcomer, Al";
  SaveTeam();
  LoadTeam();
  EXPECT_EQ(GameLogLines(0)[0], "   0    0   0.0   0   0");
}

// The expected values have one decimal and are compared almost exactly, so the function must
// round: an unrounded 112.708 would fail. With 10 of 10 for 300 yards and 5 touchdowns, each part
// reaches its cap of 2.375, and 9.5 / 6 * 100 gives 158.3. In the last case each part would be
// zero or negative and is held at 0.
TEST(GameLogPasserRating, EachPartIsKeptWithinItsLimits) {
  EXPECT_DOUBLE_EQ(GamePasserRating(20, 13, 211, 2, 1), 112.7);
  EXPECT_DOUBLE_EQ(GamePasserRating(0, 0, 0, 0, 0), 0.0);
  EXPECT_DOUBLE_EQ(GamePasserRating(10, 10, 300, 5, 0), 158.3);  // the perfect game
  EXPECT_DOUBLE_EQ(GamePasserRating(10, 0, 0, 0, 5), 0.0);
}

TEST_F(AfterGameTest, TheTeamListIsSortedByNameAndThePlayerListByShortName) {
  const std::vector<std::string> teams = GameLogTeamNames();
  ASSERT_EQ(teams.size(), 8u);
  EXPECT_TRUE(std::is_sorted(teams.begin(), teams.end()));
  auto& s = State();
  // GameLogTeams runs parallel to the sorted names and turns a row of the list back into a team
  // number. GameLogPlayers does the same for roster places, so both must be filled in the order of
  // the names.
  EXPECT_EQ(s.tables.TeamNames[s.after.GameLogTeams[0]], teams[0]);
  s.sel.TeamSlot = 1;
  s.sel.TeamNumber = 1;
  LoadTeam();
  const std::vector<std::string> players = GameLogPlayerNames();
  ASSERT_GT(players.size(), 40u);
  EXPECT_TRUE(std::is_sorted(players.begin(), players.end()));
  EXPECT_EQ(Trim(s.slots.PlayerBio(s.after.GameLogPlayers[0], 1).ShortName.str()), players[0]);
}

// --- game films ---

void KeepPlays(long plays) {
  // The plays are put straight into the state without playing a game. The first line of each play
  // ends in three spaces, which gives the trimming on reading something to remove.
  auto& p = State().play;
  p.KeptPlayCount = plays;
  for (long play = 1; play <= plays; ++play) {
    for (long line = 1; line <= kFilmLinesPerPlay; ++line)
      p.FilmLines(play, line) = line == 1 ? "Play " + std::to_string(play) + "   " : "";
  }
}

TEST_F(AfterGameTest, AGameOfNinePlaysMakesNoFilmAndOfTenItDoes) {
  auto& s = State();
  s.game.Score[1] = 21, s.game.Score[2] = 14;
  KeepPlays(9);
  EXPECT_EQ(SaveGameFilm(), FilmSaveResult::TooShort);
  EXPECT_TRUE(s.after.FilmFileName.empty());
  KeepPlays(10);
  ASSERT_EQ(SaveGameFilm(), FilmSaveResult::Saved);
  const std::string name = s.after.FilmFileName;
  // The first abbreviation is trimmed but the second keeps its padding, so the spaces before the
  // second score depend on the width of the field.
  EXPECT_EQ(name, Trim(s.slots.TeamRec[1].Abbreviation.str()) + " 21  " +
                      s.slots.TeamRec[2].Abbreviation.padded() + " 14 Film.VID");

  // Read back: the same plays, each line trimmed on the right.
  ASSERT_TRUE(ReadGameFilm(name));
  // The count is of plays, not of text lines: ten plays give 10, however many lines each one has.
  EXPECT_EQ(s.after.FilmLineCount, 10);
  EXPECT_EQ(s.after.FilmViewLines(1, 1), "Play 1");
  EXPECT_EQ(s.after.FilmViewLines(10, 1), "Play 10");
  EXPECT_EQ(s.after.FilmViewLines(10, 20), "");
}

// Films are named by the teams and the score; a second game of that name gets a number, and
// saving one game twice rewrites its own film.
TEST_F(AfterGameTest, TwoGamesOfTheSameScoreKeepTwoFilms) {
  // A name left in FilmFileName tells SaveGameFilm that this game already has a film, so it writes
  // that file again. Clearing the name makes the next save count as another game. The play counts
  // 12 and 11 then show which film each file holds.
  auto& s = State();
  KeepPlays(12);
  ASSERT_EQ(SaveGameFilm(), FilmSaveResult::Saved);
  const std::string first = s.after.FilmFileName;
  ASSERT_EQ(SaveGameFilm(), FilmSaveResult::Saved);
  EXPECT_EQ(s.after.FilmFileName, first);
  s.after.FilmFileName.clear();  // the next game
  KeepPlays(11);
  ASSERT_EQ(SaveGameFilm(), FilmSaveResult::Saved);
  const std::string second = s.after.FilmFileName;
  // The last four characters are ".VID"; the number goes in front of them.
  EXPECT_EQ(second, first.substr(0, first.size() - 4) + " 2.VID");
  ASSERT_TRUE(ReadGameFilm(first));
  EXPECT_EQ(s.after.FilmLineCount, 12);
  ASSERT_TRUE(ReadGameFilm(second));
  EXPECT_EQ(s.after.FilmLineCount, 11);

  // Abbreviations that are no plain name still make a film of the folder.
  s.after.FilmFileName.clear();
  s.slots.TeamRec[1].Abbreviation = "../";
  ASSERT_EQ(SaveGameFilm(), FilmSaveResult::Saved);
  EXPECT_TRUE(fs::exists(LeagueFolderPath() / s.after.FilmFileName));
  EXPECT_TRUE(DeleteGameFilm(s.after.FilmFileName));
  EXPECT_FALSE(fs::exists(LeagueFolderPath() / s.after.FilmFileName));
}

TEST_F(AfterGameTest, AFileThatIsNoFilmChangesNothing) {
  // A good film of ten plays is read first, so that a count still at 10 after each failed read
  // shows that the film in view was left alone.
  auto& s = State();
  KeepPlays(10);
  ASSERT_EQ(SaveGameFilm(), FilmSaveResult::Saved);
  ASSERT_TRUE(ReadGameFilm(s.after.FilmFileName));
  // The text is a std::string rather than a character pointer because the first case holds a zero
  // byte, and its length of 4 must be given or the text would end there.
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"binary.VID", std::string("\x01\x02\x00\x03", 4)}, {"short.VID", "one line\n"}, {"empty.VID", ""}};
  for (const auto& c : cases) {
    ASSERT_TRUE(WriteFileAtomically(LeagueFolderPath() / c.name, c.bytes));
    std::string problem;
    EXPECT_FALSE(ReadGameFilm(c.name, &problem)) << c.name;
    EXPECT_EQ(problem, std::string("The game file ") + c.name + " is corrupt!");
    EXPECT_EQ(s.after.FilmLineCount, 10) << c.name;
  }
  std::string problem;
  EXPECT_FALSE(ReadGameFilm("../outside.VID", &problem));
  EXPECT_FALSE(ReadGameFilm("missing.VID", &problem));
}

// --- the Game Over dialog's hand-over ---

TEST_F(AfterGameTest, TheBoxScoreGoesToMembersWhoWantReportsAndTheDataToTheStatistician) {
  AddressBookRecord book;
  const struct {
    long k;
    const char* name;
    const char* email;
    Byte in_use, auto_report;
  } members[] = {{1, "Al Jones", "al@example.org", 1, 1},
                 {2, "Bo", "bo@example.org", 1, 1},            // a name too short
                 {3, "Cy Young", "c@x.io", 1, 1},              // an address too short
                 {4, "Di Lane", "di@example.org", 1, 0},       // wants no reports
                 {5, "Ed Moss", "ed@example.org", 0, 1},       // not in use
                 {6, "Flo Hart", " flo@example.org ", 1, 1}};  // trimmed
  // Each member from 2 to 5 fails exactly one condition, so a condition that was dropped would add
  // one known address to the list.
  for (const auto& m : members) {
    book.MemberNames[m.k] = m.name;
    book.MemberEmails[m.k] = m.email;
    book.MemberInUse[m.k] = m.in_use;
    book.MemberAutoReport[m.k] = m.auto_report;
  }
  EXPECT_EQ(BoxScoreMailRecipients(book), (std::vector<std::string>{"al@example.org", "flo@example.org"}));
  // No statistician has been named yet, which gives an empty address. Member 4 is then accepted
  // without wanting reports, but a short address and a member not in use still give none.
  EXPECT_EQ(StatisticianAddress(book), "");
  book.StatisticianMember = 4;  // the statistician need not want reports
  EXPECT_EQ(StatisticianAddress(book), "di@example.org");
  book.StatisticianMember = 3;
  EXPECT_EQ(StatisticianAddress(book), "");
  book.StatisticianMember = 5;
  EXPECT_EQ(StatisticianAddress(book), "");

  auto& s = State();
  s.game.Score[1] = 21, s.game.Score[2] = 7;
  const std::string v = Trim(s.slots.TeamRec[1].City.str()), h = Trim(s.slots.TeamRec[2].City.str());
  // The subject has a space between city and score, while the two file names join them.
  EXPECT_EQ(GameMailSubject(), v + " 21 " + h + " 7");
  EXPECT_EQ(GameDataFileName(), v + "21 " + h + "7.XBX");
  EXPECT_EQ(GameDataZipName(), v + "21 " + h + "7.zip");
  // Each line is preceded by a line break, so the first six characters cover the break, "a", the
  // second break and "b".
  EXPECT_EQ(BoxScoreMailText({"a", "b"}).substr(0, 6), "\r\na\r\nb");
}

TEST_F(AfterGameTest, APlayoffGameNamesItsWinner) {
  auto& s = State();
  s.slots.TeamRec[2].NetCoachName = "Coach Hart";
  s.game.Score[1] = 10, s.game.Score[2] = 17;
  // A decided game alone gives no message; the playoff flag has to be "Y".
  EXPECT_EQ(PlayoffResultMessage(), "");
  s.tables.PlayoffGame = "Y";
  const std::string home = s.slots.TeamRec[2].City.str(), visitor = s.slots.TeamRec[1].City.str();
  // The game number picks the wording: 15 is the final, 13 leads to the championship game, and 3
  // is an earlier round with the general message.
  s.play.PlayoffGameNumber = 15;
  EXPECT_EQ(PlayoffResultMessage(), "Congratulations Coach Hart! " + home + " are the league champions!");
  s.play.PlayoffGameNumber = 13;
  EXPECT_EQ(PlayoffResultMessage(), home + " advances to the championship game!");
  s.play.PlayoffGameNumber = 3;
  s.game.Score[1] = 17;  // a tie goes to the visitor
  EXPECT_EQ(PlayoffResultMessage(), visitor + " wins and moves on in the playoffs!");
}

}  // namespace
}  // namespace zentor
