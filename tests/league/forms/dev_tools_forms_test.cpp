// The developer tools of the main menu on copies of the fixture league: the folder choice, the
// projection import, the year advancement, the statistics conversion and the starter list.
#include "league/forms/league_tools_forms_dev.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "league/dev_folders.h"
#include "league/dev_projection.h"
#include "league/dev_stats_conversion.h"
#include "league/forms/main_menu.h"
#include "league_ui_test.h"
#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/record_file.h"
#include "platform/printer.h"
#include "platform/screenshot.h"
#include "platform/testing_platform.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;
namespace tp = platform::testing_platform;
using platform::MsgResult;
using platform::TheForm;

// Drives the developer tools as a user would: each test prepares folders beside the fixture
// league, queues an answer for the FBDEVTOOLS form and then calls the menu command that opens it.
// The answer must be queued first, since the command returns only after the form has closed.
// Results are read from the files, and printing goes to a PDF whose existence tells whether
// anything was printed.
class DevToolsFormsTest : public testing_league::LeagueUiTest {
 protected:
  void SetUp() override {
    // The base class has to run first, because folder_ is the league it sets up.
    LeagueUiTest::SetUp();
    work_ = folder_.parent_path() / (folder_.filename().string() + "_dev");
    // Clears what an interrupted run may have left, so that an old printout can't pass for a new
    // one.
    fs::remove_all(work_);
    fs::create_directories(work_);
    pdf_ = work_ / "printout.pdf";
    platform::SetPrinterPdfFile(pdf_);
  }
  void TearDown() override {
    platform::SetPrinterPdfFile("");
    LeagueUiTest::TearDown();
    std::error_code ec;
    fs::remove_all(work_, ec);
  }
  // A copy of the fixture league whose teams stand for `year`.
  fs::path SeasonCopy(const std::string& name, long year) {
    // Only the team records get the year; the players' statistics lines keep the one they were
    // copied with.
    const fs::path copy = work_ / name;
    fs::create_directories(copy);
    // Subfolders are passed over, as copy_file can't copy a folder.
    for (const auto& e : fs::directory_iterator(folder_))
      if (e.is_regular_file()) fs::copy_file(e.path(), copy / e.path().filename());
    RecordFile teams(copy / kTeamsFile, kTeamRecordLength);
    for (long team : fixture::kFixtureTeams) {
      TeamRecord rec = teams.Read<TeamRecord>(team);
      rec.BaseYear = static_cast<Integer>(year);
      teams.Write(team, rec);
    }
    return copy;
  }
  long Players(const fs::path& folder, long team) {
    std::error_code ec;
    // A count of 0 also requires an empty file to be there. For a missing one file_size returns
    // the largest value of its type, which isn't 0 after the division.
    return static_cast<long>(fs::file_size(folder / PlayerFileName(team), ec) / 700);
  }
  fs::path work_, pdf_;
};

TEST_F(DevToolsFormsTest, ProjectionImportRunsOnTheChosenFolders) {
  const fs::path s1 = SeasonCopy("s2003", 2003), s2 = SeasonCopy("s2004", 2004),
                 s3 = SeasonCopy("s2005", 2005);
  const fs::path projection = work_ / "projection", rosters = work_ / "rosters";
  fs::create_directories(projection);
  fs::create_directories(rosters);
  std::string text;
  for (int k = 1; k <= 12; ++k)
    text += std::to_string(k) + "\nPlayer, Number" + std::to_string(k) + "\nWR\n\n\n\n25\n\n";
  std::ofstream(rosters / "Harbor City.txt") << text;

  auto& menu = Menu();
  tp::AnswerModal<FBDEVTOOLS>([&](FBDEVTOOLS& f) {
    // One form serves several tools, and only the boxes of the chosen tool can be used.
    EXPECT_TRUE(f.PoolText.Enabled());
    EXPECT_FALSE(f.ConversionText.Enabled());
    tp::TypeText(f.PoolText, work_.string());
    tp::TypeText(f.SeasonText(1), s1.string());
    tp::TypeText(f.SeasonText(2), s2.string());
    tp::TypeText(f.SeasonText(3), s3.string());
    tp::TypeText(f.ProjectionText, projection.string());
    tp::TypeText(f.RosterText, rosters.string());
    platform::Screenshot(f, "Import");
    // Queued before the click, because the message appears while the click is still being handled.
    tp::AnswerMessage(MsgResult::Ok, "Complete!!!!!");
    tp::Click(f.RunCommand);
  });
  menu.ProjectionImportCommand_Click();
  EXPECT_EQ(Players(projection, 1), 12);
  EXPECT_EQ(Players(projection, 2), 0);
  EXPECT_TRUE(fs::exists(pdf_));  // the cities and the players no season knew
  // The run stores the typed folders, so the form can offer them next time.
  EXPECT_EQ(LoadDevFolders().seasons[2], s3.string());
  EXPECT_TRUE(fs::equivalent(LeagueFolderPath(), folder_));
}

TEST_F(DevToolsFormsTest, YearAdvancementRunsOnceThenDisablesItsButton) {
  const fs::path projection = SeasonCopy("projection", 2006);
  // Saving the folder beforehand fills the box, so the handler has nothing to type.
  DevFolders kept;
  kept.projection = projection.string();
  ASSERT_TRUE(SaveDevFolders(kept));
  auto& menu = Menu();
  tp::AnswerModal<FBDEVTOOLS>([&](FBDEVTOOLS& f) {
    EXPECT_EQ(f.ProjectionText.Text(), projection.string());
    EXPECT_FALSE(f.PoolText.Enabled());
    platform::Screenshot(f, "Year");
    tp::Click(f.RunCommand);
  });
  menu.ProjectionYearCommand_Click();
  EXPECT_EQ(RecordFile(projection / kTeamsFile, kTeamRecordLength).Read<TeamRecord>(1).BaseYear, 2005);
  // A successful run leaves the command enabled. Only the refusal on the second run switches it
  // off.
  EXPECT_TRUE(menu.ProjectionYearCommand.Enabled());

  tp::AnswerModal<FBDEVTOOLS>([&](FBDEVTOOLS& f) {
    tp::AnswerMessage(MsgResult::Ok, "These teams are already listed as 2005!");
    tp::Click(f.RunCommand);
  });
  menu.ProjectionYearCommand_Click();
  EXPECT_FALSE(menu.ProjectionYearCommand.Enabled());
}

TEST_F(DevToolsFormsTest, ConversionReportsABadFileAndStaysOpen) {
  const fs::path conversion = work_ / "conversion";
  fs::create_directories(conversion);
  // The line has the seven leading fields but no statistics, so it fails on the number of fields.
  std::ofstream(conversion / kConversionFile) << "Ravens,20,John,Smith,FB,16,10\n";
  auto& menu = Menu();
  tp::AnswerModal<FBDEVTOOLS>([&](FBDEVTOOLS& f) {
    EXPECT_TRUE(f.ConversionText.Enabled());
    EXPECT_FALSE(f.ProjectionText.Enabled());
    tp::TypeText(f.ConversionText, conversion.string());
    platform::Screenshot(f, "Conversion");
    tp::AnswerMessage(MsgResult::Ok, "fields");
    tp::Click(f.RunCommand);
    // After the error the form stays up for another try, so the test has to cancel it for the
    // command to return.
    EXPECT_TRUE(f.Visible());
    tp::Click(f.CancelCommand);
  });
  menu.StatsConversionCommand_Click();
  EXPECT_FALSE(fs::exists(conversion / kTeamListFile));
  EXPECT_FALSE(fs::exists(pdf_));
}

TEST_F(DevToolsFormsTest, StarterListSaysWhyItPrintsNothing) {
  auto& menu = Menu();
  EXPECT_FALSE(menu.StarterListCommand.Visible());
  tp::AnswerMessage(MsgResult::Ok, "games started");
  // The handler is called directly, because the command is hidden and can't be clicked.
  menu.StarterListCommand_Click();
  EXPECT_FALSE(fs::exists(pdf_));
}

}  // namespace
}  // namespace zentor
