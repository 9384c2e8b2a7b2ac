/*
 * Saves teams to a league folder and loads them back, checking what LoadTeam restores, repairs,
 * converts or reports and what SaveTeam writes. A typical test fills slot 1 of the shared league
 * state with BuildTeam, calls SaveTeam, clears the state with Restart, selects the slot and team
 * number again and calls LoadTeam, which works from that selection. Settings and game flags are
 * lost in Restart too, so tests set them between it and the load. Damage is made either in memory
 * before the save or directly in the files. In the current format a player takes seven records of
 * 100 bytes, so player p begins at record 7 * (p - 1) + 1.
 */
#include "model/team_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "coach/default_programs.h"
#include "model/file_problems.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/record_file.h"
#include "support/league_folder_test.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

// Tests that need a league folder derive from this fixture; folder_ comes from its base class.
class TeamFilesTest : public fixture::LeagueFolderTest {
 protected:
  // Clears the store as a fresh program start would, keeping the folders and the team list.
  void Restart() {
    // The names are copied before the reset wipes them and put back last. The folder has to be
    // chosen again as well, or the next load would not look where the save wrote.
    auto names = State().tables.TeamNames;
    ResetLeagueState();
    fixture::UseFolder(folder_);
    State().tables.TeamNames = names;
  }
};

// Builds a bio record whose values the load accepts as they stand, so a round trip gives the same
// bytes. A test that wants a repair changes single fields afterwards.
PlayerBioRecord Player(long team, std::string_view full, std::string_view short_name, std::string_view off,
                       std::string_view def = "", std::string_view special = "") {
  PlayerBioRecord b;
  b.UniformNumber = 12;
  b.TeamByte = static_cast<Byte>(team);
  b.Durability = 4;
  b.RunnerStyle = "I";
  b.Breakaway = 3;
  b.ShortYardage = 2;
  b.FullName = full;
  b.ShortName = short_name;
  b.Age = 27;
  b.OffPositionCode = off;
  b.DefPositionCode = def;
  b.SpecPositionCode = special;
  b.RunBlock = 2;
  b.PassBlock = 3;
  b.Salary = 900;
  b.RushingUsage = b.ReceivingUsage = b.PassingUsage = 3;
  return b;
}

// A small, already consistent team in slot 1: three players, a program, places and roles.
void BuildTeam(long team) {
  auto& st = State();
  auto& s = st.slots;
  // Whatever the team number, the team goes into slot 1. Two teams therefore have to be built and
  // saved one after the other. Fields not assigned here keep what the slot held before.
  st.sel.TeamSlot = 1;
  st.sel.TeamNumber = team;
  st.tables.TeamNames[team] = "Testville";
  TeamRecord& r = s.TeamRec[1];
  r.City = "Testville";
  r.Nickname = "Testers";
  r.Abbreviation = "TST";
  r.TeamType = "P";
  r.BaseYear = 1998;
  r.PenaltyLevel = 3;
  r.CollegeLevel = 5;
  // With this mark at 0 the load empties the e-mail address, as LoadingRepairsOutOfRangeValues
  // shows.
  r.ContactInitialised = 1;
  r.Email = "team@example.org";
  r.FormatYear = 2004;
  r.Wins = 3;
  r.Losses = 2;
  r.HomePark = 4;
  r.ForeColourIndex = 0;
  r.BackColourIndex = 15;
  r.SeasonTotals[5] = 123;
  TeamMiscRecord& m = s.TeamMiscRec[1];
  m.HomeFore = 255;
  m.HomeBack = 16777215;
  m.RoadFore = 0;
  m.RoadBack = 65280;
  m.LogoFile = "logo.jpg";
  m.MiscInitialised = 1;
  m.ImagesInitialised = 1;
  m.HomeParkConverted = 99;
  m.EndZoneImages[1] = "north.jpg";
  m.EndZoneImages[2] = "south.bmp";
  m.VerticalEndZoneImage = "vert.gif";
  m.FieldImages[2] = "rain.jpg";
  m.FightSong = "fight";
  // The last index 2 selects the half of the tally that outlives a load; the current-game half
  // would be cleared and spoil the comparison of bytes.
  m.RunDownTally(2, 3, 2) = 17;
  m.TimeOfPossession[2] = 1800.5;
  m.HomeWins = 2;

  s.RosterSize[1] = 3;
  s.PlayerBio(1, 1) = Player(team, "Passer, Paul", "Passer", "QB");
  s.PlayerBio(2, 1) = Player(team, "Runner, Rick", "Runner", "RB", "", "KR");
  s.PlayerBio(3, 1) = Player(team, "Kicker, Karl", "Kicker", "", "", "K");
  s.PlayerBio(1, 1).QbAudible = 4;
  s.PlayerBio(1, 1).QbPressure = 2;
  // The third index of PlayerStats picks the set of figures: 1 for real life, 2 for the computer
  // season, 3 for the current game.
  for (long p = 1; p <= 3; ++p) {
    auto& real = s.PlayerStats(p, 1, 1);
    real.GamesPlayed = 16;
    real.StatsYear = 148;
    s.PlayerStats(p, 1, 2).StatsYear = 148;
    s.PlayerPhotoRec(p, 1).PhotoFile = "photo" + std::to_string(p) + ".jpg";
    s.PlayerPhotoRec(p, 1).TeamAbbreviation = "TST";
    // A rank of 10 survives the load, while 11 is cleared.
    s.PlayerDepthRec(p, 1).DepthRanks[p] = 10;
  }
  // The lines have to agree with themselves, or the load would alter them: completions stay below
  // attempts, and the longest gains are filled in because a zero beside real carries gets
  // replaced.
  s.PlayerStats(1, 1, 1).PassAttempts = 480;
  s.PlayerStats(1, 1, 1).PassCompletions = 290;
  s.PlayerStats(1, 1, 1).PassingYards = 3500;
  s.PlayerStats(1, 1, 1).LongestPass = 71;
  s.PlayerStats(2, 1, 1).RushAttempts = 250;
  s.PlayerStats(2, 1, 1).RushYards = 1100;
  s.PlayerStats(2, 1, 1).LongestRun = 48;
  s.PlayerStats(2, 1, 1).Receptions = 30;
  s.PlayerStats(2, 1, 1).ReceivingYards = 240;
  s.PlayerStats(2, 1, 1).LongestReception = 33;
  s.PlayerStats(2, 1, 2).RushAttempts = 40;
  s.PlayerAnalysisA(1, 1, 2).PassAttemptsByCall[3] = 22;
  s.PlayerAnalysisB(2, 1, 2).RushYardsByCall[4] = 87;
  // The quarterback takes place 6 and the runner place 1 in each of the seven platoons. These are
  // the slot's tables; a save outside a game copies them into the players' records, from which a
  // later load rebuilds them.
  for (long k = 1; k <= 7; ++k) {
    s.OffensePlatoonFlags(1, 1, k) = 6;
    s.OffensePlatoonFlags(2, 1, k) = 1;
  }
  s.SpecialSlot1[1] = 3;
  s.SpecialSlot3[1] = 2;
  s.ReturnerSlots(1, 1) = 2;
  s.PlayerBio(3, 1).KickoffKickerMark = 1;
  s.PlayerBio(2, 1).CoverageMark = 2;

  // The program builders take no arguments and work from the league state, so the slot has to be
  // selected before this point.
  BuildOffenseProgram();
  BuildDefenseProgram();
  // A marker of 56 tells the load that the coach's program is usable. With 0 a full load builds
  // the default program over it.
  s.CoachRec[1].ProgramMarker = 56;
  s.CoachRec[1].CoachPassword = "secret";
}

std::vector<std::uint8_t> Bytes(const fs::path& path) {
  return ReadWholeFile(path);
}

template <class R>
std::vector<std::uint8_t> Packed(const R& r) {
  return Pack(r);
}

TEST_F(TeamFilesTest, SavedTeamLoadsBackIdentical) {
  BuildTeam(5);
  SaveTeam();
  EXPECT_TRUE(TakeFileProblems().empty());
  // Three players of seven 100-byte records each.
  EXPECT_EQ(fs::file_size(PlayerFilePath(5)), 3u * 700);
  // Records are numbered from 1 and placed by team number, so writing team 5 alone makes the file
  // five records long.
  EXPECT_EQ(fs::file_size(LeagueFile(kTeamsFile)), 5u * 420);

  // What the first save left in memory is what a load must give back.
  auto& s = State().slots;
  // Packed bytes are compared instead of chosen fields, so a new field is covered without touching
  // the test. The order of these pushes must match the order in which the loop after the load
  // reads them with i++.
  std::vector<std::vector<std::uint8_t>> before;
  for (long p = 1; p <= 3; ++p) {
    before.push_back(Packed(s.PlayerBio(p, 1)));
    before.push_back(Packed(s.PlayerStats(p, 1, 1)));
    before.push_back(Packed(s.PlayerStats(p, 1, 2)));
    before.push_back(Packed(s.PlayerAnalysisA(p, 1, 2)));
    before.push_back(Packed(s.PlayerAnalysisB(p, 1, 2)));
    before.push_back(Packed(s.PlayerPhotoRec(p, 1)));
    before.push_back(Packed(s.PlayerDepthRec(p, 1)));
  }
  const auto team_before = Packed(s.TeamRec[1]);
  const auto misc_before = Packed(s.TeamMiscRec[1]);
  const auto coach_before = Packed(s.CoachRec[1]);
  const auto files_before = std::vector{Bytes(LeagueFile(kTeamsFile)), Bytes(LeagueFile(kTeamMiscFile)),
                                        Bytes(LeagueFile(kCoachFile)), Bytes(PlayerFilePath(5))};

  // Without the reset, a load that read nothing would still pass, since the slot would hold the
  // right values already.
  Restart();
  State().sel.TeamSlot = 1;
  State().sel.TeamNumber = 5;
  LoadTeam();
  ASSERT_EQ(s.RosterSize[1], 3);
  std::size_t i = 0;
  for (long p = 1; p <= 3; ++p) {
    EXPECT_EQ(Packed(s.PlayerBio(p, 1)), before[i++]) << "bio " << p;
    EXPECT_EQ(Packed(s.PlayerStats(p, 1, 1)), before[i++]) << "real-life " << p;
    EXPECT_EQ(Packed(s.PlayerStats(p, 1, 2)), before[i++]) << "season " << p;
    EXPECT_EQ(Packed(s.PlayerAnalysisA(p, 1, 2)), before[i++]) << "analysis A " << p;
    EXPECT_EQ(Packed(s.PlayerAnalysisB(p, 1, 2)), before[i++]) << "analysis B " << p;
    EXPECT_EQ(Packed(s.PlayerPhotoRec(p, 1)), before[i++]) << "photo " << p;
    EXPECT_EQ(Packed(s.PlayerDepthRec(p, 1)), before[i++]) << "depth " << p;
  }
  EXPECT_EQ(Packed(s.TeamRec[1]), team_before);
  EXPECT_EQ(Packed(s.CoachRec[1]), coach_before);
  // Loading clears the current-game half of the tallies only, and this team has none.
  EXPECT_EQ(Packed(s.TeamMiscRec[1]), misc_before);

  // Places and roles came back from the players' records.
  EXPECT_EQ(s.OffensePlatoonFlags(1, 1, 4), 6);
  EXPECT_EQ(s.SpecialSlot1[1], 3);
  EXPECT_EQ(s.SpecialSlot3[1], 2);
  EXPECT_EQ(s.ReturnerSlots(1, 1), 2);
  // BuildTeam never fills SpecialPlayers, so this entry can come only from the marks in the loaded
  // player records.
  EXPECT_EQ(s.SpecialPlayers(1, 2), 2);
  EXPECT_EQ(s.PlayerShortNames(2, 1), "Runner");
  // The first name keeps the blank that followed the comma in \"Runner, Rick\".
  EXPECT_EQ(s.PlayerFirstNames(2, 1), " Rick");

  // Saving what was just loaded must reproduce the four files byte for byte; otherwise each load
  // and save would shift the data a little further.
  SaveTeam();
  const auto files_after = std::vector{Bytes(LeagueFile(kTeamsFile)), Bytes(LeagueFile(kTeamMiscFile)),
                                       Bytes(LeagueFile(kCoachFile)), Bytes(PlayerFilePath(5))};
  EXPECT_EQ(files_after, files_before);
}

// Hand-writes a team of the older format: three records per player and the league-wide text
// and flags files.
void WriteOldTeam(const fs::path& folder, long team) {
  TeamRecord r;
  r.City = "Oldtown";
  r.Abbreviation = "OLD";
  r.TeamType = "P";
  r.BaseYear = 1995;
  // A save brings this year up to 2004, which the test using this team checks.
  r.FormatYear = 2003;
  r.Wins = 4;
  r.Losses = 4;
  r.OldHomePark = 9;
  RecordFile(folder / kTeamsFile, 420).Write(team, r);

  // Two players at three records of 100 bytes, zeroed first so that the records not written below
  // are empty.
  std::vector<std::uint8_t> image(2 * 300, 0);
  // Record numbers count from 1. In this older form player 1 has records 1 to 3 and player 2 has 4
  // to 6, in the order bio, real-life figures, season figures.
  auto put = [&](long n, const auto& rec) {
    auto b = Pack(rec);
    std::copy(b.begin(), b.end(), image.begin() + (n - 1) * 100);
  };
  PlayerBioRecord qb = Player(team, "Arm, Archie", "Arm", "QB");
  PlayerBioRecord wr = Player(team, "Hands, Hal", "Hands", "WR");
  // The place is put straight into the record, since no save runs here to copy it from the slot's
  // tables.
  qb.OffensePlatoonPositions[1] = 6;
  PlayerStatsRecord qb_real;
  qb_real.PassAttempts = 400;
  qb_real.PassCompletions = 240;
  qb_real.GamesPlayed = 16;
  PlayerStatsRecord wr_season;
  wr_season.Receptions = 12;
  put(1, qb);
  put(2, qb_real);
  put(4, wr);
  put(6, wr_season);
  std::ofstream(folder / PlayerFileName(team), std::ios::binary)
      .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));

  PlayerTextRecord text;
  text.PhotoFile = "arm.jpg";
  // The text file gives each team 75 records, so player n of a team is at 75 * (team - 1) + n:
  // records 1 and 2 for team 1.
  RecordFile(folder / kTeamExtraFile, 40).Write(75 * (team - 1) + 1, text);
  text.PhotoFile = "../../escape.jpg";
  RecordFile(folder / kTeamExtraFile, 40).Write(75 * (team - 1) + 2, text);

  // Here a team has 30 records of 250 bytes. The player is found by the number inside the record.
  RecordFile flags(folder / kTeamFlagsFile, 250);
  PlayerFlagsRecord good;
  good.Kind = 1;
  good.PlayerNumber = 1;
  // These three entries are expected after the load as 30 pass attempts, 250 passing yards and 7
  // gaining runs, each under the same index.
  good.Flags002[2] = 30;
  good.Flags032[2] = 250;
  good.Flags172[1] = 7;
  flags.Write(30 * (team - 1) + 1, good);
  PlayerFlagsRecord bad = good;
  bad.PlayerNumber = 2;
  bad.Flags072[5] = 96;  // one element out of range clears the player's tables
  flags.Write(30 * (team - 1) + 2, bad);
}

TEST_F(TeamFilesTest, OlderPlayerFileLoadsAndIsSavedInTheSevenRecordForm) {
  WriteOldTeam(folder_, 1);
  State().tables.TeamNames[1] = "Oldtown";
  State().sel.TeamSlot = 1;
  State().sel.TeamNumber = 1;
  LoadTeam();
  auto& s = State().slots;
  ASSERT_EQ(s.RosterSize[1], 2);
  EXPECT_EQ(s.PlayerBio(1, 1).ShortName.str(), "Arm");
  EXPECT_EQ(s.PlayerBio(2, 1).ShortName.str(), "Hands");
  EXPECT_EQ(s.PlayerStats(1, 1, 1).PassAttempts, 400);
  EXPECT_EQ(s.PlayerStats(2, 1, 2).Receptions, 12);
  EXPECT_EQ(s.PlayerPhotoRec(1, 1).PhotoFile.str(), "arm.jpg");
  // A picture name that would leave the photo folder gets the default one.
  EXPECT_EQ(s.PlayerPhotoRec(2, 1).PhotoFile.str(), "Hands_Hal.jpg");
  EXPECT_EQ(s.PlayerAnalysisA(1, 1, 2).PassAttemptsByCall[2], 30);
  EXPECT_EQ(s.PlayerAnalysisA(1, 1, 2).PassYardsByCall[2], 250);
  EXPECT_EQ(s.PlayerAnalysisB(1, 1, 2).GainingRunsByCall[1], 7);
  // Player 2's flags held 30 here as well, but his one entry of 96 made the load drop the whole
  // set.
  EXPECT_EQ(s.PlayerAnalysisA(2, 1, 2).PassAttemptsByCall[2], 0);
  EXPECT_EQ(s.TeamRec[1].HomePark, 9);
  // Loading the older format raises this request; after the save and a restart it is down again.
  EXPECT_EQ(State().play.AgentsUpgradeNeeded, "Y");
  EXPECT_EQ(s.OffensePlatoonFlags(1, 1, 1), 6);

  SaveTeam();
  // The file grows from two times 300 bytes to two times 700.
  EXPECT_EQ(fs::file_size(PlayerFilePath(1)), 2u * 700);
  EXPECT_EQ(RecordFile(LeagueFile(kTeamsFile), 420).Read<TeamRecord>(1).FormatYear, 2004);

  Restart();
  State().sel.TeamSlot = 1;
  State().sel.TeamNumber = 1;
  LoadTeam();
  EXPECT_EQ(State().play.AgentsUpgradeNeeded, "N");
  EXPECT_EQ(s.PlayerAnalysisA(1, 1, 2).PassYardsByCall[2], 250);
  EXPECT_EQ(s.PlayerPhotoRec(1, 1).PhotoFile.str(), "arm.jpg");
}

TEST_F(TeamFilesTest, DamagedPlayerFileIsReportedKeptAndTheOtherFilesStayUntouched) {
  // Team 6 serves as the bystander: its file must come through the damage to team 5 unchanged. It
  // is saved before team 5 is built, because both pass through slot 1.
  BuildTeam(6);
  SaveTeam();
  BuildTeam(5);
  SaveTeam();
  const fs::path damaged = PlayerFilePath(5);
  // That leaves 1800 bytes: two whole players and the first four of the third player's seven
  // records.
  fs::resize_file(damaged, 3 * 700 - 300);  // the third player is cut short
  const auto original = Bytes(damaged);
  const auto teams = Bytes(LeagueFile(kTeamsFile));
  const auto other = Bytes(PlayerFilePath(6));

  Restart();
  State().sel.TeamSlot = 1;
  State().sel.TeamNumber = 5;
  LoadTeam();
  // Taking the problems also empties the list, which is why the later load in this test can again
  // expect exactly one.
  auto problems = TakeFileProblems();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("FB3.5"), std::string::npos);
  EXPECT_NE(problems[0].find("damaged"), std::string::npos);
  // The player who was cut short still counts, so the roster keeps its three places.
  EXPECT_EQ(State().slots.RosterSize[1], 3);
  EXPECT_EQ(State().slots.PlayerBio(2, 1).ShortName.str(), "Runner");
  // The load sets a copy aside before anything can overwrite the file, and leaves the file itself
  // as it was.
  EXPECT_EQ(Bytes(fs::path(damaged.string() + ".damaged")), original);
  EXPECT_EQ(Bytes(damaged), original);
  EXPECT_EQ(Bytes(LeagueFile(kTeamsFile)), teams);
  EXPECT_EQ(Bytes(PlayerFilePath(6)), other);

  // Saving rewrites the player file whole; the damaged original stays beside it.
  SaveTeam();
  EXPECT_EQ(fs::file_size(damaged), 3u * 700);
  EXPECT_EQ(Bytes(fs::path(damaged.string() + ".damaged")), original);

  // A team record cut short loads what it holds and names its file.
  fs::resize_file(LeagueFile(kTeamsFile), 5 * 420 - 100);
  LoadTeam();
  problems = TakeFileProblems();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("TEAMS"), std::string::npos);
  EXPECT_EQ(State().slots.TeamRec[1].City.str(), "Testville");
}

// A player's records are read into the slot over what its last team left there: the part of a
// cut-short player the file does not hold loads as zeros, never as the slot held it.
TEST_F(TeamFilesTest, ACutShortPlayerLoadsZerosPastTheCutWhateverTheSlotHeld) {
  BuildTeam(5);
  SaveTeam();
  // The third player's bio, statistics and first analysis record whole, half his second.
  constexpr std::size_t kCut = 2 * 700 + 400 + 50;
  fs::resize_file(PlayerFilePath(5), kCut);
  const auto file = Bytes(PlayerFilePath(5));

  auto& s = State().slots;
  // Fills the slot with a pattern that is neither zero nor a likely value, so any byte the load
  // leaves alone shows up. There is deliberately no Restart before this load.
  const std::vector<std::uint8_t> scribble(100, 0x5A);
  Unpack(scribble, s.PlayerAnalysisA(3, 1, 2));
  Unpack(scribble, s.PlayerAnalysisB(3, 1, 2));
  Unpack(scribble, s.PlayerPhotoRec(3, 1));
  Unpack(scribble, s.PlayerDepthRec(3, 1));
  LoadTeam();
  // The cut is reported here too; taking the report clears it, as this test looks at the records
  // alone.
  TakeFileProblems();
  ASSERT_EQ(s.RosterSize[1], 3);
  ASSERT_EQ(s.PlayerBio(3, 1).ShortName.str(), "Kicker");

  // Gives the third player's n-th record as the file holds it, ending at the cut. Record 5 spans
  // bytes 1800 to 1850 and yields 50 bytes. Numbers above 5 would start past the end and must not
  // be asked for.
  const auto record = [&](long n) {
    return std::vector<std::uint8_t>(
        file.begin() + static_cast<long>(2 * 700 + (n - 1) * 100),
        file.begin() + static_cast<long>(std::min<std::size_t>(kCut, 2 * 700 + n * 100)));
  };
  const auto a = record(4);  // 90 bytes used of the 100
  EXPECT_EQ(Packed(s.PlayerAnalysisA(3, 1, 2)), std::vector<std::uint8_t>(a.begin(), a.begin() + 90));
  // The expected second analysis record is the 50 bytes from the file followed by 50 zeros.
  std::vector<std::uint8_t> b(100, 0);
  const auto held = record(5);
  std::copy(held.begin(), held.end(), b.begin());
  EXPECT_EQ(Packed(s.PlayerAnalysisB(3, 1, 2)), b);
  EXPECT_EQ(Packed(s.PlayerDepthRec(3, 1)), std::vector<std::uint8_t>(95, 0));
  const PlayerPhotoRecord& photo = s.PlayerPhotoRec(3, 1);
  // The photo record lay wholly past the cut, yet two fields are not zero: the load fills an empty
  // picture name from the player's full name and the abbreviation from the team. The bytes after
  // those fields, from 43 on, must be zero.
  EXPECT_EQ(photo.PhotoFile.str(), "Kicker_Karl.jpg");
  EXPECT_EQ(photo.TeamAbbreviation.str(), "TST");
  const auto photo_bytes = Packed(photo);
  EXPECT_EQ(std::vector<std::uint8_t>(photo_bytes.begin() + 43, photo_bytes.end()),
            std::vector<std::uint8_t>(12, 0));
}

TEST_F(TeamFilesTest, LoadingRepairsOutOfRangeValues) {
  BuildTeam(3);
  auto& s = State().slots;
  // Colours are repaired in pairs. This value is too large, so the load resets both road colours,
  // including the valid 65280 behind it, while the home pair of 255 and 5 is kept.
  s.TeamMiscRec[1].RoadFore = 1000000000;
  s.TeamMiscRec[1].HomeBack = 5;
  s.TeamMiscRec[1].ConferenceWins = 21;
  s.TeamMiscRec[1].LogoFile = "logo.txt";
  s.TeamMiscRec[1].EndZoneImages[1] = "..";
  s.TeamMiscRec[1].RunSideTally(1, 2) = 1001;
  s.TeamMiscRec[1].RunPlayTally[3] = 9;                 // a current-game tally: cleared on load
  s.TeamMiscRec[1].NetWins = 9;                         // more internet wins than wins
  s.TeamMiscRec[1].TimeOfPossession[2] = std::nan("");  // damaged bytes: not a number at all
  s.TeamMiscRec[1].OpponentTimeOfPossession[2] = 100000;
  s.TeamRec[1].PenaltyLevel = 9;
  s.TeamRec[1].CollegeLevel = 0;
  s.TeamRec[1].TeamType = "X";
  s.TeamRec[1].Abbreviation = "";
  s.TeamRec[1].ContactInitialised = 0;
  PlayerBioRecord& b = s.PlayerBio(2, 1);
  b.InjuryGames = 17;
  b.HolderMark = 2;
  b.Salary = 40000;
  b.RunnerStyle = "X";
  b.Breakaway = 0;
  b.Age = 50;
  b.DefPositionCode = "-";
  s.PlayerBio(1, 1).QbAudible = 0;
  s.PlayerDepthRec(2, 1).DepthRanks[2] = 11;
  auto& real = s.PlayerStats(2, 1, 1);
  // A longest run of 0 beside 10 carries for 50 yards is taken as missing, and the load puts in a
  // value of its own, 56 for this line.
  real.LongestRun = 0;
  real.RushAttempts = 10;
  real.RushYards = 50;
  real.RushTouchdowns = 2;
  real.PassAttempts = 5;
  real.PassCompletions = 6;  // more completions than attempts: the passing line is cleared
  real.Sacks = 41;           // cleared on its own, the rest of the defence stays
  real.Tackles = 30;
  // The bad values have to reach the files first, so that the load after the restart is what
  // repairs them.
  SaveTeam();

  Restart();
  State().tables.TeamNames[3] = "Testville";
  State().sel.TeamSlot = 1;
  State().sel.TeamNumber = 3;
  LoadTeam();
  const TeamMiscRecord& m = s.TeamMiscRec[1];
  EXPECT_EQ(m.RoadFore, 16777215);
  EXPECT_EQ(m.RoadBack, 0);
  EXPECT_EQ(m.HomeBack, 5);
  EXPECT_EQ(m.ConferenceWins, 0);
  EXPECT_EQ(m.LogoFile.str(), kDefaultLogoFile);
  EXPECT_EQ(m.EndZoneImages[1].str(), kDefaultEndZoneImage);
  EXPECT_EQ(m.EndZoneImages[2].str(), "south.bmp");
  EXPECT_EQ(m.RunSideTally(1, 2), 0);
  EXPECT_EQ(m.RunPlayTally[3], 0);
  EXPECT_EQ(m.NetWins, 0);
  // Ordered comparisons with a NaN are false, so a check that merely asks whether the value is
  // above a limit would let it through.
  EXPECT_EQ(m.TimeOfPossession[2], 0.0);
  EXPECT_EQ(m.OpponentTimeOfPossession[2], 0.0);
  const TeamRecord& r = s.TeamRec[1];
  EXPECT_EQ(r.PenaltyLevel, 3);
  EXPECT_EQ(r.CollegeLevel, 5);
  EXPECT_EQ(r.TeamType.str(), "P");
  // An empty abbreviation is refilled with three letters. City and nickname both begin with them,
  // so either would give this result.
  EXPECT_EQ(r.Abbreviation.str(), "Tes");
  EXPECT_TRUE(r.Email.empty());
  const PlayerBioRecord& l = s.PlayerBio(2, 1);
  EXPECT_EQ(l.InjuryGames, 0);
  EXPECT_EQ(l.HolderMark, 0);
  EXPECT_EQ(l.Salary, 0);
  EXPECT_EQ(l.RunnerStyle.str(), "O");
  EXPECT_EQ(l.Breakaway, 1);
  EXPECT_EQ(l.Age, 0);
  EXPECT_TRUE(l.DefPositionCode.empty());
  EXPECT_EQ(s.PlayerBio(1, 1).QbAudible, 3);
  EXPECT_EQ(s.PlayerDepthRec(2, 1).DepthRanks[2], 0);
  const auto& lr = s.PlayerStats(2, 1, 1);
  EXPECT_EQ(lr.LongestRun, 56);
  EXPECT_EQ(lr.PassAttempts, 0);
  EXPECT_EQ(lr.PassCompletions, 0);
  EXPECT_EQ(lr.Sacks, 0);
  EXPECT_EQ(lr.Tackles, 30);
}

// Counts are never negative in a file the program wrote; a damaged one is zeroed before the
// season-usage step divides by one plus the real-life count.
TEST_F(TeamFilesTest, NegativeCountersAreZeroedAndYardsKept) {
  BuildTeam(3);
  auto& s = State().slots;
  // One plus -1 is 0, the divisor that the season-usage step must never meet.
  s.PlayerStats(2, 1, 1).RushAttempts = -1;
  s.PlayerStats(2, 1, 1).PassAttempts = -1;
  s.PlayerStats(2, 1, 2).PassCompletions = -4;
  s.PlayerStats(2, 1, 2).PuntReturns = -2;
  s.PlayerStats(2, 1, 1).RushYards = -12;
  s.TeamMiscRec[1].MiscInitialised = 1;
  s.TeamMiscRec[1].RunPlayTally[2] = -3;
  s.TeamMiscRec[1].DefPlatoonTally(4, 2) = -1;
  s.TeamRec[1].SeasonTotals[season_total::kOwnRushAttempts] = -7;
  s.TeamRec[1].SeasonTotals[season_total::kOppPunts] = -1;
  s.TeamRec[1].SeasonTotals[season_total::kOwnRushYards] = -20;
  SaveTeam();

  Restart();
  auto& st = State();
  // The season-usage step runs under this rule during a league game. Without these three settings
  // the load would not reach the division.
  st.settings.SeasonUsageRule = "YES";
  st.game.GameInProgress = "Y";
  st.game.GameKind = "L";
  st.sel.TeamSlot = 1;
  st.sel.TeamNumber = 3;
  LoadTeam();
  EXPECT_EQ(s.PlayerStats(2, 1, 1).RushAttempts, 0);
  EXPECT_EQ(s.PlayerStats(2, 1, 1).PassAttempts, 0);
  EXPECT_EQ(s.PlayerStats(2, 1, 2).PassCompletions, 0);
  EXPECT_EQ(s.PlayerStats(2, 1, 2).PuntReturns, 0);
  // Yards can fall below zero in real play, so the repair must tell them apart from counts.
  EXPECT_EQ(s.PlayerStats(2, 1, 1).RushYards, -12);
  EXPECT_EQ(s.TeamMiscRec[1].RunPlayTally[2], 0);
  EXPECT_EQ(s.TeamMiscRec[1].DefPlatoonTally(4, 2), 0);
  EXPECT_EQ(s.TeamRec[1].SeasonTotals[season_total::kOwnRushAttempts], 0);
  EXPECT_EQ(s.TeamRec[1].SeasonTotals[season_total::kOppPunts], 0);
  EXPECT_EQ(s.TeamRec[1].SeasonTotals[season_total::kOwnRushYards], -20);
}

TEST_F(TeamFilesTest, InvalidPlayersKeepTheirPlaceButLoseCodesAndMarks) {
  BuildTeam(4);
  auto& s = State().slots;
  SaveTeam();
  // A free agent's byte on file: the place stays, empty.
  RecordFile file(PlayerFilePath(4), 100);
  // Record 8 is the second player's bio, the first record after player 1's seven. The file is
  // patched after the save, because the damage has to be on disk.
  auto bio = file.Read<PlayerBioRecord>(8);
  bio.TeamByte = 255;
  file.Write(8, bio);

  Restart();
  State().sel.TeamSlot = 1;
  State().sel.TeamNumber = 4;
  LoadTeam();
  // The place must not close up: lineups refer to players by their position in the roster, and
  // moving player 3 down would point them at the wrong man.
  ASSERT_EQ(s.RosterSize[1], 3);
  const PlayerBioRecord& b = s.PlayerBio(2, 1);
  EXPECT_EQ(b.TeamByte, 0);
  EXPECT_TRUE(b.OffPositionCode.empty());
  EXPECT_TRUE(b.SpecPositionCode.empty());
  EXPECT_EQ(b.OffensePlatoonPositions[1], 0);
  EXPECT_EQ(b.KickReturnerMark, 0);
  EXPECT_EQ(s.OffensePlatoonFlags(2, 1, 1), 0);
  // The save had stored him as kick returner, so the mark has to go before the slot's tables are
  // rebuilt from the records.
  EXPECT_EQ(s.ReturnerSlots(1, 1), 0);
  // His statistics are still the file's.
  EXPECT_EQ(s.PlayerStats(2, 1, 1).RushAttempts, 250);
}

TEST_F(TeamFilesTest, MissingFilesGiveAnEmptyTeamWithADefaultProgram) {
  State().sel.TeamSlot = 2;
  State().sel.TeamNumber = 9;
  LoadTeam();
  auto& s = State().slots;
  EXPECT_EQ(s.RosterSize[2], 0);
  // With no coach record to read, the load builds the default program and marks it as usable.
  EXPECT_EQ(s.CoachRec[2].ProgramMarker, 56);
  EXPECT_EQ(s.CoachRec[2].OffenseOptions[6], 25);
  EXPECT_EQ(s.TeamMiscRec[2].LogoFile.str(), kDefaultLogoFile);
  EXPECT_EQ(s.TeamMiscRec[2].MiscInitialised, 1);
  EXPECT_EQ(s.TeamMiscRec[2].HomeFore, 0);
  EXPECT_EQ(s.TeamMiscRec[2].HomeBack, 0);
  EXPECT_EQ(s.TeamRec[2].PenaltyLevel, 3);
  // Loading creates the missing team file, and the check after it shows that a missing file does
  // not count as a damaged one.
  EXPECT_TRUE(fs::exists(LeagueFile(kTeamsFile)));
  EXPECT_TRUE(TakeFileProblems().empty());
  // The new coach record's password text goes to the file blank-padded, not as zero bytes.
  SaveTeam();
  const auto coach = ReadWholeFile(LeagueFile(kCoachFile));
  // Team 9's coach record starts at 8 * 2500 and its password takes bytes 973 to 984. The size is
  // asserted first because the iterators below would otherwise run past the end.
  ASSERT_GE(coach.size(), 8 * 2500 + 985u);
  EXPECT_EQ(std::string(coach.begin() + 8 * 2500 + 973, coach.begin() + 8 * 2500 + 985),
            std::string(12, ' '));
}

TEST_F(TeamFilesTest, SeasonValuesFollowTheTeamsYearAndKind) {
  struct Case {
    long year;
    const char* kind;
    long games;
  } cases[] = {{1939, "P", 16}, {1940, "P", 12}, {1961, "P", 12}, {1962, "P", 14},
               {1977, "P", 14}, {1978, "P", 16}, {1980, "C", 12}, {1970, "C", 12}};
  for (const auto& c : cases) {
    BuildTeam(2);
    State().slots.TeamRec[1].BaseYear = static_cast<Integer>(c.year);
    State().slots.TeamRec[1].TeamType = c.kind;
    SaveTeam();
    Restart();
    // This has to follow Restart, which clears the settings.
    State().settings.SeasonLength = 16;
    State().sel.TeamSlot = 1;
    State().sel.TeamNumber = 2;
    LoadTeam();
    EXPECT_EQ(State().slots.TeamScheduleGames[1], c.games) << c.year << c.kind;
  }
}

TEST_F(TeamFilesTest, RealLifeGamesAndSeasonUsageMarks) {
  BuildTeam(7);
  auto& s = State().slots;
  // With no games on record and no passes, the load must estimate the passer's games from his
  // durability, which is what the 12 below checks.
  s.PlayerStats(1, 1, 1).GamesPlayed = 0;
  s.PlayerStats(1, 1, 1).PassAttempts = 0;
  s.PlayerStats(1, 1, 1).PassCompletions = 0;
  s.PlayerBio(1, 1).Durability = 3;
  // Runner: 250 real-life carries; computer-season carries at 1.15, 1.25 and 1.45 of that pace.
  SaveTeam();

  struct Case {
    Integer season_rushes;
    Byte mark;
  } cases[] = {{251 * 110 / 100, 0}, {288, 1}, {314, 2}, {364, 3}};
  for (const auto& c : cases) {
    Restart();
    auto& st = State();
    st.settings.SeasonLength = 16;
    st.settings.SeasonUsageRule = "YES";
    st.settings.RulesRec.SeasonUsageLevels[1] = 2;
    st.settings.RulesRec.SeasonUsageLevels[2] = 4;
    st.settings.RulesRec.SeasonUsageLevels[3] = 8;
    st.game.GameInProgress = "Y";
    st.game.GameKind = "L";
    RecordFile file(PlayerFilePath(7), 100);
    // Record 10 is the third record of player 2, his season figures. Reading and rewriting the
    // whole record keeps its other fields as saved.
    auto season = file.Read<PlayerStatsRecord>(7 + 3);
    season.RushAttempts = c.season_rushes;
    file.Write(7 + 3, season);
    st.sel.TeamSlot = 1;
    st.sel.TeamNumber = 7;
    LoadTeam();
    EXPECT_EQ(s.PlayerFatigue2(2, 1), c.mark) << c.season_rushes;
    // He is a running back and his carries are the over-used count, so any mark above 0 also makes
    // him rest.
    EXPECT_EQ(s.PlayerResting(2, 1), c.mark > 0 ? 1 : 0);
    EXPECT_EQ(s.RealLifeGames(1, 1), 12);  // durability 3 on a 16-game team
    EXPECT_EQ(s.RealLifeGames(2, 1), 16);
  }

  // Outside a game the marks are cleared for both slots.
  State().game.GameInProgress = "N";
  // Slot 2 is not the slot being loaded, which is what shows that the clearing reaches both.
  s.PlayerFatigue1(5, 2) = 2;
  LoadTeam();
  EXPECT_EQ(s.PlayerFatigue2(2, 1), 0);
  EXPECT_EQ(s.PlayerFatigue1(5, 2), 0);
}

// Whether an over-used player rests goes by the count of his offensive code as it reads trimmed:
// passes for a quarterback, carries for a running back, catches for anyone else.
TEST_F(TeamFilesTest, SeasonUsageRestsAPlayerByTheCountOfHisOffensiveCode) {
  BuildTeam(7);
  SaveTeam();
  struct Case {
    const char* code;
    bool rests_when_passing, rests_when_running;
  } cases[] = {{"QB", true, false},    {"QB-RB", true, false}, {" QB", true, false}, {"RB", false, true},
               {"RB-WR", false, true}, {"RB ", false, true},   {"WR", false, false}, {"QBR", false, false}};
  for (const Case& c : cases) {
    for (const bool passing : {true, false}) {
      SCOPED_TRACE(std::string(c.code) + (passing ? ", passing" : ", running"));
      Restart();
      auto& st = State();
      st.settings.SeasonLength = 16;
      st.settings.SeasonUsageRule = "YES";
      st.game.GameInProgress = "Y";
      st.game.GameKind = "L";
      // Player 2: 250 real-life carries and no passes; his season over-uses one of them.
      RecordFile file(PlayerFilePath(7), 100);
      auto bio = file.Read<PlayerBioRecord>(7 + 1);
      // The bytes are written directly so that leading and trailing blanks reach the file exactly
      // as the case gives them.
      std::fill(std::begin(bio.OffPositionCode.bytes), std::end(bio.OffPositionCode.bytes), ' ');
      std::copy_n(c.code, std::strlen(c.code), bio.OffPositionCode.bytes);
      file.Write(7 + 1, bio);
      auto season = file.Read<PlayerStatsRecord>(7 + 3);
      // Just one count is raised at a time: 400 carries against 250 in real life, or 40 passes
      // against none. Resting can then be traced to that count.
      season.RushAttempts = passing ? 0 : 400;
      season.PassAttempts = passing ? 40 : 0;
      file.Write(7 + 3, season);
      st.sel.TeamSlot = 1;
      st.sel.TeamNumber = 7;
      LoadTeam();
      EXPECT_EQ(st.slots.PlayerResting(2, 1),
                (passing ? c.rests_when_passing : c.rests_when_running) ? 1 : 0);
    }
  }
}

TEST_F(TeamFilesTest, PlayoffSaveWithoutStatisticsLeavesTeamTotalsAlone) {
  BuildTeam(8);
  SaveTeam();
  const auto teams = Bytes(LeagueFile(kTeamsFile));
  const auto misc = Bytes(LeagueFile(kTeamMiscFile));
  auto& st = State();
  st.tables.PlayoffGame = "Y";
  // In a playoff game with this at 0, a save skips the team and tally files but still writes the
  // coach and the players. The changes below touch all four, so each side of the rule is tested.
  st.tables.PlayoffData.PlayoffStatsUpdate = 0;
  st.slots.TeamRec[1].Wins = 9;
  st.slots.TeamMiscRec[1].HomeWins = 5;
  st.slots.CoachRec[1].CoachPassword = "changed";
  st.slots.PlayerBio(1, 1).Age = 33;
  SaveTeam();
  EXPECT_EQ(Bytes(LeagueFile(kTeamsFile)), teams);
  EXPECT_EQ(Bytes(LeagueFile(kTeamMiscFile)), misc);
  EXPECT_EQ(RecordFile(LeagueFile(kCoachFile), 2500).Read<CoachRecord>(8).CoachPassword.str(), "changed");
  EXPECT_EQ(RecordFile(PlayerFilePath(8), 100).Read<PlayerBioRecord>(1).Age, 33);

  st.tables.PlayoffData.PlayoffStatsUpdate = 1;
  SaveTeam();
  EXPECT_EQ(RecordFile(LeagueFile(kTeamsFile), 420).Read<TeamRecord>(8).Wins, 9);
}

TEST_F(TeamFilesTest, SavingDuringALeagueGameCountsDownInjuries) {
  BuildTeam(2);
  auto& st = State();
  // During a league game a save takes one game off the injury, 3 to 2, and notes the remaining 2
  // in the current-game figures.
  st.slots.PlayerBio(2, 1).InjuryGames = 3;
  st.game.GameInProgress = "Y";
  st.game.GameKind = "L";
  st.slots.OffensePlatoonFlags(1, 1, 1) = 0;  // during a game the stored places stay as they are
  SaveTeam();
  EXPECT_EQ(st.slots.PlayerBio(2, 1).InjuryGames, 2);
  EXPECT_EQ(st.slots.PlayerStats(2, 1, 3).GameInjuryGames, 2);
  EXPECT_EQ(st.slots.PlayerBio(1, 1).OffensePlatoonPositions[1], 0);  // never taken from the slot
  // Storing a game in progress is no finished game. Without this exception each such save would
  // shorten the injury again.
  st.game.SavingGame = "Y";
  SaveTeam();
  EXPECT_EQ(st.slots.PlayerBio(2, 1).InjuryGames, 2);
}

TEST_F(TeamFilesTest, LineupsAreRebuiltFromTheStoredPlaces) {
  BuildTeam(2);
  auto& st = State();
  auto& s = st.slots;
  s.RosterSize[1] = 4;
  // The backup quarterback holds no place in any platoon. He is there to show that gaps are filled
  // from platoon 1 and not with a spare player of the same position.
  s.PlayerBio(4, 1) = Player(2, "Backup, Bob", "Backup", "QB");
  for (long k = 1; k <= 7; ++k) s.OffensePlatoonFlags(4, 1, k) = 0;
  s.OffensePlatoonFlags(1, 1, 3) = 0;   // platoon 3 has no quarterback of its own
  s.OffensePlatoonFlags(2, 1, 5) = 12;  // a place beyond the field
  s.DefensePlatoonFlags(3, 1, 1) = 2;
  s.PlayerBio(2, 1).PuntReturnerMark = 1;
  s.PlayerBio(3, 1).KickerMark = 1;
  ResetTeamGameStats();
  EXPECT_EQ(s.OffenseLineups(1, 6, 1), 1);
  EXPECT_EQ(s.OffenseLineups(1, 6, 3), 1);  // filled from platoon 1
  EXPECT_EQ(s.OffensePlatoonFlags(1, 1, 3), 6);
  EXPECT_EQ(s.OffensePlatoonFlags(2, 1, 5), 1);  // cleared, then filled from platoon 1
  EXPECT_EQ(s.OffenseLineups(1, 1, 5), 2);
  // Only platoon 1 was given a man at this defensive place, so platoon 4 must have been filled
  // from it.
  EXPECT_EQ(s.DefenseLineups(1, 2, 4), 3);
  EXPECT_EQ(s.SpecialSlot1[1], 3);
  EXPECT_EQ(s.SpecialSlot3[1], 2);
  EXPECT_EQ(s.SpecialSlot4[1], 3);

  // A tired quarterback of a computer-coached league team sits from his first platoon on.
  st.game.GameKind = "L";
  st.game.CoachTypes[1] = "C";
  s.PlayerFatigue3(1, 1) = 1;
  // The earlier call filled this place, so it is emptied again. It must now stay empty, as platoon
  // 1 no longer has a quarterback to lend.
  s.OffensePlatoonFlags(1, 1, 3) = 0;
  ResetTeamGameStats();
  for (long k = 1; k <= 7; ++k) EXPECT_EQ(s.OffenseLineups(1, 6, k), 0) << k;
}

TEST_F(TeamFilesTest, QuickLoadStopsAfterThePlayers) {
  BuildTeam(2);
  State().slots.CoachRec[1].ProgramMarker = 0;  // a program the full load would rebuild
  SaveTeam();
  Restart();
  auto& st = State();
  // Set after Restart, which would clear it. The quick load fills roster and player records, then
  // returns before the names are split and the program is checked.
  st.play.QuickTeamLoad = "Y";
  st.sel.TeamSlot = 1;
  st.sel.TeamNumber = 2;
  LoadTeam();
  EXPECT_EQ(st.slots.RosterSize[1], 3);
  EXPECT_EQ(st.slots.PlayerBio(2, 1).ShortName.str(), "Runner");
  EXPECT_EQ(st.slots.PlayerShortNames(2, 1), "");
  EXPECT_EQ(st.slots.CoachRec[1].ProgramMarker, 0);

  st.play.QuickTeamLoad = "N";
  LoadTeam();
  EXPECT_EQ(st.slots.PlayerShortNames(2, 1), "Runner");
  EXPECT_EQ(st.slots.CoachRec[1].ProgramMarker, 56);

  // No team number: an empty team and no player file of its own.
  st.sel.TeamNumber = 0;
  LoadTeam();
  EXPECT_EQ(st.slots.RosterSize[1], 0);
  EXPECT_FALSE(std::filesystem::exists(PlayerFilePath(0)));
}

// A player's photo field is judged as its text reads (a zero byte as a blank, blanks at either
// end dropped); a kept name stays as it was, a name that is no picture of the photo folder gets
// the player's default photo at load.
TEST_F(TeamFilesTest, PhotoFieldsAreJudgedAsTheirTextReads) {
  struct Case {
    std::string field;
    std::string after_load;
  };
  // Texts with zero bytes carry their length, since a plain literal would end at the first one.
  // Judging a name does not rewrite it: two zero bytes and two blanks before arm.jpg come back as
  // four blanks. A zero byte in front of a path does not hide the path.
  const std::vector<Case> cases = {
      {"arm.jpg", "arm.jpg"},
      {std::string("\0\0  arm.jpg", 11), "    arm.jpg"},
      {std::string("arm.jpg\0\0 \0", 11), "arm.jpg"},
      {std::string("a\0m.png", 7), "a m.png"},
      {std::string("\0../a.jpg", 9), "Passer_Paul.jpg"},
      {std::string("a\0/.jpg", 7), "Passer_Paul.jpg"},
      {"notes.txt", "Passer_Paul.jpg"},
      {std::string(12, '\0'), "Passer_Paul.jpg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    Restart();
    BuildTeam(5);
    PlayerPhotoRecord& photo = State().slots.PlayerPhotoRec(1, 1);
    // Blanks fill the field first, so nothing of the name from BuildTeam remains behind a shorter
    // one.
    std::fill(std::begin(photo.PhotoFile.bytes), std::end(photo.PhotoFile.bytes), ' ');
    std::copy(c.field.begin(), c.field.end(), photo.PhotoFile.bytes);
    SaveTeam();
    Restart();
    State().sel.TeamSlot = 1;
    State().sel.TeamNumber = 5;
    LoadTeam();
    EXPECT_EQ(State().slots.PlayerPhotoRec(1, 1).PhotoFile.str(), c.after_load);
  }
}

// Loads made while the team files are kept open read each team's own records; the kept files
// are closed with the outermost keeper, so a later load sees files replaced in between.
TEST_F(TeamFilesTest, TeamFilesKeptOpenServeEachTeamAndCloseWithTheirKeeper) {
  BuildTeam(5);
  SaveTeam();
  BuildTeam(6);
  State().slots.TeamRec[1].City = "Sixburg";
  State().slots.TeamMiscRec[1].FightSong = "six";
  State().slots.CoachRec[1].CoachPassword = "sixes";
  SaveTeam();
  auto load = [](long slot, long team) {
    State().sel.TeamSlot = slot;
    State().sel.TeamNumber = team;
    LoadTeam();
  };
  auto& s = State().slots;
  Restart();
  {
    const TeamRecordFilesKept outer;
    {
      // Keepers nest. The end of the inner one must leave the files open, because the outer one
      // still holds them for the next two loads.
      const TeamRecordFilesKept inner;
      load(1, 6);
    }
    // Another team through the same open files, into the other slot: a record position or buffer
    // left from team 6 would show up here.
    load(2, 5);
    load(1, 6);
  }
  EXPECT_EQ(s.TeamRec[1].City.str(), "Sixburg");
  EXPECT_EQ(s.TeamMiscRec[1].FightSong.str(), "six");
  EXPECT_EQ(s.CoachRec[1].CoachPassword.str(), "sixes");
  EXPECT_EQ(s.TeamRec[2].City.str(), "Testville");
  EXPECT_EQ(s.TeamMiscRec[2].FightSong.str(), "fight");
  EXPECT_EQ(s.CoachRec[2].CoachPassword.str(), "secret");

  // Each file replaced whole by a rename, with team 5's record changed.
  auto replace = [&](std::string_view name, std::size_t length, auto edit) {
    const fs::path path = LeagueFile(name);
    std::vector<std::uint8_t> bytes = Bytes(path);
    const fs::path copy = path.string() + ".new";
    // The stream is a temporary, flushed and closed at the end of this statement, before the copy
    // is opened for editing.
    std::ofstream(copy, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    edit(RecordFile(copy, length));
    fs::rename(copy, path);
  };
  replace(kTeamsFile, kTeamRecordLength, [](RecordFile&& f) {
    auto r = f.Read<TeamRecord>(5);
    r.City = "Newton";
    f.Write(5, r);
  });
  replace(kTeamMiscFile, kTeamMiscRecordLength, [](RecordFile&& f) {
    auto m = f.Read<TeamMiscRecord>(5);
    m.FightSong = "new";
    f.Write(5, m);
  });
  replace(kCoachFile, kCoachRecordLength, [](RecordFile&& f) {
    auto c = f.Read<CoachRecord>(5);
    c.CoachPassword = "renewed";
    f.Write(5, c);
  });
  {
    // A new keeper after the others have ended must open the files afresh and so find the changed
    // records.
    const TeamRecordFilesKept again;
    load(2, 5);
  }
  EXPECT_EQ(s.TeamRec[2].City.str(), "Newton");
  EXPECT_EQ(s.TeamMiscRec[2].FightSong.str(), "new");
  EXPECT_EQ(s.CoachRec[2].CoachPassword.str(), "renewed");
  EXPECT_TRUE(TakeFileProblems().empty());
}

TEST(PictureNames, OnlyPicturesInsideTheirFolderAreKept) {
  struct Case {
    const char* name;
    // Blanks at the ends and capital letters do not matter. The ending needs its dot, so a bare
    // jpg fails, and a slash, backslash or drive colon is refused because it could lead out of the
    // folder.
    bool ok;
  } cases[] = {{"logo.jpg", true},  {" Logo.JPEG ", true}, {"a.bmp", true},   {"a.gif", true},
               {"a.png", true},     {"a.txt", false},      {"", false},       {"jpg", false},
               {"../a.jpg", false}, {"a\\b.jpg", false},   {"C:a.jpg", false}};
  for (const auto& c : cases) EXPECT_EQ(IsPictureName(c.name), c.ok) << c.name;
}

}  // namespace
// A full name splits at its first comma into short and first name; every comma is dropped, the
// ends are trimmed of blanks and zero bytes, and a zero byte inside reads as a blank. The names
// of a slot are put into the strings it already holds, so a shorter or missing name must not
// keep any of the last one.
TEST_F(TeamFilesTest, FullNamesSplitIntoShortAndFirstNames) {
  struct Case {
    std::string full;
    std::string short_name, first_name;
  };
  // The last case is 21 characters long and the field holds 20, so the first name loses its final
  // letter. In the third case the second comma is dropped and its neighbours join to BC.
  const std::vector<Case> cases = {
      {"Runner, Rick", "Runner", " Rick"},
      {"Solo", "Solo", ""},
      {"A,B,C", "A", "BC"},
      {"  Lee,  ", "Lee", ""},
      {",Pat", "", "Pat"},
      {std::string("Mc\0Kay, Al", 10), "Mc Kay", " Al"},
      {std::string(20, '\0'), "", ""},
      {"Longername, Firstname", "Longername", " Firstnam"},
  };
  auto& s = State();
  s.sel.TeamSlot = 1;
  // One player in the selected slot is all that SplitPlayerNames has to work through here.
  s.slots.RosterSize[1] = 1;
  // Each case follows a long name in the same place.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.full);
    // Splitting this name first leaves long strings in both places, so a version that failed to
    // shorten them would show leftover letters.
    s.slots.PlayerBio(1, 1).FullName = "Aaaaaaaaa, Bbbbbbbbb";
    SplitPlayerNames();
    PlayerBioRecord& bio = s.slots.PlayerBio(1, 1);
    std::fill(std::begin(bio.FullName.bytes), std::end(bio.FullName.bytes), ' ');
    // Copies the raw bytes, zero bytes included, and stops at the size of the field.
    std::copy_n(c.full.begin(), std::min(c.full.size(), sizeof bio.FullName.bytes), bio.FullName.bytes);
    SplitPlayerNames();
    EXPECT_EQ(s.slots.PlayerShortNames(1, 1), c.short_name);
    EXPECT_EQ(s.slots.PlayerFirstNames(1, 1), c.first_name);
  }
}

}  // namespace zentor
