/*
 * Checks how the league's tables pass between State().tables and their files in the league and
 * program folders. A typical test fills the tables or writes a raw file, calls a Save or Load
 * function, then compares the reloaded tables, the file's size or its bytes. Everything goes
 * through the one shared state, so a reload proves something only where it replaces what the test
 * left in memory. Table entries count from 1, and so do the records in the files.
 */
#include "model/league_table_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "model/file_problems.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/record_file.h"
#include "presentation/play_phrases.h"
#include "support/league_folder_test.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

class LeagueTablesTest : public fixture::LeagueFolderTest {
 protected:
  void SetUp() override {
    LeagueFolderTest::SetUp();
    // The schedule tests need these names: loading marks a game as erased when its team has no
    // name, which the save test brings about by clearing team 7.
    for (long n = 1; n <= 12; ++n) State().tables.TeamNames[n] = "Team " + std::to_string(n);
  }
};

// Builds a game already in the current format, with FormatYear 2005 and no game texts. Week and
// teams are stored as bytes, and week 0 or 51 is accepted here so that tests can save games
// outside the season.
ScheduleRecord Game(long week, long home, long visitor, const char* status = "U") {
  ScheduleRecord g;
  g.GameStatus = status;
  g.GameWeek = static_cast<Byte>(week);
  g.HomeTeam = static_cast<Byte>(home);
  g.VisitorTeam = static_cast<Byte>(visitor);
  g.HomeCoachKind = "C";
  g.VisitorCoachKind = "H";
  g.FormatYear = 2005;
  return g;
}

TEST_F(LeagueTablesTest, ScheduleCountsAShortLastRecord) {
  {
    // The inner scope closes the file before its size is taken and LoadSchedule opens it.
    RecordFile file(LeagueFile(kScheduleFile), 350);
    for (long n = 1; n <= 3; ++n) file.Write(n, Game(n, 1, 2));
  }
  // Two full slots of 350 bytes and the 345 used bytes of the third make 1045. Dividing by 350 and
  // rounding down would lose the last game.
  ASSERT_EQ(fs::file_size(LeagueFile(kScheduleFile)), 1045u);
  LoadSchedule();
  EXPECT_EQ(State().tables.ScheduleCount, 3);
  EXPECT_EQ(State().tables.ScheduleGames[3].GameWeek, 3);
}

TEST_F(LeagueTablesTest, OlderScheduleIsConvertedInPlace) {
  std::vector<std::uint8_t> image;
  // Odd games are played and carry a score, even ones are unplayed with an empty score, so the
  // checks below can tell whether each field landed in the right record.
  for (long n = 1; n <= 20; ++n) {
    OldScheduleRecord old;
    old.GameStatus = n % 2 ? "P" : "U";
    old.GameWeek = static_cast<Byte>(n);
    old.HomeTeam = 1;
    old.VisitorTeam = 2;
    old.HomeCoachKind = "C";
    old.VisitorCoachKind = "C";
    old.ResultScore = n % 2 ? "14-7" : "";
    old.Reserved11 = "xxxx";
    const auto bytes = Pack(old);
    image.insert(image.end(), bytes.begin(), bytes.end());
  }
  WriteFileAtomically(LeagueFile(kScheduleFile), image);
  LoadSchedule();
  auto& t = State().tables;
  // Conversion fills the last slot too: 20 * 350 = 7000 bytes, where record-by-record writing
  // would end after 345 bytes of the last slot.
  EXPECT_EQ(fs::file_size(LeagueFile(kScheduleFile)), 20u * 350);
  ASSERT_EQ(t.ScheduleCount, 20);
  for (long n = 1; n <= 20; ++n) {
    EXPECT_EQ(t.ScheduleGames[n].FormatYear, 2005);
    EXPECT_EQ(t.ScheduleGames[n].GameWeek, n);
    // The old record held "xxxx" in Reserved11; none of it may turn up as a game text.
    EXPECT_TRUE(t.ScheduleGames[n].GameTexts[1].empty());
  }
  EXPECT_EQ(t.ScheduleGames[1].ResultScore.str(), "14-7");
  EXPECT_EQ(t.ScheduleGames[2].GameStatus.str(), "U");
}

TEST_F(LeagueTablesTest, ScheduleIsSavedByWeekAndDropsErasedGames) {
  auto& t = State().tables;
  // Weeks are out of order, and weeks 1 and 3 hold several games, so the result shows both the
  // sorting and the order kept within a week. Game 5 has status "E" and is the one that saving
  // drops.
  t.ScheduleGames[1] = Game(3, 1, 2);
  t.ScheduleGames[2] = Game(1, 3, 4, "P");
  t.ScheduleGames[3] = Game(3, 5, 6, "N");
  t.ScheduleGames[4] = Game(2, 7, 8);
  t.ScheduleGames[5] = Game(1, 9, 10, "E");
  t.ScheduleGames[6] = Game(50, 1, 3);  // the last week automatic play reaches
  t.ScheduleGames[7] = Game(1, 11, 12);
  t.ScheduleGames[7].GameTexts[5] = "four touchdowns";
  t.ScheduleGames[8] = Game(31, 2, 4);
  t.ScheduleCount = 8;
  SaveSchedule();
  EXPECT_EQ(t.ScheduleGames[1].HomeTeam, 1);  // memory keeps its order
  EXPECT_TRUE(TakeFileProblems().empty());

  t.TeamNames[7].clear();  // team 7 leaves the league
  LoadSchedule();
  ASSERT_EQ(t.ScheduleCount, 7);
  // Within a week the games keep their order in memory: week 1 gives homes 3 then 11 (entries 2
  // and 7), week 3 gives 1 then 5 (entries 1 and 3).
  const long homes[] = {3, 11, 7, 1, 5, 2, 1};
  const long weeks[] = {1, 1, 2, 3, 3, 31, 50};
  for (long n = 1; n <= 7; ++n) {
    EXPECT_EQ(t.ScheduleGames[n].HomeTeam, homes[n - 1]) << n;
    EXPECT_EQ(t.ScheduleGames[n].GameWeek, weeks[n - 1]) << n;
  }
  // The text moved with its game from entry 7 to entry 2.
  EXPECT_EQ(t.ScheduleGames[2].GameTexts[5].str(), "four touchdowns");
  // This is team 7's game. It was saved as "U" and became "E" on loading because the team's name
  // is gone, yet it still counts among the seven.
  EXPECT_EQ(t.ScheduleGames[3].GameStatus.str(), "E");
  EXPECT_EQ(t.ScheduleGames[5].GameStatus.str(), "N");
}

// Automatic play saves the schedule again before each game: a file that already holds the same
// bytes is left alone, but whatever else the file holds by then is written over.
TEST_F(LeagueTablesTest, ASavedScheduleIsWrittenAgainOnlyWhenTheFileDiffers) {
  auto& t = State().tables;
  t.ScheduleGames[1] = Game(1, 1, 2);
  t.ScheduleGames[2] = Game(2, 3, 4);
  t.ScheduleCount = 2;
  const fs::path path = LeagueFile(kScheduleFile);
  SaveSchedule();
  const std::vector<std::uint8_t> saved = ReadWholeFile(path);
  // An atomic rewrite puts a new file in the old one's place, so an unchanged inode number shows
  // that no write took place.
  struct stat first {};
  ASSERT_EQ(::stat(path.c_str(), &first), 0);
  SaveSchedule();
  struct stat again {};
  ASSERT_EQ(::stat(path.c_str(), &again), 0);
  EXPECT_EQ(again.st_ino, first.st_ino) << "the same bytes are not written again";

  struct Case {
    const char* what;
    std::vector<std::uint8_t> on_disk;
  };
  std::vector<std::uint8_t> one_byte = saved;
  // One flipped bit in the middle leaves the size and both ends equal, so only a comparison of all
  // the bytes finds it.
  one_byte[one_byte.size() / 2] ^= 1;
  const Case cases[] = {
      {"one byte changed", one_byte},
      {"cut short", std::vector<std::uint8_t>(saved.begin(), saved.end() - 1)},
      {"emptied", {}},
  };
  for (const Case& c : cases) {
    WriteFileAtomically(path, c.on_disk);
    SaveSchedule();
    EXPECT_EQ(ReadWholeFile(path), saved) << c.what;
  }
  // With the file gone there is nothing to compare, and the schedule must be written even though
  // the tables have not changed since the last save.
  fs::remove(path);
  SaveSchedule();
  EXPECT_EQ(ReadWholeFile(path), saved) << "removed";
}

TEST_F(LeagueTablesTest, AGameOutsideTheSeasonsWeeksIsKeptAtTheEndAndSaid) {
  auto& t = State().tables;
  t.ScheduleGames[1] = Game(0, 1, 2);
  t.ScheduleGames[2] = Game(51, 3, 4);
  t.ScheduleGames[3] = Game(2, 5, 6);
  t.ScheduleCount = 3;
  SaveSchedule();
  // Both stray games, weeks 0 and 51, are reported in a single message that gives their number.
  const auto problems = TakeFileProblems();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("2 game(s) outside weeks 1 to 50"), std::string::npos) << problems[0];
  LoadSchedule();
  ASSERT_EQ(t.ScheduleCount, 3);
  EXPECT_EQ(t.ScheduleGames[1].GameWeek, 2);
  EXPECT_EQ(t.ScheduleGames[2].GameWeek, 0);
  EXPECT_EQ(t.ScheduleGames[3].GameWeek, 51);
}

TEST_F(LeagueTablesTest, TheDefaultStadiumStartsAnEmptyFileAndAnEditedStadiumOneStays) {
  // There is no stadium file yet, so loading supplies one default park. The later load finds two
  // saved parks and must not put the default back over the edited first one.
  LoadParks();
  auto& t = State().tables;
  ASSERT_EQ(t.ParkCount, 1);
  EXPECT_EQ(t.Parks[1].ParkName.str(), kDefaultParkName);
  EXPECT_EQ(t.Parks[1].ParkCity.str(), "Anycity");
  EXPECT_EQ(t.Parks[1].ParkTemperatures[6], 25);
  t.Parks[1].ParkName = "Edited";
  t.Parks[1].ParkTemperatures[1] = 90;
  t.Parks[2].ParkName = "North Field";
  t.Parks[2].ParkSurface = 1;
  t.ParkCount = 2;
  SaveParks();
  LoadParks();
  EXPECT_EQ(t.ParkCount, 2);
  EXPECT_EQ(t.Parks[1].ParkName.str(), "Edited");
  EXPECT_EQ(t.Parks[1].ParkTemperatures[1], 90);
  EXPECT_EQ(t.Parks[2].ParkName.str(), "North Field");
  EXPECT_EQ(t.Parks[2].ParkSurface, 1);
}

TEST_F(LeagueTablesTest, RecordBookPlayoffsAddressBookAndDraftRoundTrip) {
  auto& t = State().tables;
  LoadRecords();
  LoadPlayoffs();
  LoadAddressBook();
  LoadDraftFiles();
  // With no files to read, the tables come up as zeros, apart from the draft state's format mark.
  EXPECT_EQ(t.LeagueRecords[1].RecordValue, 0);
  EXPECT_EQ(t.PlayoffData.PlayoffWinner[15], 0);
  EXPECT_EQ(t.AddressBook[1].MemberInUse[1], 0);
  EXPECT_EQ(t.DraftRec.DraftFormatMark, 99);  // a first load marks the draft state

  // The values sit at high indexes, such as pick text 192 of record 75, so a table cut short or
  // shifted in its file would show up after the reload.
  t.LeagueRecords[163].RecordValue = 88;
  t.LeagueRecords[163].RecordHolder = "Booter";
  t.PlayoffData.PlayoffWinner[15] = 7;
  t.PlayoffData.PlayoffStatsUpdate = 1;
  t.AddressBook[1].MemberNames[3] = "Member Three";
  t.AddressBook[1].MemberInUse[3] = 1;
  t.DraftRec.DraftRounds = 7;
  t.DraftRec.DraftPickTeam(2, 5) = 12;
  t.DraftPicks[75].DraftPickText[192] = "Last pick";
  SaveRecords();
  SavePlayoffs();
  SaveAddressBook();
  SaveDraftFiles();
  // The file has 200 slots of 30 bytes and ends after the 27 used bytes of the last: 199 * 30 + 27
  // = 5997.
  EXPECT_EQ(fs::file_size(LeagueFile(kRecordsFile)), 199u * 30 + 27);

  // Clearing the state makes sure the values below come from the files. The folder has to be set
  // again before loading, while t still refers to the same tables.
  ResetLeagueState();
  fixture::UseFolder(folder_);
  LoadRecords();
  LoadPlayoffs();
  LoadAddressBook();
  LoadDraftFiles();
  EXPECT_EQ(t.LeagueRecords[163].RecordValue, 88);
  EXPECT_EQ(t.LeagueRecords[163].RecordHolder.str(), "Booter");
  EXPECT_EQ(t.PlayoffData.PlayoffWinner[15], 7);
  EXPECT_EQ(t.PlayoffData.PlayoffStatsUpdate, 1);
  EXPECT_EQ(t.AddressBook[1].MemberNames[3].str(), "Member Three");
  EXPECT_EQ(t.DraftRec.DraftRounds, 7);
  EXPECT_EQ(t.DraftRec.DraftPickTeam(2, 5), 12);
  EXPECT_EQ(t.DraftPicks[75].DraftPickText[192].str(), "Last pick");
}

// The book is written whole; the bytes around the entries stay as the file had them.
TEST_F(LeagueTablesTest, SavingTheRecordBookKeepsSlotTailsAndLaterBytes) {
  const auto path = LeagueFile(kRecordsFile);
  // Every byte is 0x5A, so any byte a save touches stands out. The size is 200 slots of 30 bytes
  // plus 10 bytes beyond the book.
  std::vector<std::uint8_t> before(200 * 30 + 10, 0x5A);
  ASSERT_TRUE(WriteFileAtomically(path, before));
  auto& t = State().tables;
  t.LeagueRecords[1].RecordValue = 300;
  t.LeagueRecords[1].RecordHolder = "Runner";
  t.LeagueRecords[200].RecordValue = 7;
  SaveRecords();

  const auto after = ReadWholeFile(path);
  ASSERT_EQ(after.size(), before.size());
  // An entry uses bytes 0 to 26 of its slot; bytes 27 to 29 must survive the save.
  for (long slot = 0; slot < 200; ++slot) {
    for (long b = 27; b < 30; ++b) ASSERT_EQ(after[slot * 30 + b], 0x5A) << slot << " " << b;
  }
  for (std::size_t b = 6000; b < after.size(); ++b) EXPECT_EQ(after[b], 0x5A) << b;
  EXPECT_TRUE(TakeFileProblems().empty());
  LoadRecords();
  EXPECT_EQ(t.LeagueRecords[1].RecordValue, 300);
  EXPECT_EQ(t.LeagueRecords[1].RecordHolder.str(), "Runner");
  EXPECT_EQ(t.LeagueRecords[200].RecordValue, 7);
  // Entry 2 was never set, yet it reads 0 and not the filler, which shows that unset entries are
  // written as well.
  EXPECT_EQ(t.LeagueRecords[2].RecordValue, 0);
}

TEST_F(LeagueTablesTest, DraftStateOfAnOlderFormatIsResetOnce) {
  DraftStateRecord d;
  d.DraftListChoice = 9;
  d.Reserved5 = 4;
  d.DraftRounds = 3;
  // The temporary RecordFile closes at the end of this statement, before LoadDraftFiles reads the
  // record. The record has no format mark of 99, so it counts as older: its list choice and
  // Reserved5 are cleared on loading, while the rounds are kept.
  RecordFile(LeagueFile(kDraftStateRecordFile), 30000).Write(1, d);
  LoadDraftFiles();
  auto& r = State().tables.DraftRec;
  EXPECT_EQ(r.DraftListChoice, 0);
  EXPECT_EQ(r.Reserved5, 0);
  EXPECT_EQ(r.DraftRounds, 3);
  EXPECT_EQ(r.DraftFormatMark, 99);
  // In memory only: the file keeps its bytes until the draft screens save.
  EXPECT_EQ(RecordFile(LeagueFile(kDraftStateRecordFile), 30000).Read<DraftStateRecord>(1).DraftListChoice,
            9);
}

TEST_F(LeagueTablesTest, PhraseTableFallsBackToTheBuiltInPhrases) {
  LoadPlayByPlayText();
  auto& t = State().tables;
  EXPECT_TRUE(fs::exists(ProgramFile(kPhraseFile)));
  // The first index is the phrase group and the second its variant, 1 to 20. Without a saved file,
  // the variants of a group start from the same built-in phrase.
  EXPECT_EQ(t.PlayByPlayText(2, 1).str(), "nailed by");
  EXPECT_EQ(t.PlayByPlayText(2, 20).str(), "nailed by");
  EXPECT_EQ(t.PlayByPlayText(190, 7).str(), "just shaken up");

  t.PlayByPlayText(2, 1) = "my own first";
  t.PlayByPlayText(2, 2) = "hammered by";
  t.PlayByPlayText(2, 3) = "hit";  // too short to stand on its own
  t.PlayByPlayText(200, 20) = "  the very last one  ";
  SavePlayByPlayText();
  // 200 groups of 20 variants make 4000 records of 30 bytes, the last one full.
  EXPECT_EQ(fs::file_size(ProgramFile(kPhraseFile)), 4000u * 30);
  LoadPlayByPlayText();
  // An edited first variant comes back as saved.
  EXPECT_EQ(t.PlayByPlayText(2, 1).str(), "my own first");
  EXPECT_EQ(t.PlayByPlayText(2, 2).str(), "hammered by");
  // The three-letter "hit" gives way to the group's built-in phrase, not to the edited first
  // variant "my own first".
  EXPECT_EQ(t.PlayByPlayText(2, 3).str(), "nailed by");
  // The blanks around the phrase are gone after the round trip.
  EXPECT_EQ(t.PlayByPlayText(200, 20).str(), "the very last one");
}

TEST(PlayPhrases, EveryGroupHasAFragmentThatFitsItsRecord) {
  ResetLeagueState();
  LoadPlayPhrases();
  for (long g = 1; g <= 200; ++g) {
    const std::string_view phrase = DefaultPlayPhrase(g);
    // These limits keep a built-in phrase intact as a table entry: over 30 characters would be cut
    // by the record, and a very short one such as "hit" is not accepted from the phrase file.
    // "fires" sits exactly at the lower limit of 5.
    EXPECT_GE(phrase.size(), 5u) << g;
    EXPECT_LE(phrase.size(), 30u) << g;
    EXPECT_NE(phrase.front(), ' ') << g;
    EXPECT_NE(phrase.back(), ' ') << g;
    EXPECT_EQ(State().tables.PbpDescriptions[g].str(), phrase);
  }
  EXPECT_EQ(DefaultPlayPhrase(13), "he's gone");
  EXPECT_EQ(DefaultPlayPhrase(74), "fires");
  EXPECT_EQ(DefaultPlayPhrase(148), "they're blitzing");
}

}  // namespace
}  // namespace zentor
