/*
 * Checks the printed box score, from single columns and line breaks to whole reports. Most tests
 * write figures straight into the shared league state, with the visitor in slot 1 and the home
 * team in slot 2, run one print routine into a fresh report and look up its lines by their opening
 * words. The print routines read that state and also leave results in it, so it has to be set up
 * again before each independent case. The last two tests fill a game from a fixed random seed and
 * compare the full text with kept files.
 */
#include "reports/box_score.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/booked_game.h"
#include "engine/record_book.h"
#include "model/random.h"
#include "reports/expanded_team_stats.h"

namespace zentor {
namespace {

using booked::Game;

// Each call starts an empty report, so line indexes count from the first line of this routine's
// own output.
std::vector<std::string> Print(void (*routine)(ReportText&)) {
  ReportText out;
  routine(out);
  return out.TakeLines();
}

// Finds the first line that begins with the given text, or -1 if there is none. A heading followed
// by column titles matches too, and a later line with the same beginning is not seen.
long IndexOf(const std::vector<std::string>& lines, std::string_view start) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind(start, 0) == 0) return static_cast<long>(i);
  }
  return -1;
}

TEST(ReportText, TabMovesToAColumnOrOnToTheNextLine) {
  ReportText out;
  // Columns count from 1. After "abc" the next column is 4, so Tab(6) adds two blanks. Tab(3) then
  // lies behind the x and starts a new line, and Tab(0) does the same but puts the z in the first
  // column.
  out.Print("abc").Tab(6).Print("x").Tab(3).Print("y").Tab(0).Print("z").EndLine();
  // The number is set to end in column 3. The first EndLine closes its line and the second adds
  // the empty fifth one.
  out.Right("7", 3).EndLine().EndLine();
  const auto lines = out.TakeLines();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "abc  x");
  EXPECT_EQ(lines[1], "  y");
  EXPECT_EQ(lines[2], "z");
  EXPECT_EQ(lines[3], "  7");
  EXPECT_EQ(lines[4], "");
}

class BoxScoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    booked::SetUp("box_score");
    // The heading prints today's date, so it is pinned to a known day here and released after each
    // test.
    testing_today::Set(2024, 10, 6);
  }
  void TearDown() override { testing_today::Release(); }
};

TEST_F(BoxScoreTest, TheLineScoreShowsThePeriodsPlayed) {
  struct Case {
    long quarter;
    double possession;
    long overtime_points;
    long periods;
  };
  const Case cases[] = {
      {4, 2000, 0, 3},  // in the fourth quarter: three periods so far
      {5, 3600, 0, 4},  // a finished regulation game
      {6, 3700, 0, 4},  // a scoreless overtime is left out
      {6, 3700, 3, 5},
  };
  for (const Case& c : cases) {
    // Repeated for each case so that points and possession of the case before cannot add a period.
    SetUp();
    auto& g = State().game;
    g.Quarter = c.quarter;
    // Possession is kept in seconds and split evenly, so the two sides add up to the case's
    // figure: 3600 is a full sixty minutes.
    State().slots.TeamMiscRec[1].TimeOfPossession[3] = c.possession / 2;
    State().slots.TeamMiscRec[2].TimeOfPossession[3] = c.possession / 2;
    // Each period scores its own number, so a cell in the wrong column shows at once. The four add
    // up to the score of 10.
    for (long k = 1; k <= 4; ++k) g.PeriodPoints(k, 1) = k;
    // The overtime points go to the home side while the visitor's line is read, so its fifth cell
    // is 0: a score by either team brings the column out for both.
    g.PeriodPoints(5, 2) = c.overtime_points;
    g.Score[1] = 10;
    const auto lines = Print(DiskPrintGameNotes);
    const long at = IndexOf(lines, "2004 Boston");
    ASSERT_GE(at, 0);
    const std::string& line = lines[at];
    // Period k ends in column 35 + 4k; the score ends in column 61.
    EXPECT_EQ(line.size(), 61u);
    EXPECT_EQ(line.substr(57), "  10");
    for (long k = 1; k <= 5; ++k) {
      const std::string cell = line.substr(35 + 4 * (k - 1), 4);
      if (k <= c.periods) {
        EXPECT_EQ(cell, k <= 4 ? "   " + std::to_string(k) : "   0") << c.quarter << " period " << k;
      } else {
        // A period not shown stays blank rather than 0, and the score keeps its column because the
        // blanks are still printed.
        EXPECT_EQ(cell, "    ") << c.quarter << " period " << k;
      }
    }
  }
}

TEST_F(BoxScoreTest, TheNotesCarryTheHeadingComparisonAndInjuries) {
  auto& st = State();
  st.tables.GamePark.ParkName = "Mile High Stadium";
  st.play.PlayerOfGameName = "H2";
  st.game.TeamRushAttempts[1] = 30, st.game.TeamRushYards[1] = 145;
  st.game.TeamPassYards[1] = 210, st.game.TeamSackYardsLost[1] = 12;
  // 1845 seconds are 30 minutes and 45 seconds, printed below as 30:45.
  st.slots.TeamMiscRec[2].TimeOfPossession[3] = 1845;
  st.slots.TeamRec[1].Wins = 3, st.slots.TeamRec[1].Losses = 1;
  const auto lines = Print(DiskPrintGameNotes);
  EXPECT_EQ(lines[0], "10/06/2024   Mile High Stadium   Temp: 55 Wind: Calm    Player of the Game: H2");
  // The city keeps its field's width; the values end in columns 22 and 33.
  EXPECT_EQ(lines[IndexOf(lines, "2004 Boston")].substr(0, 26), "2004 Boston          (3-1)");
  EXPECT_EQ(lines[IndexOf(lines, "Rushing")], "Rushing         30-145        0-0");
  EXPECT_EQ(lines[IndexOf(lines, "Possession")], "Possession        0:00      30:45");
  // Net yards are 145 rushing plus 210 passing less 12 lost on sacks.
  EXPECT_EQ(lines[IndexOf(lines, "Net Yards")], "Net Yards          343          0");
  // Printing also stores the sum in the game record, which the test never set.
  EXPECT_EQ(st.game.TeamNetYards[1], 343);
  EXPECT_EQ(IndexOf(lines, "Challenges"), -1);
  EXPECT_EQ(lines[IndexOf(lines, "Injuries:")], "Injuries: None");
  // The word for an empty injury list is kept in the play state too, not just printed.
  EXPECT_EQ(st.play.InjuryText, "None");
}

TEST_F(BoxScoreTest, CompactLinesBreakLongListsAndKeepAnEmptyTeam) {
  auto& st = State();
  for (long p = 1; p <= 7; ++p)
    Game(p, 1).RushAttempts = 1, Game(p, 1).RushYards = static_cast<Integer>(80 - p);
  const auto lines = Print(DiskPrintPlayerLines);
  const long at = IndexOf(lines, "Rushing");
  ASSERT_GE(at, 0);
  // The sixth rusher goes on a new line. Its four leading blanks match the width of "BOS ", so the
  // entries stay aligned.
  EXPECT_EQ(lines[at + 1], "BOS V1 1-79  V2 1-78  V3 1-77  V4 1-76  V5 1-75  ");
  EXPECT_EQ(lines[at + 2], "    V6 1-74  V7 1-73  ");
  // A team without rushers still gets its line, with the abbreviation alone.
  EXPECT_EQ(lines[at + 3], "DEN ");
  EXPECT_EQ(lines[at + 4], "");
  EXPECT_EQ(st.sel.StatSet, 3);
}

// Both slots are listed from their own players, each list in its order; the box lists left
// behind are those of the home slot, and the selection is put back.
TEST_F(BoxScoreTest, CompactLinesListBothSlotsAndLeaveTheHomeSums) {
  auto& st = State();
  Game(2, 1).PassAttempts = 30, Game(2, 1).PassCompletions = 20, Game(2, 1).PassingYards = 250;
  Game(2, 1).InterceptionsThrown = 2, Game(2, 1).PassingTouchdowns = 1;
  // One attempt, no completion and minus 3 yards print as "1-0--3": the second dash of the pair is
  // the minus sign. Zero interceptions and touchdowns add no words.
  Game(3, 1).PassAttempts = 1, Game(3, 1).PassingYards = -3;
  Game(1, 2).PassAttempts = 12, Game(1, 2).PassCompletions = 7, Game(1, 2).PassingYards = 90;
  Game(1, 2).PassingTouchdowns = 3;
  Game(4, 2).RushAttempts = 3, Game(4, 2).RushYards = -4;
  Game(5, 2).RushAttempts = 9, Game(5, 2).RushYards = 41;
  Game(6, 2).Interceptions = 2, Game(6, 2).InterceptionReturnYardsTotal = 17;
  Game(7, 2).Sacks = 2, Game(7, 2).Tackles = 6;
  Game(8, 1).Tackles = 4;
  // The printing has to switch slots to list both teams, so a known selection is set here and
  // looked for again at the end.
  st.sel.TeamSlot = 1, st.sel.TeamNumber = 7;
  const auto lines = Print(DiskPrintPlayerLines);

  const struct {
    const char* heading;
    const char* visitor;
    const char* home;
  } sections[] = {
      {"Rushing", "BOS ", "DEN H5 9-41  H4 3--4  "},
      {"Passing", "BOS V2 30-20-250 2 int 1 td  V3 1-0--3  ", "DEN H1 12-7-90 3 td  "},
      {"Interceptions", "BOS ", "DEN H6 2-17  "},
      {"Sacks", "BOS ", "DEN H7 2  "},
  };
  // Each heading is followed by the visitor's line and then the home line, also when a team has
  // nothing to list.
  for (const auto& c : sections) {
    const long at = IndexOf(lines, c.heading);
    ASSERT_GE(at, 0) << c.heading;
    EXPECT_EQ(lines[at + 1], c.visitor) << c.heading;
    EXPECT_EQ(lines[at + 2], c.home) << c.heading;
  }
  EXPECT_EQ(st.sel.TeamSlot, 1);
  EXPECT_EQ(st.sel.TeamNumber, 7);
  // The home slot's tacklers, not the visitor's, are what the last sum left.
  ASSERT_EQ(st.play.BoxTacklers.Count, 1);
  EXPECT_EQ(st.play.BoxTacklers.Players[1], 7);
  // The visitor had two passers, so a count of 1 can only come from the home list.
  EXPECT_EQ(st.play.BoxPassers.Count, 1);
  EXPECT_EQ(st.play.BoxTeamTotals.Sacks, 2);
}

// Fumbles break after the 7th entry: a list of exactly seven leaves an empty line, an eighth
// entry goes on the next line after four blanks. Interceptions break after the 5th.
TEST_F(BoxScoreTest, CountListsBreakAfterTheirFullLine) {
  struct Case {
    const char* heading;
    long players;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"Fumbles", 7, {"BOS V1 1  V2 1  V3 1  V4 1  V5 1  V6 1  V7 1  ", "", "DEN "}},
      {"Fumbles", 8, {"BOS V1 1  V2 1  V3 1  V4 1  V5 1  V6 1  V7 1  ", "    V8 1  ", "DEN "}},
      {"Interceptions", 5, {"BOS V1 1-0  V2 1-0  V3 1-0  V4 1-0  V5 1-0  ", "", "DEN "}},
      {"Interceptions", 6, {"BOS V1 1-0  V2 1-0  V3 1-0  V4 1-0  V5 1-0  ", "    V6 1-0  ", "DEN "}},
  };
  for (const Case& c : cases) {
    // Without a new setup, the eight fumblers of one case would still be on the books in the next.
    SetUp();
    for (long p = 1; p <= c.players; ++p) {
      if (std::string(c.heading) == "Fumbles") Game(p, 1).Fumbles = 1;
      if (std::string(c.heading) == "Interceptions") Game(p, 1).Interceptions = 1;
    }
    const auto lines = Print(DiskPrintPlayerLines);
    const long at = IndexOf(lines, c.heading);
    ASSERT_GE(at, 0) << c.heading;
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      // In the cases with exactly a full line, the empty string is expected as a line of its own
      // before the home team, so the break comes even when no entry follows.
      EXPECT_EQ(lines[at + 1 + static_cast<long>(i)], c.lines[i])
          << c.heading << " " << c.players << " " << i;
    }
  }
}

TEST_F(BoxScoreTest, ExpandedTablesSetRowsSideBySide) {
  auto& st = State();
  for (long p = 1; p <= 3; ++p)
    Game(p, 2).RushAttempts = 5, Game(p, 2).RushYards = static_cast<Integer>(10 * p);
  // Receptions rise with the player number, so the table runs from H8 down to H4. Their sum, 4 + 5
  // + 6 + 7 + 8, is the 30 of the receiving team line.
  for (long p = 4; p <= 8; ++p) Game(p, 2).Receptions = static_cast<Byte>(p);
  // The rushing team line comes from the game's team totals, set here to agree with the players: 3
  // x 5 attempts and 10 + 20 + 30 yards.
  st.game.TeamRushAttempts[2] = 15, st.game.TeamRushYards[2] = 60;
  // This routine prints one side only, the one selected here, and stat set 3 makes it use the
  // game's figures.
  st.sel.TeamSlot = 2, st.sel.TeamNumber = booked::kHome, st.sel.StatSet = 3;
  const auto lines = Print(DiskPrintTeamStats);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "2004 Denver Broncs");
  const long head = IndexOf(lines, "Rushing");
  ASSERT_GE(head, 0);
  // Rows 1-3 rushers, row 4 the rushing team line; receivers on rows 1-5, their team line on 6.
  EXPECT_EQ(lines[head + 1].substr(0, 10), "H3        ");
  EXPECT_EQ(lines[head + 1].substr(39, 10), "H8        ");
  EXPECT_EQ(lines[head + 4].substr(0, 11), std::string(11, ' '));
  // The team line leaves the name column blank and starts with the attempts, three wide, then the
  // yards, five wide.
  EXPECT_EQ(lines[head + 4].substr(11, 8), " 15   60");
  EXPECT_EQ(lines[head + 5].substr(39, 2), "H4");
  // The rushing side ended two rows earlier, so its half is filled with blanks to keep the
  // receiving total in its column.
  EXPECT_EQ(lines[head + 6].substr(0, 50), std::string(50, ' '));
  EXPECT_EQ(lines[head + 6].substr(50, 4), "  30");
  EXPECT_EQ(lines[head + 7], "");
}

TEST_F(BoxScoreTest, ListsInSixColumnsFillTheRowsDownFirst) {
  auto& st = State();
  st.slots.RosterSize[2] = 13;
  for (long p = 1; p <= 13; ++p) {
    st.slots.PlayerBio(p, 2).TeamByte = booked::kHome;
    st.slots.PlayerBio(p, 2).ShortName = "T" + std::to_string(p);
    // Tackles fall from 39 to 27 as the player number rises, so the sorted order is T1 to T13.
    Game(p, 2).Tackles = static_cast<Byte>(40 - p);
  }
  // A kicker who tried 25 kicks in one game is left out of the game's table.
  Game(1, 2).FieldGoalAttempts = 20, Game(1, 2).ExtraPointAttempts = 5;
  Game(2, 2).FieldGoalAttempts = 2, Game(2, 2).FieldGoalsMade = 1;
  st.sel.TeamSlot = 2, st.sel.TeamNumber = booked::kHome, st.sel.StatSet = 3;
  const auto lines = Print(DiskPrintTeamStats);
  const long at = IndexOf(lines, "Tackles ");
  ASSERT_GE(at, 0);
  // Thirteen names in six columns need three rows: T1 to T3 fill the first column, T4 to T6 the
  // second, and T13 stands alone at the top of the fifth.
  EXPECT_EQ(lines[at + 1].substr(0, 8), "T1      ");
  EXPECT_EQ(lines[at + 1].substr(14, 8), "T4      ");
  EXPECT_EQ(lines[at + 1].substr(59, 3), "T13");
  EXPECT_EQ(lines[at + 3].substr(14, 3), "T6 ");
  // The next table follows the third row directly, with no empty line between.
  EXPECT_EQ(lines[at + 4].rfind("Ints", 0), 0u);
  const long kicking = IndexOf(lines, "Kicking");
  // T1 made 20 + 5 = 25 tries and is skipped, so T2 is the only kicker and the punting heading
  // comes right after him.
  EXPECT_EQ(lines[kicking + 1].substr(0, 3), "T2 ");
  EXPECT_EQ(lines[kicking + 2].rfind("Punting", 0), 0u);
}

TEST_F(BoxScoreTest, ASeasonWithAThousandRushesKeepsItsRushingTeamLine) {
  auto& st = State();
  Game(1, 1).RushAttempts = 5;
  st.play.ReportKind = "TEAMREPORT";
  // Stat set 2 takes the season's figures, so the team line uses this total and not the 5 rushes
  // booked for the game.
  st.slots.TeamRec[1].SeasonTotals[season_total::kOwnRushAttempts] = 1000;
  st.slots.PlayerStats(1, 1, 2).RushAttempts = 400;
  st.sel.TeamSlot = 1, st.sel.TeamNumber = booked::kVisitor, st.sel.StatSet = 2;
  const auto lines = Print(DiskPrintTeamStats);
  // The heading is the first line here, without the empty line that comes before it in the game's
  // tables.
  EXPECT_EQ(lines[0], "2004 Boston Bulldogs");
  const long head = IndexOf(lines, "Rushing");
  EXPECT_EQ(lines[head + 1].substr(0, 2), "V1");
  // Row 1 also holds the receiving team line (no receivers); row 2 holds the rushing team
  // line, its attempts widened to four digits.
  EXPECT_EQ(lines[head + 1].substr(50, 7), "      0");
  // The number begins right after the eleven blanks of the name column and takes four places where
  // the game's table used three.
  EXPECT_EQ(lines[head + 2].substr(0, 15), std::string(11, ' ') + "1000");
}

// A whole game of seeded figures, printed in both styles and compared with the kept text.
// Set ZENTOR_REGENERATE_GOLDEN=1 to rewrite the files after a deliberate format change.
void SeededGame() {
  booked::SetUp("box_golden");
  testing_today::Set(2024, 10, 6);
  // The figures depend on the order of the draws, so adding, removing or moving one changes those
  // after it, and both kept files with them.
  testing_random::Seed(20241006);
  auto& st = State();
  auto& g = st.game;
  auto d = [](long n) { return RandomNumber(n); };
  for (long slot = 1; slot <= 2; ++slot) {
    for (long p = 1; p <= booked::kPlayers; ++p) {
      PlayerStatsRecord& s = Game(p, slot);
      s.GamesPlayed = 1;
      // The ranges overlap on purpose of coverage: player 3 both rushes and catches, and players 8
      // to 10 tackle as well as punt, intercept or kick, so one name appears in several tables.
      if (p <= 3)
        s.RushAttempts = static_cast<Integer>(d(20)), s.RushYards = static_cast<Integer>(d(120) - 5);
      if (p >= 3 && p <= 6)
        s.Receptions = static_cast<Byte>(d(8)), s.ReceivingYards = static_cast<Integer>(d(140));
      if (p == 1) {
        s.PassAttempts = static_cast<Integer>(20 + d(20));
        // Half of the attempts plus at most five stays below the attempts, which are never under
        // 20.
        s.PassCompletions = static_cast<Integer>(s.PassAttempts / 2 + d(5));
        s.PassingYards = static_cast<Integer>(100 + d(250));
        s.PassingTouchdowns = static_cast<Byte>(d(3) - 1);
        s.InterceptionsThrown = static_cast<Byte>(d(3) - 1);
      }
      if (p >= 7) s.Tackles = static_cast<Byte>(d(9)), s.Sacks = static_cast<Byte>(d(3) - 1);
      if (p == 9) s.Interceptions = 1, s.InterceptionReturnYardsTotal = static_cast<Integer>(d(30));
      if (p == 10)
        s.FieldGoalAttempts = 3, s.FieldGoalsMade = 2, s.ExtraPointAttempts = 2, s.ExtraPointsMade = 2;
      if (p == 8) s.Punts = 4, s.PuntYards = static_cast<Integer>(150 + d(40)), s.LongestPunt = 52;
      if (p == 5) s.KickReturns = 3, s.KickReturnYardsTotal = static_cast<Integer>(40 + d(50));
      if (p == 2) s.Fumbles = static_cast<Byte>(d(2) - 1);
    }
    // The team totals are drawn or fixed apart from the players' figures, so they need not add up
    // to the player rows in the kept text.
    g.TeamRushAttempts[slot] = 30 + d(10), g.TeamRushYards[slot] = 100 + d(80);
    g.TeamPassAttempts[slot] = 30, g.TeamPassCompletions[slot] = 18, g.TeamPassYards[slot] = 200 + d(100);
    g.TeamFirstDowns[slot] = 15 + d(10), g.TeamPenalties[slot] = d(8), g.TeamPenaltyYards[slot] = 5 * d(12);
    // The two sides get 1725 and 1875 seconds, 28:45 and 31:15, which add up to 3600.
    st.slots.TeamMiscRec[slot].TimeOfPossession[3] = 1800 + (slot == 1 ? -75 : 75);
  }
  g.Score[1] = 20, g.Score[2] = 23;
  // The periods match the scores: 7 + 10 + 3 makes 20 for the visitor, 14 + 6 + 3 makes 23 for the
  // home team.
  g.PeriodPoints(1, 1) = 7, g.PeriodPoints(2, 1) = 10, g.PeriodPoints(4, 1) = 3;
  g.PeriodPoints(2, 2) = 14, g.PeriodPoints(3, 2) = 6, g.PeriodPoints(4, 2) = 3;
  // Entries start at index 1, so the count has to equal the last one filled.
  g.ScoringCount = 2;
  g.ScoringSummary[1] = "1 BOS V3 4 yd run (V10 kick)  7-0";
  g.ScoringSummary[2] = "4 DEN H10 33 yd field goal  20-23";
  st.tables.GamePark.ParkName = "Mile High Stadium";
  st.play.PlayerOfGameName = "H1";
  st.play.InjuryText = "V4(BOS-2)";
  // The seed is needed only for the figures, so it is given up before anything is printed.
  testing_random::Release();
}

// Joins the lines with a newline after each, the last included, and compares the text with the
// kept file byte for byte.
void CompareWithGolden(const std::vector<std::string>& lines, const std::string& name) {
  const std::string path = std::string(ZENTOR_FIXTURES) + "/reports/" + name;
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  if (std::getenv("ZENTOR_REGENERATE_GOLDEN")) {
    // The unnamed stream is closed at the end of this statement, so the new file is complete
    // before it is read back below and the comparison then passes. Binary mode keeps the newlines
    // unchanged on every platform.
    std::ofstream(path, std::ios::binary) << text;
  }
  std::ifstream in(path, std::ios::binary);
  // A failed ASSERT leaves only this helper, so the calling test still goes on to release the
  // date.
  ASSERT_TRUE(in) << path;
  std::stringstream kept;
  kept << in.rdbuf();
  EXPECT_EQ(text, kept.str()) << name;
}

TEST(ClockTexts, OnlyANegativeLeadingNumberEndsTheLog) {
  struct Case {
    const char* text;
    bool negative;
  };
  const Case cases[] = {
      {"-1:30", true},  {"  -0.5", true}, {"-.5", true},    {"15:00", false}, {" 0:07", false},
      {"-0:00", false}, {"-", false},     {"- 3", false},   {"", false},      {"     ", false},
      {"+2:00", false}, {"x-1", false},   {"-00.0", false}, {"-0.01", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LeadsWithNegativeNumber(c.text), c.negative) << '"' << c.text << '"';
    // The quick sign check has to agree with the full reading of the number. A minus sign alone is
    // not enough: "-0:00" reads as zero, and in "- 3" the blank after the sign means no number
    // follows it.
    EXPECT_EQ(LeadsWithNegativeNumber(c.text), LeadingNumber(c.text) < 0) << '"' << c.text << '"';
  }
}

TEST(BoxScoreGolden, CompactBoxScore) {
  SeededGame();
  State().settings.BoxScoreStyle = "";
  const auto lines = Print(DiskPrintBoxScore);
  CompareWithGolden(lines, "box_score_compact.txt");
  // These tests use no fixture class, so the date pinned in the seeded setup is released by hand.
  testing_today::Release();
}

TEST(BoxScoreGolden, ExpandedBoxScore) {
  // Built anew from the same seed, so both kept files show the same game in two styles.
  SeededGame();
  State().settings.BoxScoreStyle = "EXPANDED";
  const auto lines = Print(DiskPrintBoxScore);
  CompareWithGolden(lines, "box_score_expanded.txt");
  testing_today::Release();
}

}  // namespace
}  // namespace zentor
