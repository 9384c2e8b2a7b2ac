// The career tools from the main menu on a copy of the fixture league: a roll-over with its
// summary in the report viewer, the guard questions, and the way on to the draft.
#include "career/forms/fbcareertools.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "career/forms/career_links.h"
#include "career/rookie_names.h"
#include "league/forms/main_menu.h"
#include "model/league_journal.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/random.h"
#include "model/record_file.h"
#include "model/settings_files.h"
#include "platform/screenshot.h"
#include "platform/ui_test.h"
#include "reports/forms/statreport.h"
#include "reports/report_file.h"
#include "reports/report_kinds.h"
#include "support/fixture_league.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;
namespace tp = platform::testing_platform;
using platform::MsgResult;

class CareerToolsFormTest : public platform::UiTest {
 protected:
  // The names file is copied into the league folder before any form opens, so a roll-over that
  // draws rookies finds its names there. The fixed seed makes the random draws the same on each
  // run.
  void SetUp() override {
    UiTest::SetUp();
    testing_journal::SkipSyncs(true);
    folder_ = fixture::FixtureLeague("career_tools_form");
    fs::copy_file(fs::path(ZENTOR_PROGRAM_FILES) / kRookieNamesFile, folder_ / kRookieNamesFile);
    LoadTeamList();
    testing_random::Seed(3);
  }
  // Forms are released while the league folder still exists. The draft hook is cleared because one
  // test stores a lambda in it that refers to a local counter, which is gone by now.
  void TearDown() override {
    UiTest::TearDown();
    platform::ReleaseAllForms();
    CareerWindows().ShowCareerDraft = nullptr;
    testing_random::Release();
    fs::remove_all(folder_);
  }
  // One player fills 700 bytes in the agents file, so the size divided by 700 is the number of
  // players in the pool.
  static long Agents() { return static_cast<long>(FileSize(LeagueFile(kAgentsFile)) / 700); }
  fs::path folder_;
};

TEST_F(CareerToolsFormTest, ABeginRollsTheLeagueOverAndShowsTheSummary) {
  auto& menu = platform::TheForm<MAINMENU>();
  menu.Show();
  // The answer is registered first; the form itself opens only at the menu choice at the end of
  // the test, and the body runs then.
  tp::AnswerModal<FBCAREERTOOLS>([&](FBCAREERTOOLS& form) {
    EXPECT_EQ(form.Caption(), "Zentor Career Tools");
    EXPECT_EQ(form.TeamsLabel.Caption(), "8 Teams");
    EXPECT_EQ(form.FreeAgentList.ListCount(), 21);
    EXPECT_EQ(form.RookieList.ListCount(), 11);
    EXPECT_EQ(form.RookieList.List(1), "50 Rookies");
    const bool unplayed = form.UnplayedGamesLabel.Caption() != "0 Unplayed Games";
    platform::Screenshot(form);
    form.AgeCheck.SetValue(1);
    form.RetirementCheck.SetValue(1);
    form.FreeAgentList.SetListIndex(4);
    form.RookieList.SetListIndex(1);
    tp::AnswerMessage(MsgResult::Yes, "will change");
    // This question is expected only when the label reports games left to play, so the answer is
    // queued on the same condition.
    if (unplayed) tp::AnswerMessage(MsgResult::Yes, "unplayed");
    // The viewer opens while the click on Begin is still running, so the progress label is read
    // from inside this handler.
    tp::AnswerModal<STATREPORT>([&](STATREPORT& viewer) {
      EXPECT_EQ(State().play.ReportKind, CareerToolsReportKind);
      const auto report = ReadReportFile();
      ASSERT_GE(report.size(), 3u);
      EXPECT_EQ(report[0], kCareerSummaryHeading);
      EXPECT_EQ(form.ProgressLabel.Caption(), "Done.");
      platform::Screenshot(viewer, "career");
      tp::CloseBox(viewer);
    });
    tp::Click(form.BeginCommand);
    EXPECT_FALSE(form.Visible());
    long released = 0;
    // The summary mixes retired and released players. Only lines with the released suffix count,
    // since retired players do not enter the pool.
    for (const auto& line : form.Summary().lines) released += line.find(kReleasedSuffix) != std::string::npos;
    // List entry 1 was "50 Rookies", so 50 are added to the released players.
    EXPECT_EQ(Agents(), released + 50);
  });
  tp::ChooseMenu(menu.Ctl<platform::MenuItem>("CAREERTOOLS"));
  menu.Hide();
}

TEST_F(CareerToolsFormTest, NoToTheQuestionChangesNothing) {
  auto& form = platform::TheForm<FBCAREERTOOLS>();
  const auto before = ReadWholeFile(PlayerFilePath(1));
  form.Show();
  form.AgeCheck.SetValue(1);
  tp::AnswerMessage(MsgResult::No, "will change");
  tp::Click(form.BeginCommand);
  EXPECT_EQ(ReadWholeFile(PlayerFilePath(1)), before);
  EXPECT_TRUE(form.Visible());
  // Shown again, every tool is unticked.
  form.Hide();
  form.Show();
  EXPECT_EQ(form.AgeCheck.Value(), 0);
  form.Hide();
}

TEST_F(CareerToolsFormTest, CancelGoesOnToTheDraftWhenAsked) {
  auto& form = platform::TheForm<FBCAREERTOOLS>();
  form.Show();
  form.DraftCheck.SetValue(1);
  // With no draft window hooked in, the tick leads to this message and the form still closes.
  tp::AnswerMessage(MsgResult::Ok, "not available yet");
  tp::Click(form.Command1);
  EXPECT_FALSE(form.Visible());
  int drafts = 0;
  CareerWindows().ShowCareerDraft = [&] { ++drafts; };
  form.Show();
  tp::Click(form.Command1);
  EXPECT_EQ(drafts, 1);
}

TEST_F(CareerToolsFormTest, AnUnfinishedRollOverIsNamedWhenTheMainMenuComesBack) {
  WriteFileAtomically(LeagueFile(kRollOverMarkFile), std::string_view("Random Retirements"));
  auto& menu = platform::TheForm<MAINMENU>();
  tp::AnswerMessage(MsgResult::Ok, "Random Retirements");
  menu.Show();
  menu.Hide();
  // Showing the message also removes the mark file, so the same stopped step is not reported
  // twice.
  EXPECT_FALSE(fs::exists(LeagueFile(kRollOverMarkFile)));
}

}  // namespace
}  // namespace zentor
