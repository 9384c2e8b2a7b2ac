/*
 * Checks what FinishGame books when a game ends: two score records, league records, the box file,
 * both teams' season figures, and the playoff bracket or schedule entry if there is one. The game
 * is built in memory by the booked helpers, and FinishGame clears the team slots when it has saved
 * them, so the results are mostly read back from the files. GameDoneRun guards against booking a
 * game twice. The later tests call the rules directly: adding a game line to a season, scoring the
 * player of the game, and finding a team's division and conference.
 */
#include "engine/end_of_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/booked_game.h"
#include "engine/record_book.h"
#include "game/saved_game_file.h"
#include "model/game_records.h"
#include "model/league_paths.h"
#include "model/league_table_files.h"
#include "model/record_file.h"
#include "model/team_files.h"

namespace zentor {
namespace {

using booked::Game;
using booked::Season;

// Scores of earlier games already in the scores file.
void EarlierGames(long games) {
  RecordFile scores(LeagueFile(kScoresFile), kGameScoreRecordLength);
  std::vector<std::uint8_t> slot(kGameScoreRecordLength, 0);
  // Each game takes two records, the visitor's and then the home team's. Ten earlier games fill
  // records 1 to 20, so the next game gets 21 and 22.
  for (long r = 1; r <= 2 * games; ++r) scores.WriteBytes(r, slot);
}

GameScoreRecord ScoreRecord(long n) {
  RecordFile scores(LeagueFile(kScoresFile), kGameScoreRecordLength, false);
  return scores.Read<GameScoreRecord>(n);
}

// LoadTeam takes both the slot and the team number from the selection, so they have to be set
// before the call.
void LoadIntoSlot(long team, long slot) {
  State().sel.TeamSlot = slot;
  State().sel.TeamNumber = team;
  LoadTeam();
}

// Starts each test with a finished game in a fresh league folder and a fixed date.
class FinishGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    booked::SetUp("finish_game");
    testing_today::Set(2024, 10, 6);
    // Too high for any figure in these tests to beat, so a record falls only where a test lowers
    // its value first.
    for (long e = 1; e <= 200; ++e) State().tables.LeagueRecords[e].RecordValue = 30000;
  }
  void TearDown() override { testing_today::Release(); }
};

TEST_F(FinishGameTest, AShortGameIsBookedOnce) {
  booked::Score(17, 10);
  auto& run = Game(3, 1);
  run.GamesPlayed = 1, run.RushAttempts = 20, run.RushYards = 120, run.RushTouchdowns = 1,
  run.LongestRun = 31;
  // The season lines are filled beforehand, so the checks can tell adding from overwriting, and
  // adding from keeping the larger value.
  Season(3, 1).RushYards = 300, Season(3, 1).GamesPlayed = 4, Season(3, 1).LongestRun = 45;
  Game(5, 2).GamesPlayed = 1, Game(5, 2).Tackles = 6;
  Season(5, 2).Tackles = 30;
  // One less than the runner's 120 yards, so his game is just enough to take the record.
  State().tables.LeagueRecords[2].RecordValue = 119;  // beaten
  State().tables.LeagueRecords[1].RecordValue = 21;   // stands
  State().game.TeamRushAttempts[1] = 20, State().game.TeamRushYards[1] = 120;
  State().game.TeamPenaltyYards[2] = 35;
  EarlierGames(10);

  FinishGame();

  EXPECT_EQ(State().play.GameDoneRun, "Y");
  const GameScoreRecord visitor = ScoreRecord(21), home = ScoreRecord(22);
  EXPECT_EQ(visitor.TeamNumber, booked::kVisitor);
  EXPECT_EQ(visitor.OpponentNumber, booked::kHome);
  EXPECT_EQ(visitor.HomeTeamNumber, booked::kHome);
  EXPECT_EQ(visitor.Points, 17);
  EXPECT_EQ(visitor.OpponentPoints, 10);
  EXPECT_EQ(visitor.Side, 1);
  // The 20 records on file stand for ten games, which makes this one the eleventh. Both of its
  // records carry that number.
  EXPECT_EQ(visitor.GameNumber, 11);
  EXPECT_EQ(visitor.Wins, 1);
  EXPECT_EQ(visitor.BoxLayout, kCurrentBoxLayout);
  EXPECT_EQ(visitor.Wind.str(), "Calm");
  EXPECT_EQ(visitor.NetGame.str(), "N");
  EXPECT_EQ(home.TeamNumber, booked::kHome);
  EXPECT_EQ(home.Side, 2);
  EXPECT_EQ(home.Losses, 1);
  EXPECT_EQ(home.GameNumber, 11);
  EXPECT_EQ(home.Week, 1);  // the home team's games played
  EXPECT_EQ(NextScoresGameNumber(), 12);

  // The record book took the beaten record and kept the other; both are on file.
  LoadRecords();
  // The records have just been loaded again, so these values come from the file and not from what
  // FinishGame left in memory.
  EXPECT_EQ(State().tables.LeagueRecords[2].RecordHolder.str(), "V3");
  EXPECT_EQ(State().tables.LeagueRecords[2].RecordValue, 120);
  EXPECT_EQ(State().tables.LeagueRecords[1].RecordValue, 21);

  // The league game's box file was written under its number.
  EXPECT_EQ(std::filesystem::file_size(GameFilePath(GameBoxFile(11))), kSavedGameLayoutLength);

  // Both teams were saved with the game in their seasons; memory was cleared.
  EXPECT_TRUE(State().slots.TeamRec[1].City.empty());
  // The slots were emptied, so both teams are read back from their files before anything is
  // checked.
  LoadIntoSlot(booked::kVisitor, 1);
  LoadIntoSlot(booked::kHome, 2);
  EXPECT_EQ(State().slots.TeamRec[1].Wins, 1);
  EXPECT_EQ(State().slots.TeamRec[2].Losses, 1);
  EXPECT_EQ(State().slots.TeamMiscRec[2].HomeLosses, 1);
  EXPECT_EQ(State().slots.TeamRec[1].SeasonTotals[season_total::kPointsFor], 17);
  EXPECT_EQ(State().slots.TeamRec[1].SeasonTotals[season_total::kPointsAgainst], 10);
  EXPECT_EQ(State().slots.TeamRec[1].SeasonTotals[season_total::kOwnRushYards], 120);
  // One side's own figure is the other's opponent figure: the visitor's 120 rushing yards are
  // booked in both team records.
  EXPECT_EQ(State().slots.TeamRec[2].SeasonTotals[season_total::kOppRushYards], 120);
  EXPECT_EQ(State().slots.TeamRec[2].SeasonTotals[season_total::kOwnPenaltyYards], 35);
  // The visitor's 17 points all came in period 1, so they appear as points for in its own record
  // and as points against in the home team's.
  EXPECT_EQ(State().slots.TeamMiscRec[1].PeriodPointsFor(1, 2), 17);
  EXPECT_EQ(State().slots.TeamMiscRec[2].PeriodPointsAgainst(1, 2), 17);
  // Counts are added, 300 + 120 = 420 yards and 4 + 1 = 5 games, but the longest run keeps the
  // larger of 45 and 31.
  EXPECT_EQ(Season(3, 1).RushYards, 420);
  EXPECT_EQ(Season(3, 1).RushAttempts, 20);
  EXPECT_EQ(Season(3, 1).GamesPlayed, 5);
  EXPECT_EQ(Season(3, 1).LongestRun, 45);
  EXPECT_EQ(Season(5, 2).Tackles, 36);
  // A player with no game played gets no game added, although his team played.
  EXPECT_EQ(Season(4, 1).GamesPlayed, 0);

  // A second call books nothing more.
  booked::SetUp("finish_game_again");
  // Set after the helper, which puts N here. With Y the call must return without writing, and the
  // new folder shows it by having no scores file.
  State().play.GameDoneRun = "Y";
  FinishGame();
  EXPECT_FALSE(std::filesystem::exists(LeagueFile(kScoresFile)));
}

// The game number is worked out from the length of the scores file, whose last record can be
// shorter than its slot.
TEST_F(FinishGameTest, TheNextGameFollowsTheLastScoreRecordWrittenHere) {
  // The first game as this writer leaves it: the last slot holds only its 38 used bytes.
  GameScoreRecord first;
  first.TeamNumber = 7, first.GameNumber = 1;
  {
    // The inner block closes the file, so that its length is final when it is measured below.
    RecordFile scores(LeagueFile(kScoresFile), kGameScoreRecordLength);
    scores.Write(1, first);
    first.TeamNumber = 8;
    scores.Write(2, first);
  }
  // A full slot of 40 bytes and 38 of the second. Counting whole slots alone would find one
  // record, and the new game would overwrite the first game's home record; the short slot has to
  // count as well.
  ASSERT_EQ(std::filesystem::file_size(LeagueFile(kScoresFile)), 78u);
  booked::Score(10, 7);
  FinishGame();
  EXPECT_EQ(ScoreRecord(2).TeamNumber, 8);  // the first game's home record is kept
  EXPECT_EQ(ScoreRecord(3).TeamNumber, booked::kVisitor);
  EXPECT_EQ(ScoreRecord(3).GameNumber, 2);
  EXPECT_EQ(ScoreRecord(4).TeamNumber, booked::kHome);
  EXPECT_EQ(NextScoresGameNumber(), 3);
}

// Results and league records are booked as for a league game, but the season lines stay as they
// were and no box file appears.
TEST_F(FinishGameTest, AnExhibitionBooksResultsButNoSeasonStatisticsAndNoBoxFile) {
  State().game.GameKind = "E";
  booked::Score(3, 3);
  Game(2, 2).GamesPlayed = 1, Game(2, 2).PassingYards = 250, Game(2, 2).PassAttempts = 30;
  // Below the 250 passing yards of the game, so the record must pass to H2 even in an exhibition.
  State().tables.LeagueRecords[26].RecordValue = 200;
  FinishGame();
  EXPECT_EQ(ScoreRecord(1).Ties, 1);
  EXPECT_EQ(ScoreRecord(2).GameNumber, 1);
  EXPECT_EQ(State().tables.LeagueRecords[26].RecordHolder.str(), "H2");
  EXPECT_FALSE(std::filesystem::exists(GameFilePath(GameBoxFile(1))));
  LoadIntoSlot(booked::kHome, 2);
  EXPECT_EQ(State().slots.TeamRec[2].Ties, 1);
  EXPECT_EQ(State().slots.TeamMiscRec[2].HomeTies, 1);
  EXPECT_EQ(Season(2, 2).PassingYards, 0);
}

// Games 3 and 4 both feed game 10. The winner takes the home place there if it is free and the
// visitor's place if not; the final, game 15, has no next game.
TEST_F(FinishGameTest, APlayoffWinnerMovesOnInTheBracket) {
  struct Case {
    long game, visitor_points, home_points;
    long winner, next;
    bool first_place_taken;
  };
  const Case cases[] = {
      {3, 14, 14, booked::kVisitor, 10, false},  // a tie goes to the visitor
      {4, 7, 21, booked::kHome, 10, true},       // the next game's first place is taken
      {15, 10, 13, booked::kHome, 0, false},     // the final feeds no game
  };
  for (const Case& c : cases) {
    // Each case needs its own finished game, since FinishGame has cleared the last one and marked
    // it as done.
    SetUp();
    State().tables.PlayoffGame = "Y";
    State().play.PlayoffGameNumber = c.game;
    PlayoffRecord bracket;
    // Any team number other than 0 makes the home place taken; 99 is neither of the two teams
    // playing.
    if (c.first_place_taken) bracket.PlayoffHomeTeam[c.next] = 99;
    State().tables.PlayoffData = bracket;
    SavePlayoffs();
    booked::Score(c.visitor_points, c.home_points);
    FinishGame();
    // Wiped before loading, so that the checks see the saved bracket and not the one still in
    // memory.
    State().tables.PlayoffData = PlayoffRecord{};
    LoadPlayoffs();
    const PlayoffRecord& b = State().tables.PlayoffData;
    EXPECT_EQ(b.PlayoffWinner[c.game], c.winner) << c.game;
    EXPECT_EQ(b.PlayoffVisitorPoints[c.game], c.visitor_points);
    EXPECT_EQ(b.PlayoffHomePoints[c.game], c.home_points);
    if (c.next > 0) {
      EXPECT_EQ(c.first_place_taken ? b.PlayoffVisitorTeam[c.next] : b.PlayoffHomeTeam[c.next], c.winner);
    }
    // The winner may not turn up anywhere else: the home place of each game other than this one
    // and the next must still be empty.
    for (long g = 1; g <= 15; ++g) {
      if (g != c.next && g != c.game) {
        EXPECT_EQ(b.PlayoffHomeTeam[g], 0) << g;
      }
    }
  }
}

TEST_F(FinishGameTest, AnAutomaticGameMarksItsScheduleEntry) {
  auto& st = State();
  st.game.AutoplayOn = "Y";
  // Picks out the schedule entry that this automatic game belongs to, entry 2 of 2; its status
  // must go from N to P.
  st.play.ScheduleIndex = 2;
  st.tables.ScheduleCount = 2;
  st.tables.ScheduleGames[2].GameStatus = "N";
  st.tables.ScheduleGames[2].GameWeek = 7;
  st.tables.ScheduleGames[2].HomeTeam = booked::kHome;
  st.tables.ScheduleGames[2].VisitorTeam = booked::kVisitor;
  st.tables.ScheduleGames[2].GameTexts[4] = "kept";
  booked::Score(21, 24);
  // The best runner's line is built as carries, yards and touchdowns: V3 18-88 2 TD.
  Game(3, 1).RushAttempts = 18, Game(3, 1).RushYards = 88, Game(3, 1).RushTouchdowns = 2;
  Game(6, 2).RushAttempts = 12, Game(6, 2).RushYards = 88;  // equal: the first keeps it
  Game(2, 2).Receptions = 12, Game(2, 2).ReceivingYards = 130;
  Game(7, 2).Sacks = 2;  // also worth 9: the earlier in the scan keeps the note
  // The passer's line gives attempts, completions and yards, then touchdowns and interceptions.
  Game(1, 2).PassAttempts = 30, Game(1, 2).PassCompletions = 21, Game(1, 2).PassingYards = 260;
  Game(1, 2).PassingTouchdowns = 2, Game(1, 2).InterceptionsThrown = 1;
  FinishGame();
  LoadSchedule();
  const ScheduleRecord& e = State().tables.ScheduleGames[2];
  EXPECT_EQ(e.GameStatus.str(), "P");
  EXPECT_EQ(e.ResultScore.str(), "21-24");
  EXPECT_EQ(e.GameTexts[1].str(), "V3 18-88 2 TD");
  // H2 caught no touchdown, so the text ends after the yards and shows no zero.
  EXPECT_EQ(e.GameTexts[2].str(), "H2 12-130");
  EXPECT_EQ(e.GameTexts[3].str(), "H1 30-21-260 2 TD 1 INT");
  EXPECT_EQ(e.GameTexts[4].str(), "kept");
  EXPECT_EQ(e.GameTexts[5].str(), "H2 12 receptions");
  EXPECT_EQ(e.ScoresGameNumber, 1);
  // The week comes from the schedule entry here, whereas the first test's home record takes it
  // from the games played.
  EXPECT_EQ(ScoreRecord(1).Week, 7);
}

// V4's three interceptions do not count, because he is on the losing side. H2 and H9 both reach 4
// points, and on equal points the later one in the roster wins.
TEST_F(FinishGameTest, ThePlayerOfTheGameIsTheLastBestOfTheWinners) {
  booked::Score(0, 7);
  Game(2, 2).Tackles = 8;  // 4 points
  Game(9, 2).Sacks = 2;    // 4 points, later in the roster
  Game(4, 1).Interceptions = 3;
  FinishGame();
  EXPECT_EQ(State().play.PlayerOfGameName, "H9");
}

TEST(PlayerOfGamePoints, EveryFigureCountsAsWeighted) {
  // The terms of the sum below come to 6. Five tackles give 2 and not 3, where the eight tackles
  // in the test above give 4: half a point each, with the odd half lost.
  PlayerStatsRecord s;
  s.PassingTouchdowns = 1, s.RushTouchdowns = 1, s.PassingYards = 81, s.RushYards = 25;
  s.Tackles = 5, s.Fumbles = 1, s.InterceptionsThrown = 1;
  EXPECT_EQ(PlayerOfGamePoints(s), 2 + 3 + 2 + 2 + 2 - 3 - 2);
}

// Takes each rule of the adding at its edge. Receptions at 239 still grow, to 244, while tackles
// at 240 and punts at 250 stay put. A season count of 31 forced fumbles is dropped, so the game's
// 1 is all that remains.
TEST(SeasonRules, AGameIsAddedIntoTheSeason) {
  PlayerStatsRecord game, season;
  game.GamesPlayed = 1;
  game.Receptions = 5, season.Receptions = 239;
  game.Tackles = 5, season.Tackles = 240;
  game.Punts = 3, season.Punts = 250;
  game.LongestRun = 12, season.LongestRun = 40;
  game.LongestPunt = 60, season.LongestPunt = 50;
  game.ForcedFumbles = 1, season.ForcedFumbles = 31;
  game.Sacks = 10, season.Sacks = 250;  // a byte counter stops at its top
  // 32700 + 100 would be 32800, beyond a 16-bit number, so the total stops at 32767.
  game.RushYards = 100, season.RushYards = 32700;
  // The injury games and the year are not added or copied; the season line keeps its own.
  game.GameInjuryGames = 3, season.GameInjuryGames = 1;
  game.StatsYear = 9, season.StatsYear = 154;
  AddGameToSeason(game, season);
  EXPECT_EQ(season.GamesPlayed, 1);
  EXPECT_EQ(season.Receptions, 244);
  EXPECT_EQ(season.Tackles, 240);
  EXPECT_EQ(season.Punts, 250);
  EXPECT_EQ(season.LongestRun, 40);
  EXPECT_EQ(season.LongestPunt, 60);
  EXPECT_EQ(season.ForcedFumbles, 1);
  EXPECT_EQ(season.Sacks, 255);
  EXPECT_EQ(season.RushYards, 32767);
  EXPECT_EQ(season.GameInjuryGames, 1);
  EXPECT_EQ(season.StatsYear, 154);
  PlayerStatsRecord bench;
  AddGameToSeason(PlayerStatsRecord{}, bench);
  EXPECT_EQ(bench.GamesPlayed, 0);
}

// Sets the n-th number of a record (an array's elements one by one) to a value as its width takes
// it, and counts the record's numbers.
struct NthNumber {
  // The default n of -1 matches no position, so an object left as it is just counts, and at ends
  // as the number of figures in the record.
  long n = -1, value = 0, at = 0;
  template <class T>
  void Set(T& v) {
    // The position moves on whether or not the value is set. The cast cuts the value to the
    // field's width: in a byte, 256 becomes 0 and -1 becomes 255.
    if (at++ == n) v = static_cast<T>(value);
  }
  void operator()(Byte& v) { Set(v); }
  void operator()(Integer& v) { Set(v); }
  void operator()(Long& v) { Set(v); }
  void operator()(double& v) { Set(v); }
  template <std::size_t N>
  void operator()(FixedText<N>&) {}
  template <class T, class... D>
  void operator()(VbArray<T, D...>& a) {
    // Sends each element back through these operators, so every element of an array counts as a
    // number of its own.
    for (T& e : a) (*this)(e);
  }
};

// A game line empty but for the game played adds to a season line as any other line does:
// compared with a line that differs only in what the adding does not read, for each figure of the season at
// the edges of its width and of the season's rules, and for a season line of such figures throughout.
TEST(SeasonRules, AnEmptyGameLineAddsAsAnyOtherLine) {
  // Played or not, the line holds nothing else.
  auto both_ways = [&](const PlayerStatsRecord& season, const std::string& what) {
    for (const Byte played : {0, 1}) {
      PlayerStatsRecord empty, other;
      empty.GamesPlayed = other.GamesPlayed = played;
      // These two figures are not read by the adding. They make the line not empty without
      // changing what it should add.
      other.GameInjuryGames = 2;
      other.StatsYear = 150;
      // Two copies of the same season line, because the adding changes the line it is given.
      PlayerStatsRecord empty_added = season, other_added = season;
      AddGameToSeason(empty, empty_added);
      AddGameToSeason(other, other_added);
      // Compares the packed records, so a difference in any stored figure shows and not just in
      // chosen ones.
      EXPECT_EQ(Pack(empty_added), Pack(other_added)) << what << (played ? ", played" : "");
    }
  };
  NthNumber count;
  PlayerStatsRecord probe;
  PlayerStatsRecord::Fields(count, probe);
  // Values around the limits of the rules, 31 and 239 to 240, and around the widths of a byte and
  // a 16-bit number.
  const long values[] = {-1, -300, 1, 31, 239, 240, 255, 256, 32767, -32768};
  for (const long value : values) {
    for (long n = 0; n < count.at; ++n) {
      PlayerStatsRecord season;
      // A new object for each record, so the position counts from 0 again.
      NthNumber set{n, value};
      PlayerStatsRecord::Fields(set, season);
      both_ways(season, "number " + std::to_string(n) + " at " + std::to_string(value));
    }
    PlayerStatsRecord season;
    NthNumber set_all{0, value};
    for (long n = 0; n < count.at; ++n) {
      // The position has to go back to 0 before each pass. Left running, it would be past n and no
      // further figure would be set.
      set_all.n = n, set_all.at = 0;
      PlayerStatsRecord::Fields(set_all, season);
    }
    both_ways(season, "every number at " + std::to_string(value));
  }
}

TEST(LeagueGeography, DivisionsAndConferencesFollowTheTeamNumbers) {
  struct Case {
    long team, division, conference;
  };
  // Teams 84 and 85 lie on either side of a division border. Numbers 0 and 193 are outside the
  // teams 1 to 192 and must give 0 for both answers.
  const Case cases[] = {{1, 1, 1},   {9, 4, 2},     {17, 2, 1}, {25, 5, 2}, {33, 3, 1},
                        {41, 6, 2},  {49, 7, 1},    {61, 8, 2}, {73, 9, 5}, {84, 9, 5},
                        {85, 10, 6}, {192, 18, 14}, {0, 0, 0},  {193, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(DivisionOfTeam(c.team), c.division) << c.team;
    EXPECT_EQ(ConferenceOfTeam(c.team), c.conference) << c.team;
  }
}

TEST_F(FinishGameTest, DivisionConferenceAndInternetRecordsAreKept) {
  auto& st = State();
  // Both numbers lie in division 9 and conference 5, as the table above shows, so a single game
  // counts for the division and the conference records.
  st.sel.SlotTeam[1] = 84, st.sel.SlotTeam[2] = 73;
  for (long p = 1; p <= booked::kPlayers; ++p) {
    // The helper gave the players its own two team numbers; they have to agree with the new ones
    // before the teams are saved and loaded again.
    st.slots.PlayerBio(p, 1).TeamByte = 84;
    st.slots.PlayerBio(p, 2).TeamByte = 73;
  }
  // A remote side makes this an internet game, which sets the NetGame mark to Y and adds to the
  // NetWins count.
  st.net.NetRemoteSide = 2;
  booked::Score(20, 13);
  FinishGame();
  EXPECT_EQ(ScoreRecord(1).NetGame.str(), "Y");
  LoadIntoSlot(84, 1);
  LoadIntoSlot(73, 2);
  EXPECT_EQ(st.slots.TeamMiscRec[1].DivisionWins, 1);
  EXPECT_EQ(st.slots.TeamMiscRec[1].ConferenceWins, 1);
  EXPECT_EQ(st.slots.TeamMiscRec[1].NetWins, 1);
  EXPECT_EQ(st.slots.TeamMiscRec[2].DivisionLosses, 1);
  EXPECT_EQ(st.slots.TeamMiscRec[2].HomeLosses, 1);
  // Team 84 won as the visitor, so its home record must stay untouched.
  EXPECT_EQ(st.slots.TeamMiscRec[1].HomeWins, 0);
}

}  // namespace
}  // namespace zentor
