/*
 * Exercises the operations on whole league folders: switching, creating, backing up, installing
 * and modelling a league. Each test works in a temporary root that holds a freshly written fixture
 * league, and calls the operations directly, with lambdas in place of the unpacker, the archive
 * lister and the yes/no question. Results are checked on three sides: the returned message or
 * FolderWork, the files on disk, often as a snapshot of a whole folder, and the shared State,
 * whose active league folder and team names must change on success and stay as they were on
 * failure.
 */
#include "league/league_folders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "game/saved_game_file.h"
#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/record_file.h"
#include "model/settings_files.h"
#include "model/team_records.h"
#include "support/fixture_league.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps line ends and zero bytes as they are, so sizes and offsets in the result match
// the file. A file that cannot be opened gives an empty string, not an error.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Replaces any earlier content. The parent folder has to exist already, since an output stream
// does not create it.
void WriteAll(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Maps each file name to its bytes, so two equal snapshots mean the same names with the same
// content. Subfolders are neither entered nor recorded, which lets a test create one inside the
// league without changing the league's snapshot.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file()) files[entry.path().filename().string()] = ReadAll(entry.path());
  }
  return files;
}

class LeagueFoldersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The running test's name goes into the folder name, which keeps the tests' folders apart.
    tag_ = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    root_ = fixture::TempFolder(tag_);
    league_ = fixture::WriteFixtureLeague(root_ / "League");
    // Puts the stored names into State, so that a test can tell whether a refused operation left
    // them loaded.
    LoadPreferences();
    LoadTeamList();
    LoadDivisionNames();
  }
  void TearDown() override {
    // State outlives the test, so it is reset here to keep one test's league out of the next.
    ResetLeagueState();
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  std::string tag_;
  fs::path root_, league_;
};

// Containment goes by whole path components, not by leading text: "LeagueCopy" begins with
// "League" but lies outside it. Dots are resolved first, so League/x/../y counts as League/y, and
// the paths asked about need not exist.
TEST_F(LeagueFoldersTest, FolderInsideSeesTheSameFolderAndItsSubFolders) {
  EXPECT_TRUE(FolderInside(league_, league_));
  EXPECT_TRUE(FolderInside(league_.string() + "/", league_));
  EXPECT_TRUE(FolderInside(league_ / "Backup", league_));
  EXPECT_TRUE(FolderInside(league_ / "x" / ".." / "y", league_));
  EXPECT_FALSE(FolderInside(root_ / "LeagueCopy", league_));
  EXPECT_FALSE(FolderInside(root_, league_));
}

// A failed switch must leave three things alone: the active folder in State, the preference file
// on disk and the team names already loaded.
TEST_F(LeagueFoldersTest, SwitchingToAMissingFolderKeepsTheLeagueActive) {
  const std::string before = State().sel.LeagueFolder;
  const std::string prefs = ReadAll(ProgramFile(kPreferenceFile));
  std::string error;
  EXPECT_FALSE(SwitchActiveLeague((root_ / "Nowhere").string(), &error));
  EXPECT_NE(error.find("does not exist"), std::string::npos);
  EXPECT_EQ(State().sel.LeagueFolder, before);
  EXPECT_EQ(ReadAll(ProgramFile(kPreferenceFile)), prefs);
  EXPECT_FALSE(Trim(State().tables.TeamNames[1]).empty());
}

TEST_F(LeagueFoldersTest, BlankLeagueIsCreatedAsTypedAndBecomesActive) {
  // The typed path has two blanks at either end, mixed case and a parent that does not exist yet.
  // The blanks go, the case stays, the parents are created and a closing slash is added.
  const std::string typed = "  " + (root_ / "Blank Leagues" / "mixedCase").string() + "  ";
  std::string shown;
  EXPECT_EQ(CreateBlankLeague(typed, &shown), "");
  const std::string expected = (root_ / "Blank Leagues" / "mixedCase").string() + "/";
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(State().sel.LeagueFolder, expected);
  EXPECT_TRUE(fs::is_directory(expected));
  // The preference file must name the new league too, not just State.
  EXPECT_NE(ReadAll(ProgramFile(kPreferenceFile)).find(expected), std::string::npos);
  // The fixture's team names were loaded in SetUp, so blanks in all 192 places show that the table
  // was replaced.
  for (long team = 1; team <= 192; ++team) EXPECT_TRUE(Trim(State().tables.TeamNames[team]).empty());
}

// CreateBlankLeague returns an empty string on success and a message otherwise. A path that names
// a plain file gets the same message as a folder with files in it, and neither refusal changes the
// active league.
TEST_F(LeagueFoldersTest, BlankLeagueRefusesAFolderWithFilesOrAFile) {
  WriteAll(root_ / "plain.txt", "x");
  const std::string before = State().sel.LeagueFolder;
  for (const fs::path& typed : {league_, root_ / "plain.txt"}) {
    EXPECT_NE(CreateBlankLeague(typed.string()).find("already holds files"), std::string::npos) << typed;
    EXPECT_EQ(State().sel.LeagueFolder, before);
  }
  // An existing empty folder is fine.
  fs::create_directories(root_ / "Empty");
  EXPECT_EQ(CreateBlankLeague((root_ / "Empty").string()), "");
}

TEST_F(LeagueFoldersTest, BackupCopiesEveryLeagueFileAndCreatesThePerGameFiles) {
  // Two games played; the last record ends two bytes short of its slot, as the game writes it.
  WriteAll(league_ / kScoresFile, std::string(2 * 80 - 2, 'S'));
  WriteAll(league_ / GameBoxFile(1), "box of game 1");
  WriteAll(league_ / "NOTES.TXT", "\"league notes\"\r\n");
  WriteAll(league_ / "BUF @ MIA.VUV", "a saved game");
  WriteAll(league_ / kAddressBookFile, "members");
  const fs::path target = root_ / "Backup";
  fs::create_directories(target);
  const FolderWork work = BackupLeague(target.string() + "/");
  EXPECT_TRUE(work.ok) << (work.problems.empty() ? "" : work.problems[0]);
  // The scores file is 158 bytes, two short of two 80-byte records. Plain division gives 158 / 80
  // = 1, so finding the files of game 2 shows that the short last record is counted. The names are
  // looked for in the league itself, not in the backup.
  for (long game = 1; game <= 2; ++game) {
    for (const std::string& name : PerGameFiles(game)) EXPECT_TRUE(fs::exists(league_ / name)) << name;
  }
  // Taken after the backup on purpose, because the backup adds the per-game files to the league
  // before copying; an earlier snapshot would lack them.
  const auto source = Snapshot(league_);
  EXPECT_EQ(Snapshot(target), source);
  for (std::string_view name : {kRulesRecordFile, kPlayoffsFile, kAddressBookFile}) {
    EXPECT_TRUE(source.count(std::string(name))) << name;
  }
  EXPECT_EQ(static_cast<long>(source.size()), work.copied);
}

TEST_F(LeagueFoldersTest, ABackupOrInstallWithAFailedCopySaysSo) {
  // A folder where a league file should go makes that one copy fail.
  const fs::path target = root_ / "Backup";
  fs::create_directories(target / kTeamsFile);
  const FolderWork backup = BackupLeague(target);
  EXPECT_FALSE(backup.ok);
  // An ASSERT, because the next line reads the first entry and must not run on an empty list.
  ASSERT_EQ(backup.problems.size(), 1u);
  EXPECT_EQ(backup.problems[0], std::string(kTeamsFile) + " could not be copied.");
  EXPECT_TRUE(fs::exists(target / kCoachFile));  // the rest still went

  auto unzip = [](const fs::path&, const fs::path&, const std::vector<std::string>&) {
    return std::string();
  };
  auto list = [](const fs::path&) { return std::vector<std::string>{}; };
  auto ask = [](const std::string&) { return true; };
  // Installing into the same target meets the same blocked name, so the problem texts of both
  // operations must agree word for word.
  const FolderWork install = InstallSeasonFiles(league_, target, unzip, list, ask);
  EXPECT_FALSE(install.ok);
  EXPECT_EQ(install.problems, backup.problems);
}

TEST_F(LeagueFoldersTest, BackupIntoTheLeagueFolderIsRefused) {
  const auto before = Snapshot(league_);
  // Two refused targets: the league folder itself and a folder inside it. A copied count of 0 and
  // an unchanged snapshot show that the refusal comes before the first copy.
  for (const fs::path& target : {league_, league_ / "Inside"}) {
    fs::create_directories(target);
    const FolderWork work = BackupLeague(target);
    EXPECT_FALSE(work.ok);
    EXPECT_EQ(work.copied, 0);
  }
  EXPECT_EQ(Snapshot(league_), before);
}

TEST_F(LeagueFoldersTest, InstallCopiesUnpacksAndReportsFailures) {
  const fs::path source = root_ / "Disk";
  fs::create_directories(source);
  WriteAll(source / "README", "loose file");
  WriteAll(source / "season.zip", "archive");
  WriteAll(source / "broken.ZIP", "archive");
  const fs::path dest = root_ / "Installed";
  std::vector<std::string> unpacked;
  // Stands in for the unpacker: it gets the archive, the destination and the member names wanted,
  // and returns an empty string for success or the reason for a failure. The wanted list has 192 +
  // 11 = 203 names.
  auto unzip = [&](const fs::path& archive, const fs::path& folder, const std::vector<std::string>& members) {
    unpacked.push_back(archive.filename().string());
    EXPECT_EQ(members.front(), "FB3.1");
    EXPECT_EQ(members.size(), 192u + 11u);
    if (archive.filename() == "broken.ZIP") return std::string("damaged");
    WriteAll(folder / "TEAMS", "unpacked");
    return std::string();
  };
  auto list = [](const fs::path&) { return std::vector<std::string>{"TEAMS"}; };
  int asked = 0;
  auto ask = [&](const std::string&) {
    ++asked;
    return true;
  };
  const FolderWork work = InstallSeasonFiles(source, dest, unzip, list, ask);
  EXPECT_FALSE(work.ok);
  ASSERT_EQ(work.problems.size(), 1u);
  EXPECT_NE(work.problems[0].find("broken.ZIP could not be unpacked: damaged"), std::string::npos);
  EXPECT_EQ(work.copied, 3);
  // Both spellings of the extension are taken as archives, and the damaged one comes first, so its
  // failure must not stop the one after it.
  EXPECT_EQ(unpacked, (std::vector<std::string>{"broken.ZIP", "season.zip"}));
  EXPECT_EQ(asked, 0);  // TEAMS was not in the destination before either archive
  EXPECT_EQ(ReadAll(dest / "TEAMS"), "unpacked");
  EXPECT_EQ(ReadAll(dest / "README"), "loose file");
  // The source gets no new files.
  EXPECT_EQ(Snapshot(source).size(), 3u);
}

TEST_F(LeagueFoldersTest, InstallAsksBeforeAnArchiveReplacesFilesAndNoKeepsThem) {
  const fs::path source = root_ / "Disk";
  fs::create_directories(source);
  WriteAll(source / "TEAMS", "loose teams");
  WriteAll(source / "x.zip", "archive");
  bool unzipped = false;
  auto unzip = [&](const fs::path&, const fs::path&, const std::vector<std::string>&) {
    unzipped = true;
    return std::string();
  };
  // TEAMS is already in the destination by the time the archive is looked at, because the loose
  // file was copied there, so unpacking would replace it. The question must show "(TEAMS)" with
  // nothing else in the brackets, which leaves the other listed name out.
  auto list = [](const fs::path&) { return std::vector<std::string>{"TEAMS", "../evil"}; };
  std::string question;
  auto ask = [&](const std::string& text) {
    question = text;
    return false;
  };
  const FolderWork work = InstallSeasonFiles(source, root_ / "Dest", unzip, list, ask);
  // A "no" is a choice, not a failure: the work still counts as ok, the archive is not unpacked
  // and the loose TEAMS keeps its content.
  EXPECT_TRUE(work.ok);
  EXPECT_NE(question.find("(TEAMS)"), std::string::npos) << question;
  EXPECT_FALSE(unzipped);
  EXPECT_EQ(ReadAll(root_ / "Dest" / "TEAMS"), "loose teams");
}

TEST_F(LeagueFoldersTest, InstallIntoItsOwnSourceIsRefused) {
  auto never = [](const fs::path&, const fs::path&, const std::vector<std::string>&) {
    return std::string();
  };
  auto list = [](const fs::path&) { return std::vector<std::string>{}; };
  auto ask = [](const std::string&) { return true; };
  const auto before = Snapshot(league_);
  // The destination lies inside the source. The refusal must come before the folder is created, as
  // the next check shows.
  EXPECT_FALSE(InstallSeasonFiles(league_, league_ / "sub", never, list, ask).ok);
  EXPECT_FALSE(fs::exists(league_ / "sub"));
  EXPECT_EQ(Snapshot(league_), before);
}

TEST_F(LeagueFoldersTest, ActivatingAnInstalledLeagueCreatesItsMissingFiles) {
  const fs::path dest = root_ / "Fresh";
  fs::create_directories(dest);
  // Starts from an empty folder, so the files checked below can only have been made by the
  // activation.
  ASSERT_TRUE(ActivateInstalledLeague(dest.string() + "/"));
  for (std::string_view name :
       {kTeamListFile, kDivisionFile, kTeamsFile, kRulesFile, kScheduleFile, kCoachFile}) {
    EXPECT_TRUE(fs::exists(dest / name)) << name;
  }
  EXPECT_EQ(LeagueFolderPath(), fs::path(dest.string() + "/"));
}

// --- modelling

PlayerBioRecord BioAt(const fs::path& file, long place, long per = 7) {
  // A player takes a block of `per` records of 100 bytes, with the bio first. Places count from 1,
  // so with 7 records to a block place 3 is read from record 7 * 2 + 1 = 15.
  return RecordFile(file, 100).Read<PlayerBioRecord>(per * (place - 1) + 1);
}

TEST_F(LeagueFoldersTest, ModelPlacesPlayersByNameAndSendsTheRestToTheAgents) {
  // The newer data: a copy of the league in which one player of team 2 is renamed and one of
  // team 17 (stored in the older three-record format) keeps his name.
  const fs::path newer = root_ / "Newer";
  fs::create_directories(newer);
  for (const auto& entry : fs::directory_iterator(league_))
    fs::copy_file(entry.path(), newer / entry.path().filename());
  {
    RecordFile file(newer / PlayerFileName(2), 100);
    PlayerBioRecord bio = file.Read<PlayerBioRecord>(1);
    bio.FullName = "Nobody Known";
    // A value other than zero, so that the check on the agents file can tell that the position was
    // cleared.
    bio.OffensePlatoonPositions[1] = 4;
    file.Write(1, bio);
  }
  // Team 17 of the newer data in the older format: only the first three records of each block.
  const std::string old17 = ReadAll(league_ / PlayerFileName(17));
  const PlayerBioRecord first17 = BioAt(league_ / PlayerFileName(17), 1);
  std::string three;
  // A full block is 7 * 100 = 700 bytes, of which the first 300 are kept: block 0 gives bytes 0 to
  // 299, block 1 bytes 700 to 999. A short last block is safe because substr stops at the end of
  // the text.
  for (std::size_t block = 0; block * 700 < old17.size(); ++block) three += old17.substr(block * 700, 300);
  WriteAll(newer / PlayerFileName(17), three);
  {
    RecordFile teams(newer / kTeamsFile, 420);
    TeamRecord t = teams.Read<TeamRecord>(17);
    // The year goes with the three-record player file written above; the two have to be changed
    // together. The modelled league must come out as 2004 again.
    t.FormatYear = 1999;
    teams.Write(17, t);
  }
  const fs::path made = root_ / "Model";
  ModelCounts counts;
  ASSERT_EQ(ModelLeague(league_.string(), newer.string(), made.string() + "/", &counts), "");
  EXPECT_EQ(State().sel.LeagueFolder, made.string() + "/");
  EXPECT_GT(counts.pooled, 300);
  // The fixture's teams share common names: a team takes at most 75, the rest stay free.
  const long agents = static_cast<long>(FileSize(made / kAgentsFile) / 700);
  // Every pooled player ends either on a team or among the agents, so none is lost and none is
  // written twice.
  EXPECT_EQ(counts.placed + agents, counts.pooled);
  for (long team : fixture::kFixtureTeams)
    EXPECT_LE(FileSize(made / PlayerFileName(team)), 75u * 700) << team;

  // The renamed player went to the agents, cleared and unplaced.
  PlayerBioRecord agent;
  for (long i = 1; i <= agents; ++i) {
    if (BioAt(made / kAgentsFile, i).FullName.str() == "Nobody Known") agent = BioAt(made / kAgentsFile, i);
  }
  // If the search found nobody, `agent` is still a default record, and the checks below would say
  // nothing about the player; the ASSERT stops the test there.
  ASSERT_EQ(agent.FullName.str(), "Nobody Known");
  // 255 is the team byte of a free agent. The position set to 4 above must be back at 0.
  EXPECT_EQ(agent.TeamByte, 255);
  EXPECT_EQ(agent.OffensePlatoonPositions[1], 0);
  EXPECT_EQ(agent.RushingUsage, 3);
  // Team 17's first player is in the new team 17 as a 7-record block whose last four are zero.
  const PlayerBioRecord placed = BioAt(made / PlayerFileName(17), 1);
  EXPECT_EQ(placed.FullName.str(), first17.FullName.str());
  EXPECT_EQ(placed.TeamByte, 17);
  EXPECT_EQ(placed.PassingUsage, 3);
  for (long k = 1; k <= 7; ++k) EXPECT_EQ(placed.OffensePlatoonPositions[k], 0);
  const std::string made17 = ReadAll(made / PlayerFileName(17));
  // The three-record source has become whole 700-byte blocks. In the first one, bytes 300 to 699
  // are records 4 to 7, which the source did not have, and they must be zero.
  EXPECT_EQ(made17.size() % 700, 0u);
  EXPECT_EQ(made17.substr(300, 400), std::string(400, '\0'));
  EXPECT_EQ(RecordFile(made / kTeamsFile, 420).Read<TeamRecord>(17).FormatYear, 2004);
  EXPECT_EQ(ReadAll(made / kTeamMiscFile).substr(1000, 1000),
            ReadAll(league_ / kTeamMiscFile).substr(1000, 1000));
  // The new league is active and reads its teams.
  EXPECT_FALSE(Trim(State().tables.TeamNames[17]).empty());
}

// Runs the operations in the order a user would: create, model into the created folder, back up.
// The same league serves as both sources, and the target already exists and is the active league,
// which modelling must accept.
TEST_F(LeagueFoldersTest, ABlankLeagueModelledAndBackedUpKeepsEveryFile) {
  const std::string league = league_.string();
  const fs::path blank = root_ / "Blank";
  ASSERT_EQ(CreateBlankLeague(blank.string()), "");
  ASSERT_EQ(ModelLeague(league, league, blank.string() + "/"), "");
  EXPECT_EQ(State().sel.LeagueFolder, blank.string() + "/");
  const fs::path target = root_ / "Saved";
  fs::create_directories(target);
  const FolderWork work = BackupLeague(target);
  ASSERT_TRUE(work.ok);
  const auto source = Snapshot(blank);
  EXPECT_EQ(Snapshot(target), source);
  for (long team : fixture::kFixtureTeams) EXPECT_TRUE(source.count(PlayerFileName(team))) << team;
}

// Leaves out each of the three folders in turn, then puts the new league inside the source league.
// Each case must return a message, and the folder M must not be created by the calls that name it
// under the root.
TEST_F(LeagueFoldersTest, ModelNeedsEveryFolder) {
  EXPECT_NE(ModelLeague("", league_.string(), (root_ / "M").string()), "");
  EXPECT_NE(ModelLeague(league_.string(), "", (root_ / "M").string()), "");
  EXPECT_NE(ModelLeague(league_.string(), league_.string(), ""), "");
  EXPECT_NE(ModelLeague(league_.string(), league_.string(), (league_ / "M").string()), "");
  EXPECT_FALSE(fs::exists(root_ / "M"));
}

}  // namespace
}  // namespace zentor
