/*
 * Measures players' game and season lines against the league's record entries, and appends
 * outstanding games to a file. A case sets figures in those lines, runs CheckRecordBook or
 * WriteBigGames, then reads the entries or the file back. Game records sit at their figure's
 * number and season records kSeasonRecordOffset further on, so tackles are entry 52 for a game and
 * 152 for a season. The league lives in the shared State(), so loops call SetUp themselves between
 * cases.
 */
#include "engine/record_book.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/booked_game.h"
#include "model/game_records.h"
#include "model/league_paths.h"
#include "model/record_file.h"

namespace zentor {
namespace {

using booked::Game;
using booked::Season;

class RecordBookTest : public ::testing::Test {
 protected:
  // Cases also call this midway, so it has to restore whatever they change. The date is fixed
  // because game records and big games store it.
  void SetUp() override {
    booked::SetUp("record_book");
    testing_today::Set(2024, 10, 6);
    // Every record stands at a value no test player reaches, unless a case lowers it.
    for (long e = 1; e <= 200; ++e) {
      State().tables.LeagueRecords[e].RecordValue = 30000;
      State().tables.LeagueRecords[e].RecordHolder = "Old";
    }
  }
  void TearDown() override { testing_today::Release(); }
  RecordBookEntry& Entry(long n) { return State().tables.LeagueRecords[n]; }
};

// A tie at 150 passes the record to H4 under >= and leaves it with Old under >. Lowered to 149,
// the record falls under either test, which also lets the case check the team, date and value
// stored.
TEST_F(RecordBookTest, AnEqualFigureTakesOverOnlyWhereTheTestIsAtLeast) {
  struct Case {
    long entry;
    void (*set)(PlayerStatsRecord&);
    bool taken;
  };
  const Case cases[] = {
      {2, [](PlayerStatsRecord& s) { s.RushYards = 150; }, true},               // >=
      {26, [](PlayerStatsRecord& s) { s.PassingYards = 150; }, true},           // >=
      {33, [](PlayerStatsRecord& s) { s.PuntReturnYardsTotal = 150; }, false},  // >
      {44, [](PlayerStatsRecord& s) { s.FieldGoalsMade = 150; }, false},        // >
      {61, [](PlayerStatsRecord& s) { s.PuntYards = 150; }, false},             // >
      {63, [](PlayerStatsRecord& s) { s.LongestPunt = 150; }, false},           // >, the last figure
  };
  for (const Case& c : cases) {
    SetUp();
    c.set(Game(4, 2));
    Entry(c.entry).RecordValue = 150;
    CheckRecordBook();
    EXPECT_EQ(Entry(c.entry).RecordHolder.str(), c.taken ? "H4" : "Old") << "entry " << c.entry;
    // One more beats every record.
    SetUp();
    c.set(Game(4, 2));
    Entry(c.entry).RecordValue = 149;
    CheckRecordBook();
    EXPECT_EQ(Entry(c.entry).RecordHolder.str(), "H4") << "entry " << c.entry;
    EXPECT_EQ(Entry(c.entry).TeamAbbreviation.str(), "DEN");
    EXPECT_EQ(Entry(c.entry).RecordDate.str(), "10/06/2024");
    EXPECT_EQ(Entry(c.entry).RecordValue, 150);
  }
}

// A record below every line's figure is taken, and no other: for each entry of the game and the
// season set in turn, every figure's own entry and only it.
TEST_F(RecordBookTest, EachFigureTakesItsOwnEntryOnly) {
  for (const long offset : {0L, kSeasonRecordOffset}) {
    for (long n = 1; n <= kRecordBookFigures; ++n) {
      SetUp();
      // The lines here hold 0, which beats -5 under both > and >= but never 30000. The lowered
      // entry must therefore end at 0.
      Entry(offset + n).RecordValue = -5;
      CheckRecordBook();
      for (const long other : {0L, kSeasonRecordOffset}) {
        for (long e = 1; e <= kRecordBookFigures; ++e) {
          const bool taken = Entry(other + e).RecordHolder.str() != "Old";
          EXPECT_EQ(taken, other + e == offset + n) << "entry " << other + e << ", lowered " << offset + n;
        }
      }
      EXPECT_EQ(Entry(offset + n).RecordValue, 0);
    }
  }
}

// Records start at 0 here. V2's 40 yards stand because a later 0 does not reach them, but where 0
// ties 0 under >= the entry passes on to H10, since the visitors are scanned before the home side.
TEST_F(RecordBookTest, AnEmptyBookIsFilledByTheLastPlayerScanned) {
  for (long e = 1; e <= 200; ++e) Entry(e) = RecordBookEntry{};
  Game(2, 1).RushYards = 40;
  CheckRecordBook();
  EXPECT_EQ(Entry(2).RecordHolder.str(), "V2");
  EXPECT_EQ(Entry(2).RecordValue, 40);
  // Figures of 0 under "at least" go to the last player of the home side; under "beat" nobody.
  EXPECT_EQ(Entry(1).RecordHolder.str(), "H10");
  EXPECT_EQ(Entry(32).RecordHolder.str(), "");
  EXPECT_EQ(Entry(101).RecordHolder.str(), "H10");
  EXPECT_EQ(Entry(101).RecordDate.padded().substr(0, 5), " 2004");
  EXPECT_EQ(State().sel.StatSet, 2);
}

// An implausible game line is passed over as a whole: its 40 tackles would beat the 20 in entry
// 52, yet Old remains. The season line is judged separately.
TEST_F(RecordBookTest, AnImplausibleGameLineKeepsNoGameRecordButTheSeasonIsChecked) {
  Game(1, 1).RushAttempts = 100;
  Game(1, 1).Tackles = 40;
  Season(1, 1).Tackles = 200;
  Entry(52).RecordValue = 20;
  Entry(152).RecordValue = 150;
  CheckRecordBook();
  EXPECT_EQ(Entry(52).RecordHolder.str(), "Old");
  EXPECT_EQ(Entry(152).RecordHolder.str(), "V1");
  EXPECT_EQ(Entry(152).RecordValue, 200);
}

// The caps are written back into the stats themselves, so anything that reads the lines after the
// scan sees 500 and 2500.
TEST_F(RecordBookTest, KickReturnYardsAreCappedForTheGameAndTheSeason) {
  Game(3, 2).KickReturnYardsTotal = 600;
  Season(3, 2).KickReturnYardsTotal = 2600;
  CheckRecordBook();
  EXPECT_EQ(Game(3, 2).KickReturnYardsTotal, 500);
  EXPECT_EQ(Season(3, 2).KickReturnYardsTotal, 2500);
}

// Figure 13 counts kicked points alone, 2 + 3 * 3 = 11, although the line also holds the four
// touchdowns that make up figure 12. Figure 23 adds 2 fumbles and 1 interception, and 64, one past
// the last figure, yields 0.
TEST(RecordBookFigures, CombinedFiguresAddTheirParts) {
  PlayerStatsRecord s;
  s.RushYards = 80, s.ReceivingYards = 45;
  s.KickReturnYardsTotal = 100, s.PuntReturnYardsTotal = 30;
  s.RushTouchdowns = 1, s.ReceivingTouchdowns = 1, s.KickReturnTouchdowns = 1, s.PuntReturnTouchdowns = 1;
  s.ExtraPointsMade = 2, s.FieldGoalsMade = 3;
  s.Fumbles = 2, s.InterceptionsThrown = 1;
  s.FieldGoalBands[1] = 4, s.FieldGoalBands[3] = 1;
  EXPECT_EQ(RecordBookFigure(s, 10), 125);
  EXPECT_EQ(RecordBookFigure(s, 11), 130);
  EXPECT_EQ(RecordBookFigure(s, 12), 4);
  EXPECT_EQ(RecordBookFigure(s, 13), 11);
  EXPECT_EQ(RecordBookFigure(s, 23), 3);
  EXPECT_EQ(RecordBookFigure(s, 46), 4);
  EXPECT_EQ(RecordBookFigure(s, 47), 1);
  EXPECT_EQ(RecordBookFigure(s, 64), 0);
}

std::vector<BigGameRecord> BigGames() {
  RecordFile file(LeagueFile(kBigGamesFile), kBigGameRecordLength, false);
  std::vector<BigGameRecord> out;
  for (long n = 1; n <= file.RecordCount(); ++n) out.push_back(file.Read<BigGameRecord>(n));
  return out;
}

// Player entries come first, then team entries. The visitors' own 134 + 120 = 254 yards lie
// between the two team limits and add nothing.
TEST_F(RecordBookTest, BigGamesAreAppendedInCategoryOrderWithTheirFigures) {
  auto& s = Game(5, 1);
  s.RushAttempts = 22, s.RushYards = 134, s.RushTouchdowns = 1;
  s.Receptions = 8, s.ReceivingYards = 120;
  s.Sacks = 2, s.SackYardsTotal = 15;
  State().game.TeamRushYards[1] = 134;
  State().game.TeamPassYards[1] = 120;
  ASSERT_TRUE(WriteBigGames());
  const auto games = BigGames();
  // The home side gained nothing: the visitor's defence held it under 200 yards.
  ASSERT_EQ(games.size(), 4u);
  EXPECT_EQ(games[0].BigGameCategory.str(), kRushingBigGameKind);
  EXPECT_EQ(games[0].BigGameText.str(), " 22-134  1 TD");
  EXPECT_EQ(games[0].BigGameValue, 134);
  EXPECT_EQ(games[0].BigGameName.str(), "V5");
  EXPECT_EQ(games[0].BigGameTeam.str(), "BOS");
  EXPECT_EQ(games[0].BigGameOpponent.str(), "DEN");
  EXPECT_DOUBLE_EQ(games[0].BigGameDate, 45571);  // 6 October 2024
  EXPECT_EQ(games[1].BigGameCategory.str(), kReceivingBigGameKind);
  EXPECT_EQ(games[1].BigGameText.padded().substr(0, 5), "  8-1");
  EXPECT_EQ(games[2].BigGameCategory.str(), kSacksBigGameKind);
  EXPECT_EQ(games[2].BigGameText.str(), " 2-15");
  EXPECT_EQ(games[3].BigGameCategory.str(), kDefenseBigGameKind);
  EXPECT_EQ(games[3].BigGameText.str(), "  0 Rush   0 Pass");
  // A second game appends after the first, never over it.
  ASSERT_TRUE(WriteBigGames());
  EXPECT_EQ(BigGames().size(), 8u);
}

// The total is rush plus pass less sack yards: 100 + 109 - 10 = 199 gives the opposing defence an
// entry, 200 gives none, and 250 + 160 - 10 = 400 gives the offence one. The visitors' 300 stays
// clear of both limits.
TEST_F(RecordBookTest, TeamEntriesComeFromTotalYards) {
  struct Case {
    long rush, pass, sacks;
    bool defence_entry, offence_entry;
  };
  const Case cases[] = {
      {100, 109, 10, true, false},   // 199
      {100, 110, 10, false, false},  // 200
      {250, 160, 10, false, true},   // 400
  };
  for (const Case& c : cases) {
    SetUp();
    auto& g = State().game;
    g.TeamRushYards[2] = c.rush, g.TeamPassYards[2] = c.pass, g.TeamSackYardsLost[2] = c.sacks;
    g.TeamRushYards[1] = 150, g.TeamPassYards[1] = 150;
    // WriteBigGames appends, so the file is removed to read back this case's entries alone.
    std::filesystem::remove(LeagueFile(kBigGamesFile));
    ASSERT_TRUE(WriteBigGames());
    bool defence = false, offence = false;
    for (const auto& r : BigGames()) {
      if (r.BigGameCategory.str() == kDefenseBigGameKind) {
        defence = true;
        // A defence entry names the team that allowed the yards, while an offence entry names the
        // team that gained them.
        EXPECT_EQ(r.BigGameName.str(), "Boston");
        EXPECT_EQ(r.BigGameValue, c.rush + c.pass - c.sacks);
        EXPECT_EQ(r.BigGameTeam.str(), "");
        EXPECT_EQ(r.BigGameOpponent.str(), "DEN");
      }
      if (r.BigGameCategory.str() == kOffenseBigGameKind) {
        offence = true;
        EXPECT_EQ(r.BigGameName.str(), "Denver");
        // Passing is shown net of sacks: 160 - 10 = 150.
        EXPECT_EQ(r.BigGameText.str(), " 250 Rush  150 Pass");
      }
    }
    EXPECT_EQ(defence, c.defence_entry) << c.rush + c.pass - c.sacks;
    EXPECT_EQ(offence, c.offence_entry) << c.rush + c.pass - c.sacks;
  }
}

// Without a fixture the case must release the fixed date itself. Text that is no date gives 0.
TEST(TodaysDate, TextTurnsBackIntoTheSerialDate) {
  testing_today::Set(1999, 12, 31);
  EXPECT_EQ(TodayDateText(), "12/31/1999");
  // Day 0 is 30 December 1899, which makes 31 December 1999 day 36525.
  EXPECT_DOUBLE_EQ(SerialDateOfText(TodayDateText()), 36525);
  EXPECT_DOUBLE_EQ(SerialDateOfText("not a date"), 0);
  testing_today::Release();
}

}  // namespace
}  // namespace zentor
