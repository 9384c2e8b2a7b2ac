// The league tools, the league notebook and the developer's statistics check, opened from the
// main menu on the fixture league and driven as a user would.
#include "league/forms/league_tools_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "league/forms/main_menu.h"
#include "league/forms/notebook_form.h"
#include "league/notebook.h"
#include "league_ui_test.h"
#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/record_file.h"
#include "platform/screenshot.h"
#include "platform/testing_platform.h"
#include "reports/forms/statreport.h"
#include "teams/forms/roster_links.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;
namespace tp = platform::testing_platform;
using platform::MsgResult;
using platform::TheForm;

// Adds two readers that go to the league folder's files directly, so a check sees what a tool
// stored and not what the program still holds in memory.
class LeagueToolsFormsTest : public testing_league::LeagueUiTest {
 protected:
  PlayerBioRecord Bio(long team, long p) {
    // A player takes seven records of 100 bytes, with the bio record first, and p counts from 1.
    // Player 1's bio is therefore record 1, player 2's is 7 * 1 + 1 = 8, and player 3's is 15.
    return RecordFile(folder_ / PlayerFileName(team), 100).Read<PlayerBioRecord>(7 * (p - 1) + 1);
  }
  std::uint64_t Size(const fs::path& p) {
    std::error_code ec;
    // A missing file counts as 0 bytes, so sizes can be added up over teams without checking first
    // that each file is there.
    return fs::exists(p, ec) ? fs::file_size(p) : 0;
  }
};

TEST_F(LeagueToolsFormsTest, StatisticsResetAsksAndKeepsSavedGamesUnlessTold) {
  // The contents are filler. The test only looks at whether the file is still there afterwards.
  std::ofstream(folder_ / kScoresFile, std::ios::binary) << std::string(80, 'S');
  std::ofstream(folder_ / "BUF @ MIA.VUV") << "saved";
  {
    RecordFile file(folder_ / PlayerFileName(1), 100);
    PlayerBioRecord bio = file.Read<PlayerBioRecord>(1);
    // Four games out, so that three weeks off leave one. A start at or below three could not tell
    // counting down from setting to zero.
    bio.InjuryGames = 4;
    file.Write(1, bio);
  }
  auto& menu = Menu();
  // The handler is registered before the menu item is chosen, because the modal form runs inside
  // Choose and the test gets control back only once it has closed.
  tp::AnswerModal<FBLEAGUETOOLS>([&](FBLEAGUETOOLS& f) {
    EXPECT_EQ(f.Caption(), "Zentor League Tools");
    EXPECT_EQ(f.WEEKSOFFText.Text(), "0");
    EXPECT_EQ(f.RESETCheck.Value(), 0);
    platform::Screenshot(f);
    tp::Click(f.RESETCheck);
    f.WEEKSOFFText.SetText("3");
    // Both answers are queued ahead of the click, since the questions come up while it is being
    // handled. They are used in order: the league reset first, then the saved games.
    tp::AnswerMessage(MsgResult::Yes, folder_.string());
    tp::AnswerMessage(MsgResult::No, "saved games");
    tp::Click(f.StatsCommand);
  });
  Choose(menu, "LEAGUETOOLS");
  EXPECT_FALSE(fs::exists(folder_ / kScoresFile));
  EXPECT_TRUE(fs::exists(folder_ / "BUF @ MIA.VUV"));
  // 4 games out less the 3 weeks typed into WEEKSOFFText.
  EXPECT_EQ(Bio(1, 1).InjuryGames, 1);

  // Again, this time letting the saved games go; No to the first question changes nothing.
  tp::AnswerModal<FBLEAGUETOOLS>([&](FBLEAGUETOOLS& f) {
    // The tick from the first visit is not carried over to the next one.
    EXPECT_EQ(f.RESETCheck.Value(), 0);
    tp::AnswerMessage(MsgResult::No);
    tp::Click(f.StatsCommand);
    EXPECT_TRUE(f.Visible());
    tp::AnswerMessage(MsgResult::Yes);
    // The prompt counts one game because the first run was told to keep it.
    tp::AnswerMessage(MsgResult::Yes, "Delete the 1 saved games");
    tp::Click(f.StatsCommand);
  });
  Choose(menu, "LEAGUETOOLS");
  EXPECT_FALSE(fs::exists(folder_ / "BUF @ MIA.VUV"));
}

TEST_F(LeagueToolsFormsTest, RosterAndDraftTasksRunTheCheckedTools) {
  {
    RecordFile file(folder_ / PlayerFileName(2), 100);
    PlayerBioRecord bio = file.Read<PlayerBioRecord>(1);
    // Two separate marks on one player: the roster task must clear this one and leave PassingUsage
    // alone, as only ACTIVECheck is ticked.
    bio.InactiveMark = 99;
    bio.PassingUsage = 1;
    file.Write(1, bio);
  }
  std::uint64_t players = 0;
  // 700 bytes are one player's seven records. The count is taken before any tool runs, to be
  // compared with the agents file at the end.
  for (long team : fixture::kFixtureTeams) players += Size(folder_ / PlayerFileName(team)) / 700;
  auto& menu = Menu();
  tp::AnswerModal<FBLEAGUETOOLS>([&](FBLEAGUETOOLS& f) {
    tp::Click(f.ACTIVECheck);
    tp::AnswerMessage(MsgResult::Yes, "roster reset");
    tp::Click(f.RostersCommand);
  });
  Choose(menu, "LEAGUETOOLS");
  EXPECT_EQ(Bio(2, 1).InactiveMark, 0);
  EXPECT_EQ(Bio(2, 1).PassingUsage, 1);  // real usage was not checked

  tp::AnswerModal<FBLEAGUETOOLS>([&](FBLEAGUETOOLS& f) {
    tp::Click(f.RELEASEPLAYERSCheck);
    tp::AnswerMessage(MsgResult::Yes, "draft tasks");
    tp::Click(f.DraftCommand);
  });
  Choose(menu, "LEAGUETOOLS");
  // Adding half of 700 rounds to the nearest whole player: 1400 bytes give 1750 / 700 = 2, and so
  // do 1300 bytes, where plain division would give 1.
  EXPECT_EQ((Size(folder_ / kAgentsFile) + 350) / 700, players);
  EXPECT_TRUE(fs::exists(folder_ / kTeamsFile));  // erase teams was not checked
}

TEST_F(LeagueToolsFormsTest, NotebookKeepsAPageForTheLeagueAndEachTeam) {
  auto& menu = Menu();
  const auto teams = NotebookTeams();
  // The checks inside the handler index teams, so the test stops here if the list is not complete.
  ASSERT_EQ(teams.size(), 8u);
  tp::AnswerModal<FBLEAGUENOTEBOOK>([&](FBLEAGUENOTEBOOK& f) {
    ASSERT_EQ(f.TeamList.ListCount(), 9);
    EXPECT_EQ(f.TeamList.List(0), "League Notes");
    // Row 0 is the league's page, which shifts the teams by one: row 1 is teams[0]. Page() gives
    // the team's number and not the row.
    EXPECT_EQ(f.TeamList.List(1), teams[0].second);
    EXPECT_EQ(f.Page(), 0);
    f.Text1.SetText("Trade deadline: week 8");
    tp::ClickItem(f.TeamList, 1);
    EXPECT_EQ(f.Page(), teams[0].first);
    EXPECT_EQ(f.Text1.Text(), "");
    f.Text1.SetText("Needs a kicker");
    platform::Screenshot(f);
    tp::ClickItem(f.TeamList, 0);
    EXPECT_EQ(f.Text1.Text(), "Trade deadline: week 8");
    // Emptying a page and moving on leaves its file alone; Ok stores the empty page.
    tp::ClickItem(f.TeamList, 1);
    EXPECT_EQ(f.Text1.Text(), "Needs a kicker");
    f.Text1.SetText("");
    tp::ClickItem(f.TeamList, 2);
    tp::ClickItem(f.TeamList, 0);
    f.Text1.SetText("");
    tp::Click(f.OkCommand);
  });
  Choose(menu, "LEAGUENOTEBOOK");
  // The team's page was emptied but then left by a click on another row, so its file keeps the old
  // text. Page 0 was the one showing when Ok was pressed.
  EXPECT_EQ(ReadNotebookPage(teams[0].first), "Needs a kicker");
  EXPECT_EQ(ReadNotebookPage(0), "");
}

TEST_F(LeagueToolsFormsTest, RosterScreenOpensTheNotebookAtItsTeam) {
  // The roster side reaches the notebook through the function held in RosterWindows(), so the link
  // has to be installed before ShowNotebook is called.
  InstallNotebookLink();
  ASSERT_TRUE(WriteNotebookPage(17, "Team 17's notes"));
  State().sel.TeamNumber = 17;
  tp::AnswerModal<FBLEAGUENOTEBOOK>([&](FBLEAGUENOTEBOOK& f) {
    EXPECT_EQ(f.Page(), 17);
    EXPECT_EQ(f.Text1.Text(), "Team 17's notes");
    EXPECT_EQ(f.TeamList.Text(), Trim(State().tables.TeamNames[17]));
    tp::Click(f.OkCommand);
  });
  RosterWindows().ShowNotebook();
  // RosterWindows() outlives this test, so the link is taken out again for the tests that follow.
  RosterWindows().ShowNotebook = nullptr;
}

TEST_F(LeagueToolsFormsTest, LeagueStatCheckShowsItsReport) {
  auto& menu = Menu();
  EXPECT_LT(menu.LeagueStatCheckCommand.Left(), 0);  // out of sight for the user
  tp::AnswerModal<STATREPORT>([&](STATREPORT& viewer) {
    EXPECT_TRUE(fs::exists(ProgramFile("TEMPZOR.TXT")));
    platform::Screenshot(viewer, "StatCheck");
    viewer.Hide();
  });
  // The handler is called directly because the button lies left of the window's edge, where a user
  // could not press it.
  menu.LeagueStatCheckCommand_Click();
  EXPECT_EQ(State().play.ReportKind, "");
}

}  // namespace
}  // namespace zentor
