// The address book's member entries and the choice of league files to zip.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "exchange/address_book.h"
#include "exchange/league_zip.h"
#include "game/saved_game_file.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/record_file.h"
#include "model/settings_files.h"
#include "support/fixture_league.h"

namespace zentor {
namespace {
namespace fs = std::filesystem;

// An entry number doubles as the result of AddMember: 1 to 50 name the entry taken, and 0 says the
// book is full, so 0 can't name a member. A new entry gets the placeholder "Noname" until a real
// name is stored.
TEST(AddressBook, MembersTakeTheLowestFreeEntryUpToFifty) {
  AddressBookRecord book;
  for (long k = 1; k <= 50; ++k) ASSERT_EQ(AddMember(book), k);
  EXPECT_EQ(AddMember(book), 0) << "a 51st member";
  EXPECT_EQ(book.MemberNames[7].str(), "Noname");
  EXPECT_EQ(MembersInUse(book).size(), 50u);

  // The mark points at the entry about to be deleted, so the deletion has to clear it. Left at 3,
  // it would pass to whoever takes the freed entry next.
  book.StatisticianMember = 3;
  book.MemberAddresses[3] = "10.0.0.3";
  DeleteMember(book, 3);
  EXPECT_EQ(book.StatisticianMember, 0) << "deleting the statistician clears the mark";
  EXPECT_EQ(book.MemberInUse[3], 0);
  EXPECT_TRUE(book.MemberAddresses[3].empty());
  EXPECT_EQ(MembersInUse(book).size(), 49u);
  // With 1, 2 and 4 to 50 still taken, the lowest free entry is 3. Deleting leaves a gap and does
  // not move the later members down.
  EXPECT_EQ(AddMember(book), 3) << "the freed entry is used again";

  // The opposite case: the mark names 9 while 4 is deleted, so it has to stay. Entry 4 was in use
  // until then.
  book.StatisticianMember = 9;
  DeleteMember(book, 4);
  EXPECT_EQ(book.StatisticianMember, 9);
}

// Being reachable and wanting reports are separate conditions, and a recipient needs both. Sam in
// entry 8 is reachable but has reports at 0, so the list holds the addresses of entries 2 and 11,
// in entry order. Pat's address is stored with blanks around it and comes back trimmed.
TEST(AddressBook, RecipientsAreReachableMembersWhoTakeReports) {
  AddressBookRecord book;
  const struct {
    long entry;
    const char* name;
    const char* email;
    Byte reports;
    bool reachable;
  } members[] = {
      {2, "Pat Morgan", " pat@league.test ", 1, true},
      {4, "Al", "al@league.test", 1, false},         // name too short
      {5, "Lee Chen", "l@x.io", 1, false},           // address too short
      {8, "Sam Ortiz", "sam@league.test", 0, true},  // takes no reports
      {11, "Kim Novak", "kim@league.test", 1, true},
  };
  // The entry numbers have gaps on purpose: the unlisted entries stay unused, and a search must
  // step over them to get to 11.
  for (const auto& m : members) {
    book.MemberInUse[m.entry] = 1;
    book.MemberNames[m.entry] = m.name;
    book.MemberEmails[m.entry] = m.email;
    book.MemberAutoReport[m.entry] = m.reports;
  }
  for (const auto& m : members) EXPECT_EQ(MemberReachable(book, m.entry), m.reachable) << m.name;
  EXPECT_EQ(AutoReportRecipients(book), (std::vector<std::string>{"pat@league.test", "kim@league.test"}));
}

// The ending is compared without regard to case and kept as typed, so "Week3.ZIP" gains nothing.
// The dot belongs to the ending: "zip" alone becomes "zip.zip". A blank name gives an empty result
// instead of a bare ".zip".
TEST(LeagueZip, TheNameGetsTheZipEndingOnlyWhenItLacksIt) {
  const struct {
    const char* typed;
    const char* name;
  } cases[] = {
      {"  Week3  ", "Week3.zip"},
      {"Week3.ZIP", "Week3.ZIP"},
      {"week3.Zip", "week3.Zip"},
      {"zip", "zip.zip"},
      {"", ""},
      {"   ", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(LeagueZipName(c.typed), c.name) << c.typed;
}

TEST(LeagueZip, TheChosenGroupsTheirFilesInOrderAndTheMessageLines) {
  const fs::path folder = fixture::FixtureLeague("league-zip");
  LoadTeamList();
  // Two games in the scores file, the box file of the second one only.
  GameScoreRecord first;
  first.TeamNumber = 1;
  first.OpponentNumber = 17;
  first.Points = 21;
  first.OpponentPoints = 14;
  first.Week = 2;
  {
    // The 160 zero bytes make room for the two games expected below. The braces close the stream,
    // which flushes it, before RecordFile opens the same file and fills record 1.
    std::ofstream scores(LeagueFile(kScoresFile), std::ios::binary);
    scores << std::string(160, '\0');
  }
  {
    RecordFile file(LeagueFile(kScoresFile), kGameScoreRecordLength);
    file.Write(1, first);
  }
  // The temporary stream closes at the end of this statement, so the box file of game 2 is on disk
  // before the files are gathered.
  std::ofstream(LeagueFile(GameBoxFile(2)), std::ios::binary) << "box";

  const std::vector<ScoredGame> games = LeagueGames();
  // Record 2 is still all zeros, yet it counts as a game. Numbers start at 1, so games[0] is game
  // 1.
  ASSERT_EQ(games.size(), 2u);
  EXPECT_EQ(games[0].number, 1);
  const std::string team1 = State().tables.TeamNames[1];
  const std::string team17 = State().tables.TeamNames[17];
  EXPECT_EQ(ScoredGameText(games[0].score), team1 + " 21 " + team17 + " 14 ");

  // The empty braces set every group to false, so just the three switched on below are chosen.
  LeagueFileGroups groups{};
  groups[static_cast<int>(LeagueFileGroup::Schedule)] = true;
  groups[static_cast<int>(LeagueFileGroup::Records)] = true;
  groups[static_cast<int>(LeagueFileGroup::BoxScores)] = true;
  // Both games are asked for, though game 1 has no box file. The result follows the order
  // schedule, records, box scores.
  std::vector<fs::path> files = LeagueZipFiles(groups, {1, 2});
  EXPECT_EQ(files, (std::vector<fs::path>{LeagueFile(kScheduleFile), LeagueFile(kRecordsFile),
                                          LeagueFile(GameBoxFile(2))}))
      << "the missing box file of game 1 is passed over";

  groups = {};
  groups[static_cast<int>(LeagueFileGroup::PlayersAndTeams)] = true;
  files = LeagueZipFiles(groups, {});
  // This must stop the test when it fails, because the loop below indexes the first eight files:
  // one player file for each fixture team, in the order of kFixtureTeams. The teams and scores
  // files may stand anywhere in the list.
  ASSERT_GE(files.size(), 8u);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(files[i], PlayerFilePath(fixture::kFixtureTeams[i]));
  EXPECT_NE(std::find(files.begin(), files.end(), LeagueFile(kTeamsFile)), files.end());
  EXPECT_NE(std::find(files.begin(), files.end(), LeagueFile(kScoresFile)), files.end());

  // The box-score line is written even with no game marked.
  groups = {};
  groups[static_cast<int>(LeagueFileGroup::Coaches)] = true;
  groups[static_cast<int>(LeagueFileGroup::BoxScores)] = true;
  // The text is built from the groups alone and is given no game numbers, so it can't tell whether
  // a game was marked.
  EXPECT_EQ(LeagueZipMessageText(groups),
            "League files enclosed:\r\n\r\nCoaches (COACHES)\r\nBox scores of the chosen games\r\n");
  EXPECT_EQ(LeagueZipSubject("  Sample League "), "Sample League league files");
  // State() is shared by the tests in this program, so the league is cleared before its folder
  // goes.
  ResetLeagueState();
  fs::remove_all(folder);
}

}  // namespace
}  // namespace zentor
