// The encyclopedia: seasons appended from a league, read back, searched and reported with
// career totals; the player database and the player search over the fixture league.
#include "career/encyclopedia.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "career/player_database.h"
#include "career/player_search.h"
#include "career/stat_reports.h"
#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/record_file.h"
#include "model/settings_files.h"
#include "model/team_files.h"
#include "support/fixture_league.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

// Each test works on its own copy of the fixture league and deletes it afterwards, so seasons
// added or erased by one test cannot reach another.
class EncyclopediaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fixture::FixtureLeague("career_encyclopedia");
    LoadTeamList();
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Counts the players from the sizes of the fixture teams' player files, so the expected numbers
  // do not come from the encyclopedia or search code under test. The `true` selects the layout of
  // seven records per player.
  static long Players() {
    long n = 0;
    for (long team : fixture::kFixtureTeams) n += PlayersInPlayerFile(FileSize(PlayerFilePath(team)), true);
    return n;
  }
  // Builds a running back in memory, with rushing figures in the first statistics set and no
  // defensive code. The short name is the part before the comma: "Able,Sam" gives "Able".
  static EncyclopediaEntry Entry(const char* name, long year, long att, long yds, long longest, long td) {
    EncyclopediaEntry e;
    e.bio.FullName = name;
    e.bio.ShortName = std::string(name).substr(0, std::string(name).find(','));
    e.bio.OffPositionCode = "RB";
    // The year is stored as an offset from 1850, so 1999 is 149 and 1850 itself is 0.
    e.sets[0].StatsYear = static_cast<Byte>(year - 1850);
    e.sets[0].RushAttempts = static_cast<Integer>(att);
    e.sets[0].RushYards = static_cast<Integer>(yds);
    e.sets[0].LongestRun = static_cast<Integer>(longest);
    e.sets[0].RushTouchdowns = static_cast<Byte>(td);
    e.photo.TeamAbbreviation = "HAR";
    return e;
  }
  fs::path folder_;
};

TEST_F(EncyclopediaTest, TwoSeasonsAddedReadBackWholeAndInOrder) {
  EXPECT_EQ(EncyclopediaEntries(0), 0);
  EXPECT_TRUE(ReadEncyclopedia().empty());
  // CareerEnc adds the first season and AddSeasonToEncyclopedia below adds a second one from the
  // same league, which is why twice the players are expected.
  CareerEnc();
  const long players = Players();
  // A player takes seven records, 700 bytes together.
  EXPECT_EQ(FileSize(EncyclopediaPath()), static_cast<std::uint64_t>(players) * 700);
  AddSeasonToEncyclopedia(folder_);
  const auto entries = ReadEncyclopedia();
  ASSERT_EQ(static_cast<long>(entries.size()), 2 * players);
  // The first entry is team 1's first player with his team's abbreviation.
  auto& st = State();
  // LoadTeam takes its slot and team from these two selections, so both are set before the call.
  st.sel.TeamSlot = 1;
  st.sel.TeamNumber = 1;
  LoadTeam();
  EXPECT_EQ(entries[0].bio.FullName.str(), st.slots.PlayerBio(1, 1).FullName.str());
  EXPECT_EQ(entries[0].photo.TeamAbbreviation.str(), st.slots.TeamRec[1].Abbreviation.str());
  // The second season starts right after the first, at index `players`, and begins with the same
  // man. This shows that seasons are appended and not mixed.
  EXPECT_EQ(entries[static_cast<std::size_t>(players)].bio.FullName.str(), entries[0].bio.FullName.str());
  // A part-written last block still counts, its missing records blank.
  RecordFile file(EncyclopediaPath(), kPlayerRecordLength);
  // Records count from 1, so this is the first record after the last whole block: with 10 players,
  // two seasons fill records 1 to 140 and the bio goes to 141. The reader has to count that one
  // record as an entry.
  file.Write(2 * players * 7 + 1, entries[0].bio);
  EXPECT_EQ(static_cast<long>(ReadEncyclopedia().size()), 2 * players + 1);
  EraseEncyclopedia();
  EXPECT_TRUE(ReadEncyclopedia().empty());
}

TEST_F(EncyclopediaTest, SearchFiltersByNameCodesYearsAndMinimums) {
  std::vector<EncyclopediaEntry> all = {
      Entry("Able,Sam", 1999, 100, 450, 40, 3), Entry("Abbot,Joe", 2000, 20, -3, 5, 0),
      Entry("Baker,Tom", 2000, 10, -10, 2, 0), Entry("Old,Timer", 1850, 10, 10, 2, 0)};
  // The full name stays "Baker,Tom", so a hit on "ABR" below can come only from the short name.
  all[2].bio.ShortName = "Abraham";
  EncyclopediaFilter f;
  auto names = [&](const EncyclopediaFilter& filter) {
    std::vector<std::string> out;
    for (const auto& e : SearchEncyclopedia(all, filter, 1).entries)
      out.push_back(Trim(e.bio.FullName.str()));
    return out;
  };
  EXPECT_EQ(names(f), (std::vector<std::string>{"Able,Sam", "Abbot,Joe", "Baker,Tom"}));  // 1850 never shown
  f.name = "abb";
  // Case does not matter and the match is on the beginning: "Able" already differs from "abb" at
  // its third letter.
  EXPECT_EQ(names(f), (std::vector<std::string>{"Abbot,Joe"}));
  f.name = "ABR";  // the short name counts too
  EXPECT_EQ(names(f), (std::vector<std::string>{"Baker,Tom"}));
  f = {};
  f.minimums[1] = "-5";  // rush yards may be negative
  // Of the three entries that can be shown, -3 yards passes a minimum of -5 and -10 does not.
  EXPECT_EQ(names(f), (std::vector<std::string>{"Able,Sam", "Abbot,Joe"}));
  f = {};
  f.first_year = "2000";
  f.offense = "rb";
  f.team = "har";
  // The conditions are joined: the year drops Able of 1999, and the lower-case codes still match
  // "RB" and "HAR" on the other two.
  EXPECT_EQ(names(f).size(), 2u);
  f.defense = "DE";
  // The entries carry no defensive code, so adding this one condition leaves nobody.
  EXPECT_TRUE(names(f).empty());
  // Three entries match the empty filter, one more than the limit of 2.
  EXPECT_TRUE(SearchEncyclopedia(all, {}, 1, 2).overflow);
}

TEST_F(EncyclopediaTest, ReportShowsEveryRowAndCareerTotals) {
  const std::vector<EncyclopediaEntry> all = {Entry("Able,Sam", 1999, 100, 450, 40, 3),
                                              Entry("Able,Sam", 2000, 150, 600, 55, 5)};
  // The totals stand on two lines, with attempts, average and touchdowns on the first and yards
  // and longest run on the second. The average is worked out anew as 1050 / 250 = 4.2, where the
  // mean of 4.5 and 4.0 would be 4.25. The longest run is the larger of 40 and 55, not their sum.
  const auto rows = EncyclopediaRows(all, 0, 1);
  const std::vector<std::string> expected = {
      "Rushing                    Team  Att  Yds  Avg Long   TD",
      "  1 Able,Sam          1999  HAR  100  450  4.5   40    3",
      "  2 Able,Sam          2000  HAR  150  600  4.0   55    5",
      "",
      "                                 250       4.2         8",
      "                                     1050        55",
  };
  EXPECT_EQ(EncyclopediaReport(0, EncyclopediaHeadings(0), rows), expected);
}

TEST_F(EncyclopediaTest, HeadingClicksSortAndTurnTheOrder) {
  GridRows rows = {{"1", "Baker", "1999"}, {"2", "Able", "2001"}, {"3", "Cole", "2000"}};
  // SortGridRows keeps the last sorted column here between calls, which is how it knows a second
  // click on the same heading. -1 stands for no column yet.
  int previous = -1;
  SortGridRows(rows, 1, previous);
  EXPECT_EQ(rows[0][1], "Able");
  // The first column is the line number and is written anew after the sort: Able came in as 2 and
  // now stands as 1.
  EXPECT_EQ(rows[0][0], "1");
  SortGridRows(rows, 1, previous);  // the second click: Z to A
  EXPECT_EQ(rows[0][1], "Cole");
  SortGridRows(rows, 2, previous);  // another column: descending first
  EXPECT_EQ(rows[0][2], "2001");
  // Coming back to the name column counts as a first click again, so it starts from A.
  SortGridRows(rows, 1, previous);
  EXPECT_EQ(rows[0][1], "Able");
}

TEST_F(EncyclopediaTest, TheDatabaseFindsPlayersByTeamPositionAndMinimum) {
  const auto players = ReadPlayerDatabase();
  EXPECT_EQ(static_cast<long>(players.size()), Players());
  DatabaseChoice c;
  c.report = 0;
  c.team = 2;
  const auto grid = BuildDatabaseGrid(players, c);
  ASSERT_FALSE(grid.rows.empty());
  for (std::size_t i = 0; i < grid.rows.size(); ++i) {
    // `players` in the grid holds, row by row, the index into the database list. It leads back to
    // the full record behind a displayed row.
    const auto& p = players[static_cast<std::size_t>(grid.players[i])];
    EXPECT_EQ(p.bio.TeamByte, 2);
    EXPECT_GT(p.sets[0].RushAttempts, 0);
  }
  c.team = 0;
  c.position = 4;  // quarterbacks
  c.report = 2;
  // The minimum is a choice number and not the amount itself.
  c.minimum = 2;  // 100 attempts
  for (long i : BuildDatabaseGrid(players, c).players) {
    EXPECT_EQ(Trim(players[static_cast<std::size_t>(i)].bio.OffPositionCode.str()), "QB");
    EXPECT_GE(players[static_cast<std::size_t>(i)].sets[0].PassAttempts, 100);
  }
  c = {};
  c.report = kRatingsOverview;
  c.age = c.value = true;
  const auto overview = BuildDatabaseGrid(players, c);
  // The ratings overview lists players without any figures too, unlike the rushing report above,
  // which drops those with no attempts.
  EXPECT_EQ(static_cast<long>(overview.rows.size()), Players());
  // Age and value each add one column to the sixteen that are there without them, which makes 18.
  EXPECT_EQ(overview.headings.size(), 3u + 1 + 13 + 1);
  const auto report = DatabaseReport(overview, kRatingsOverview, true, 10);
  // Ten player lines and the heading line.
  EXPECT_EQ(report.size(), 11u);
}

TEST_F(EncyclopediaTest, PlayerSearchMatchesTheBeginningOfNameAndCodes) {
  const auto everyone = SearchPlayers({});
  EXPECT_EQ(static_cast<long>(everyone.size()), Players());
  EXPECT_EQ(everyone.front().team, 1);
  EXPECT_EQ(everyone.front().roster_place, 1);
  // The name starts at the fifth character of a result line, after the first four.
  const std::string first = everyone.front().line.substr(4, 1);
  PlayerSearchFilter f;
  // The filter is given in lower case: adding 32 turns an ASCII capital into its small letter, as
  // "B" (66) into "b" (98). The search must still find names written with a capital.
  f.name = ToUpper(first) == first ? std::string(1, static_cast<char>(first[0] + 32)) : first;
  for (const auto& m : SearchPlayers(f)) EXPECT_EQ(ToUpper(m.line.substr(4, 1)), ToUpper(first));
  f = {};
  f.offense = "G";
  const auto guards = SearchPlayers(f);
  f.offense = "G-";
  const auto dual = SearchPlayers(f);
  // Codes match by their beginning, so whoever matches "G-" also matches "G" and the longer code
  // cannot find more.
  EXPECT_GE(guards.size(), dual.size());
  EXPECT_FALSE(guards.empty());
}

}  // namespace
}  // namespace zentor
