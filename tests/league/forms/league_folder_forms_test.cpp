// The league-folder screens opened from the main menu on the fixture league: switching the
// active league, creating a blank league, installing a season from a zip file, backing up,
// modelling and copying the league's database.
#include "league/forms/league_folder_forms.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "league/forms/copy_database_form.h"
#include "league/forms/main_menu.h"
#include "league/league_folders.h"
#include "league_ui_test.h"
#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/record_file.h"
#include "model/settings_files.h"
#include "model/team_files.h"
#include "platform/screenshot.h"
#include "platform/testing_platform.h"
#include "platform/zip.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;
namespace tp = platform::testing_platform;
using platform::MsgResult;
using platform::TheForm;

// Takes the league-folder screens through success and refusal and then compares folder contents
// and the active league kept in State(). Reading files whole, as done here in binary, lets a test
// compare every byte. Each test works in a scratch folder beside the fixture league and fills in
// the form inside an AnswerModal handler, queued before the menu item is chosen; the backup form
// is the exception and is used after it has opened.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Maps file names to contents, so two folders can be compared with one ==, which fails on a
// missing, extra or changed file. Subfolders are left out, and a folder that can't be opened gives
// an empty map.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (entry.is_regular_file()) files[entry.path().filename().string()] = ReadAll(entry.path());
  }
  return files;
}

class LeagueFolderFormsTest : public testing_league::LeagueUiTest {
 protected:
  void SetUp() override {
    LeagueUiTest::SetUp();
    // Beside the league and not inside it, so that scratch files don't turn up in a snapshot of
    // the league.
    scratch_ = folder_.parent_path() / (folder_.filename().string() + "_scratch");
    fs::remove_all(scratch_);
    fs::create_directories(scratch_);
  }
  void TearDown() override {
    LeagueUiTest::TearDown();
    std::error_code ec;
    fs::remove_all(scratch_, ec);
  }
  fs::path scratch_;
};

TEST_F(LeagueFolderFormsTest, ActiveSeasonSwitchesToTheChosenFolder) {
  auto& menu = Menu();
  const fs::path other = scratch_ / "Other";
  fs::create_directories(other);
  tp::AnswerModal<SETUPFORM>([&](SETUPFORM& f) {
    EXPECT_EQ(f.Caption(), "Zentor Setup");
    EXPECT_EQ(fs::path(f.SEASONDIRLABEL.Caption()), fs::path(f.Dir1.Path()));
    EXPECT_TRUE(fs::equivalent(f.Dir1.Path(), folder_));
    platform::Screenshot(f);
    ASSERT_TRUE(f.Dir1.SetPath(other.string()));
    // The label follows the folder box at once, before anything is saved.
    EXPECT_EQ(f.SEASONDIRLABEL.Caption(), other.string());
    tp::Click(f.SAVECommand);
  });
  Choose(menu, "ACTIVESEASON");
  auto& s = State();
  EXPECT_EQ(s.sel.LeagueFolder, other.string());
  EXPECT_NE(ReadAll(ProgramFile(kPreferenceFile)).find(other.string()), std::string::npos);
  // The chosen folder is empty, so blank names show that the old team list was dropped.
  EXPECT_TRUE(Trim(s.tables.TeamNames[1]).empty());
}

TEST_F(LeagueFolderFormsTest, ActiveSeasonKeepsTheLeagueWhenTheFolderIsGone) {
  auto& menu = Menu();
  const fs::path gone = scratch_ / "Gone";
  fs::create_directories(gone);
  const std::string team1 = State().tables.TeamNames[1];
  tp::AnswerModal<SETUPFORM>([&](SETUPFORM& f) {
    ASSERT_TRUE(f.Dir1.SetPath(gone.string()));
    // Removed only after it was chosen, since the folder box has to accept the path first. The
    // check under test is the one made on saving.
    fs::remove_all(gone);
    tp::AnswerMessage(MsgResult::Ok, "does not exist");
    tp::Click(f.SAVECommand);
    EXPECT_TRUE(f.Visible());
    tp::Click(f.CANCELCommand);
  });
  Choose(menu, "ACTIVESEASON");
  EXPECT_TRUE(fs::equivalent(State().sel.LeagueFolder, folder_));
  // The team names are compared as well as the folder, because a half-finished switch could keep
  // one and lose the other.
  EXPECT_EQ(State().tables.TeamNames[1], team1);
}

TEST_F(LeagueFolderFormsTest, BlankLeagueRefusesTheProgramFolderThenCreatesTheTypedOne) {
  auto& menu = Menu();
  const fs::path typed = scratch_ / "My Leagues" / "newLeague";
  tp::AnswerModal<BLANKLEAGUE>([&](BLANKLEAGUE& f) {
    // The proposed text is the program folder itself, which holds files, so the first click is
    // refused without any typing.
    EXPECT_EQ(f.Text1.Text(), WithTrailingSeparator(ProgramFolderPath().string()));
    platform::Screenshot(f);
    tp::AnswerMessage(MsgResult::Ok, "already holds files");
    tp::Click(f.CreateCommand);
    ASSERT_TRUE(f.Visible());
    f.Text1.SetText(typed.string());
    tp::Click(f.CreateCommand);
    // The form adds the closing separator, and the league folder below is stored in that form too.
    EXPECT_EQ(f.Text1.Text(), typed.string() + "/");
  });
  Choose(menu, "CREATEBLANKLEAGUE");
  EXPECT_TRUE(fs::is_directory(typed));
  EXPECT_EQ(State().sel.LeagueFolder, typed.string() + "/");
  EXPECT_TRUE(Trim(State().tables.TeamNames[1]).empty());
}

// The season comes as a zip with one loose file next to it, so both unpacking and plain copying
// are covered.
TEST_F(LeagueFolderFormsTest, InstallUnpacksASeasonZipAndMakesItActive) {
  const fs::path disk = scratch_ / "Disk";
  fs::create_directories(disk);
  std::vector<fs::path> files;
  for (const char* name : {"TEAMS", "TEAMMISC", "TEAMLIST", "DIVISIONS", "COACHES", "FB3.1", "FB3.17"}) {
    files.push_back(folder_ / name);
  }
  ASSERT_TRUE(platform::ZipFiles(disk / "season.zip", files).ok);
  std::ofstream(disk / "README.TXT") << "season disk";
  const fs::path dest = scratch_ / "Installed";
  auto& menu = Menu();
  tp::AnswerModal<INSTALLSEASONForm>([&](INSTALLSEASONForm& f) {
    EXPECT_EQ(f.INSTALLTEXT.Text(), (ProgramFolderPath() / "NewSeason").string() + "/");
    ASSERT_TRUE(f.Dir1.SetPath(disk.string()));
    // The archive and the loose text file.
    EXPECT_EQ(f.File1.ListCount(), 2);
    f.INSTALLTEXT.SetText(dest.string());
    platform::Screenshot(f);
    tp::AnswerMessage(MsgResult::Ok, "installation is complete");
    tp::Click(f.BeginCommand);
  });
  Choose(menu, "INSTALLSEASON");
  EXPECT_FALSE(platform::FormExists<INSTALLSEASONForm>());
  EXPECT_EQ(State().sel.LeagueFolder, dest.string() + "/");
  for (const fs::path& file : files) EXPECT_EQ(ReadAll(dest / file.filename()), ReadAll(file)) << file;
  EXPECT_TRUE(fs::exists(dest / "README.TXT"));
  EXPECT_TRUE(fs::exists(dest / kScheduleFile));
  // Team 17 has a name only if the installed team list was loaded after the switch.
  EXPECT_FALSE(Trim(State().tables.TeamNames[17]).empty());
  // The disk gets nothing new.
  EXPECT_EQ(Snapshot(disk).size(), 2u);
}

// The second entry name leads out of the target folder. The installation has to refuse the archive
// as a whole and keep the active league.
TEST_F(LeagueFolderFormsTest, InstallRefusesAHostileZipAndKeepsTheLeague) {
  const fs::path disk = scratch_ / "Disk";
  fs::create_directories(disk);
  {
    int code = 0;
    // The archive is built with libzip directly because the entry name must be given freely, not
    // taken from a file on disk.
    zip_t* za = zip_open((disk / "evil.zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(za, nullptr);
    // Static because libzip doesn't copy the buffer: with the last argument 0 it neither owns nor
    // frees it, and reads it when zip_close writes the archive.
    static const char kBytes[] = "escaped";
    for (const char* name : {"TEAMS", "../FB3.1"}) {
      // The - 1 leaves out the closing zero of the string.
      zip_source_t* src = zip_source_buffer(za, kBytes, sizeof kBytes - 1, 0);
      ASSERT_GE(zip_file_add(za, name, src, ZIP_FL_ENC_RAW), 0);
    }
    ASSERT_EQ(zip_close(za), 0);
  }
  const fs::path dest = scratch_ / "Installed";
  auto& menu = Menu();
  tp::AnswerModal<INSTALLSEASONForm>([&](INSTALLSEASONForm& f) {
    ASSERT_TRUE(f.Dir1.SetPath(disk.string()));
    f.INSTALLTEXT.SetText(dest.string());
    tp::AnswerMessage(MsgResult::Ok, "evil.zip could not be unpacked");
    tp::Click(f.BeginCommand);
    EXPECT_TRUE(f.Visible());
    tp::Click(f.CancelCommand);
  });
  Choose(menu, "INSTALLSEASON");
  EXPECT_TRUE(fs::equivalent(State().sel.LeagueFolder, folder_));
  // From "Installed", "../FB3.1" would arrive here. TEAMS has a proper name and comes first, yet
  // it must not be left behind either.
  EXPECT_FALSE(fs::exists(scratch_ / "FB3.1"));
  EXPECT_FALSE(fs::exists(dest / "TEAMS"));
}

TEST_F(LeagueFolderFormsTest, BackupCopiesTheWholeLeague) {
  std::ofstream(folder_ / "LEAGUENOTES.TXT") << "\"notes\"\r\n";
  // Spaces and the @ in the name check that the copy goes by what is in the folder and not by a
  // list of known names.
  std::ofstream(folder_ / "BUF @ MIA.VUV") << "saved";
  const fs::path target = scratch_ / "Backup";
  fs::create_directories(target);
  auto& menu = Menu();
  Choose(menu, "BACKUPLEAGUE");
  // This form isn't modal, so the menu returns at once and the test works on the open form.
  auto& f = TheForm<BACKUPLEAGUEFORM>();
  ASSERT_TRUE(f.Visible());
  EXPECT_EQ(f.PLEASEWAIT.Caption(), "");
  ASSERT_TRUE(f.Dir1.SetPath(target.string()));
  platform::Screenshot(f);
  tp::AnswerMessage(MsgResult::Ok, "is complete");
  tp::Click(f.BeginCommand);
  EXPECT_FALSE(f.Visible());
  EXPECT_EQ(Snapshot(target), Snapshot(folder_));
  EXPECT_TRUE(fs::exists(target / "BUF @ MIA.VUV"));
}

TEST_F(LeagueFolderFormsTest, ModelBuildsANewLeagueFromTheOldTeamsAndNewPlayers) {
  const fs::path made = scratch_ / "Model";
  auto& menu = Menu();
  tp::AnswerModal<FBMODEL>([&](FBMODEL& f) {
    EXPECT_EQ(f.OldText.Text(), State().sel.LeagueFolder);
    EXPECT_EQ(f.NewText.Text(), WithTrailingSeparator(ProgramFolderPath().string()) + "ModelLeague");
    platform::Screenshot(f);
    // The source box is still empty on the first click, which brings up the message. The second
    // click, with both folders given, does the work.
    tp::AnswerMessage(MsgResult::Ok, "Enter the folder to take the new data from");
    tp::Click(f.BeginCommand);
    f.SourceText.SetText(folder_.string());
    f.NewText.SetText(made.string());
    tp::Click(f.BeginCommand);
  });
  Choose(menu, "MODELLEAGUE");
  EXPECT_EQ(State().sel.LeagueFolder, made.string() + "/");
  // Every player of the newer data is placed on a team (no team past 75) or is a free agent.
  std::uint64_t before = 0, after = FileSize(made / kAgentsFile) / 700;
  for (long team : fixture::kFixtureTeams) {
    before += FileSize(folder_ / PlayerFileName(team)) / 700;
    const std::uint64_t placed = FileSize(made / PlayerFileName(team)) / 700;
    EXPECT_GT(placed, 0u) << team;
    EXPECT_LE(placed, 75u) << team;
    after += placed;
  }
  // Equal totals mean that no player was lost or entered twice while being distributed.
  EXPECT_EQ(after, before);
  // Slot and team number must be set before LoadTeam, which takes no arguments and reads both from
  // the state.
  State().sel.TeamSlot = 1;
  State().sel.TeamNumber = 17;
  LoadTeam();
  EXPECT_GT(State().slots.RosterSize[1], 40);
}

TEST_F(LeagueFolderFormsTest, CopyDataBaseCopiesEveryFileAndAsksBeforeReplacing) {
  auto& menu = Menu();
  // The proposed copy lies beside the league and outside scratch_, so TearDown doesn't remove it
  // and the test does so itself at the end.
  const std::string proposed = folder_.string() + " Copy";
  // Run twice: the first copy meets no folder and no question, the second has to confirm replacing
  // the files.
  auto copy = [&](bool expect_question) {
    tp::AnswerModal<FBCOPYDATABASE>([&](FBCOPYDATABASE& f) {
      EXPECT_EQ(f.Caption(), "Copy current data base.");
      EXPECT_EQ(f.CopyText.Text(), proposed);
      if (!expect_question) platform::Screenshot(f);
      if (expect_question) tp::AnswerMessage(MsgResult::Yes, "already holds files");
      tp::Click(f.CopyCommand);
    });
    Choose(menu, "COPYDATABASEMENU");
  };
  copy(false);
  EXPECT_EQ(Snapshot(proposed), Snapshot(folder_));
  // A second copy over the first asks, then replaces.
  std::ofstream(fs::path(proposed) / "TEAMS", std::ios::trunc) << "older copy";
  copy(true);
  EXPECT_EQ(Snapshot(proposed), Snapshot(folder_));
  EXPECT_EQ(State().play.AgentsLoaded, "N");
  // The copy opens as a league of its own.
  ASSERT_TRUE(SwitchActiveLeague(proposed));
  State().sel.TeamSlot = 1;
  State().sel.TeamNumber = 1;
  LoadTeam();
  EXPECT_GT(State().slots.RosterSize[1], 40);
  fs::remove_all(proposed);
}

TEST_F(LeagueFolderFormsTest, CopyDataBaseRefusesAFileAndTheLeagueItself) {
  auto& menu = Menu();
  std::ofstream(scratch_ / "afile") << "x";
  tp::AnswerModal<FBCOPYDATABASE>([&](FBCOPYDATABASE& f) {
    f.CopyText.SetText((scratch_ / "afile").string());
    tp::AnswerMessage(MsgResult::Ok, "There is a file named");
    tp::Click(f.CopyCommand);
    // A target within the league would become part of what is being copied, so it is refused and,
    // as checked at the end, not even created.
    f.CopyText.SetText((folder_ / "inside").string());
    tp::AnswerMessage(MsgResult::Ok, "its own folder");
    tp::Click(f.CopyCommand);
    // Both refusals leave the form open, so one visit covers the two cases and Cancel ends it.
    EXPECT_TRUE(f.Visible());
    tp::Click(f.CancelCommand);
  });
  Choose(menu, "COPYDATABASEMENU");
  EXPECT_FALSE(fs::exists(folder_ / "inside"));
}

}  // namespace
}  // namespace zentor
