/*
 * Checks the notebook, which keeps one text file for the league (page 0) and one for each team.
 * The tests write pages and read them back, and look at the raw bytes where the file format
 * matters. File names come from the team names in State(), so SetUp fills that table before a page
 * is opened.
 */
#include "league/notebook.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/league_paths.h"
#include "model/league_state.h"
#include "support/fixture_league.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the carriage returns, which the format checks compare byte by byte.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class NotebookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fixture::TempFolder("NotebookTest");
    fixture::UseFolder(folder_);
    auto& names = State().tables.TeamNames;
    // Blanks all 192 places, so the three teams named below are the whole list.
    for (long team = 1; team <= 192; ++team) names[team] = "";
    // The trailing blanks must not reach the file name or the team list.
    names[3] = "Zebras   ";
    names[7] = "Aces";
    names[9] = "../../etc/Owls";
  }
  void TearDown() override {
    ResetLeagueState();
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  fs::path folder_;
};

TEST_F(NotebookTest, PagesAreWrittenAsOneQuotedTextAndReadBack) {
  EXPECT_TRUE(WriteNotebookPage(0, "League rules:\r\nno trades after week 8   "));
  EXPECT_EQ(ReadAll(folder_ / kLeagueNotesFile), "\"League rules:\r\nno trades after week 8\"\r\n");
  EXPECT_EQ(ReadNotebookPage(0), "League rules:\r\nno trades after week 8");
  EXPECT_TRUE(WriteNotebookPage(3, "QB hurt"));
  EXPECT_EQ(NotebookPagePath(3), folder_ / "NOTES Zebras.TXT");
  EXPECT_EQ(ReadNotebookPage(3), "QB hurt");
  // A quote inside the text would end it early.
  EXPECT_TRUE(WriteNotebookPage(7, "the \"big\" game"));
  EXPECT_EQ(ReadNotebookPage(7), "the 'big' game");
}

TEST_F(NotebookTest, AMissingPageIsCreatedEmptyAndSmallFilesAreEmpty) {
  EXPECT_EQ(ReadNotebookPage(7), "");
  EXPECT_TRUE(fs::exists(folder_ / "NOTES Aces.TXT"));
  // Three bytes are too few for a page: the x is there, yet the page reads as empty. An empty page
  // as written has four, two quotes and a line end.
  std::ofstream(folder_ / "NOTES Aces.TXT", std::ios::binary) << "\"x\"";
  EXPECT_EQ(ReadNotebookPage(7), "");
  EXPECT_TRUE(WriteNotebookPage(7, ""));
  EXPECT_EQ(ReadAll(folder_ / "NOTES Aces.TXT"), "\"\"\r\n");
}

TEST_F(NotebookTest, TeamNamesStayOnePlainNameInTheLeagueFolder) {
  // The name of team 9 holds path separators and dots; the page must still land directly in the
  // league folder.
  const fs::path page = NotebookPagePath(9);
  ASSERT_FALSE(page.empty());
  EXPECT_EQ(page.parent_path(), folder_);
  EXPECT_TRUE(IsPlainFileName(page.filename().string()));
  EXPECT_TRUE(WriteNotebookPage(9, "owls"));
  EXPECT_EQ(ReadNotebookPage(9), "owls");
  EXPECT_TRUE(NotebookPagePath(5).empty());  // no team there
  EXPECT_FALSE(WriteNotebookPage(5, "nobody"));
}

TEST_F(NotebookTest, TeamsAreListedByName) {
  const auto teams = NotebookTeams();
  ASSERT_EQ(teams.size(), 3u);
  // The order follows the names, not the team numbers, and '.' sorts before 'A'. The list shows
  // the stored name, not the form used for the file.
  EXPECT_EQ(teams[0], (std::pair<long, std::string>{9, "../../etc/Owls"}));
  EXPECT_EQ(teams[1], (std::pair<long, std::string>{7, "Aces"}));
  EXPECT_EQ(teams[2], (std::pair<long, std::string>{3, "Zebras"}));
}

}  // namespace
}  // namespace zentor
